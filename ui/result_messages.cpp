#include "result_messages.h"

#include "fonts.h"
#include "layout.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <QPushButton>
#include <qdrawutil.h>

namespace gridora {

namespace {
// One control a line, as the layout is drawn.
// clang-format off
constexpr ControlPlace WinnerLayout[] = {
    {"Panel1", 8, 8, 305, 57},
    {"BitBtn1", 120, 72, 75, 25},
};
// clang-format on
// One control a line, as the layout is drawn.
// clang-format off
constexpr ControlPlace DrawLayout[] = {
    {"BitBtn1", 56, 64, 75, 25},
    {"Panel1", 8, 8, 169, 49},
};
// clang-format on

// The panel's caption is read as text, not as an empty frame.
QAccessibleInterface* PanelFactory(const QString&, QObject* object) {
    auto* panel = dynamic_cast<BevelPanel*>(object);
    return panel != nullptr ? new QAccessibleWidget(panel, QAccessible::StaticText) : nullptr;
}
} // namespace

BevelPanel::BevelPanel(QWidget* parent) : QFrame(parent) {
    static const bool factoryInstalled = (QAccessible::installFactory(&PanelFactory), true);
    (void)factoryInstalled;
    setObjectName("Panel1");
    setFocusPolicy(Qt::NoFocus);
}

void BevelPanel::setCaption(const QString& caption) {
    caption_ = caption;
    setAccessibleName(caption);
    update();
}

void BevelPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPalette& pal = palette();
    const QRect outer = rect();
    // Lowered outer bevel, then raised inner bevel: dark over light, then light over dark.
    qDrawShadePanel(&p, outer, pal, true, 1);
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    qDrawShadePanel(&p, inner, pal, false, 1);
    const QRect text = inner.adjusted(1, 1, -1, -1);
    p.setClipRect(text);
    p.setFont(font());
    p.setPen(pal.color(QPalette::WindowText));
    p.drawText(text, Qt::AlignCenter | Qt::TextSingleLine, caption_);
}

TForm3::TForm3(QWidget* parent)
    : MessageDialog(parent, "Form3", tr("Information"), {319, 103}, {286, 219}) {
    setFont(LayoutFont("MS Sans Serif", 11));
    Panel1 = new BevelPanel(this);
    Panel1->setFont(LayoutFont("Tahoma", 16, false, true));
    BitBtn1->setFont(LayoutFont("Tahoma", 11, false, true));
    connect(BitBtn1, &QPushButton::clicked, this, &TForm3::BitBtn1Click);
    ApplyLayout(*this, WinnerLayout);
}

void TForm3::BitBtn1Click() {
    accept();
}

TForm5::TForm5(QWidget* parent)
    : MessageDialog(parent, "Form5", tr("Information"), {184, 93}, {328, 223}) {
    setFont(LayoutFont("Tahoma", 11, true));
    Panel1 = new BevelPanel(this);
    Panel1->setFont(LayoutFont("Tahoma", 16, false, true));
    Panel1->setCaption(tr("Draw!"));
    BitBtn1->setFont(LayoutFont("Tahoma", 11, false, true));
    connect(BitBtn1, &QPushButton::clicked, this, &TForm5::BitBtn1Click);
    ApplyLayout(*this, DrawLayout);
}

void TForm5::BitBtn1Click() {
    accept();
}

} // namespace gridora
