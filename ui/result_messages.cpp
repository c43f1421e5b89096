#include "result_messages.h"

#include "fonts.h"
#include "game_texts.h"
#include "layout.h"

#include <QPushButton>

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

// The last marks go before the message's text: a screen reader reads an alert's texts from the
// top left, and this one has no size, so it is read first and drawn nowhere. A notification
// said just before the message would be cut off by the message.
BevelPanel* MarksPanel(QWidget* message) {
    auto* marks = new BevelPanel(message);
    marks->setObjectName("Marks");
    marks->setGeometry(0, 0, 0, 0);
    marks->hide();
    return marks;
}

void ShowMarks(BevelPanel& panel, const QString& marks) {
    panel.setCaption(marks);
    panel.setVisible(!marks.isEmpty());
}
} // namespace

TForm3::TForm3(QWidget* parent)
    : MessageDialog(parent, "Form3", tr("Information"), {319, 103}, {286, 219}) {
    setFont(LayoutFont("MS Sans Serif", 11));
    Panel1 = new BevelPanel(this);
    Panel1->setFont(LayoutFont("Tahoma", 16, false, true));
    BitBtn1->setFont(LayoutFont("Tahoma", 11, false, true));
    connect(BitBtn1, &QPushButton::clicked, this, &TForm3::BitBtn1Click);
    ApplyLayout(*this, WinnerLayout);
    Marks = MarksPanel(this);
}

void TForm3::SetMarks(const QString& marks) {
    ShowMarks(*Marks, marks);
}

void TForm3::SetText(const QString& text) {
    const GameTexts texts = TranslatedGameTexts();
    const QString before = QString::fromStdString(texts.winnerBefore);
    const QString after = QString::fromStdString(texts.winnerAfter);
    if (text.size() >= before.size() + after.size() && text.startsWith(before) &&
        text.endsWith(after)) {
        Panel1->setCaption(text, before.size(), text.size() - before.size() - after.size());
    } else {
        Panel1->setCaption(text);
    }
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
    Marks = MarksPanel(this);
}

void TForm5::SetMarks(const QString& marks) {
    ShowMarks(*Marks, marks);
}

void TForm5::BitBtn1Click() {
    accept();
}

} // namespace gridora
