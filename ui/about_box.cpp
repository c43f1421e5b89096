#include "about_box.h"

#include "fonts.h"
#include "gridora_config.h"
#include "layout.h"
#include "pictures.h"
#include "shell_launch.h"

#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <string>

namespace gridora {

namespace {
// One control a line, as the layout is drawn.
// clang-format off
constexpr ControlPlace Layout[] = {
    {"GroupBox1", 8, 8, 313, 169},
    {"Image1", 16, 32, 105, 105},
    {"Label5", 128, 24, 0, 0},
    {"Label1", 128, 40, 0, 0},
    {"Label3", 128, 72, 0, 0},
    {"Label4", 128, 88, 0, 0},
    {"Label6", 128, 104, 0, 0},
    {"Label7", 168, 104, 0, 0},
    {"Label2", 64, 144, 0, 0},
    {"BitBtn1", 128, 184, 75, 25},
};
// clang-format on
} // namespace

TForm2::TForm2(QWidget* parent)
    : MessageDialog(parent, "Form2", tr("About"), {329, 214}, {234, 152}) {
    GroupBox1 = new QGroupBox(tr("About \"Gridora\""), this);
    GroupBox1->setObjectName("GroupBox1");
    GroupBox1->setFont(LayoutFont("Tahoma", 13, true, true));
    SetTextColour(*GroupBox1, Teal);

    Image1 = new QLabel(GroupBox1);
    Image1->setObjectName("Image1");
    Image1->setScaledContents(true);

    auto label = [this](const char* name, const QString& text, const QFont& font,
                        const QColor& colour) {
        auto* l = new QLabel(text, GroupBox1);
        l->setObjectName(QString::fromLatin1(name));
        l->setTextFormat(Qt::PlainText);
        l->setFont(font);
        SetTextColour(*l, colour);
        return l;
    };
    const QFont heading = LayoutFont("Tahoma", 13, true, true);
    Label5 = label("Label5", tr("Version %1").arg(QString::fromLatin1(config::Version)),
                   LayoutFont("Tahoma", 11), Purple);
    Label1 = label("Label1", tr("\u00A9 2026 Gridora team"), heading, Teal);
    Label3 = label("Label3", tr("Programming and idea:"), heading, Teal);
    Label4 = label("Label4", QString::fromUtf8(config::AuthorName), heading, Teal);
    Label6 = label("Label6", tr("Email:"), heading, Teal);
    Label7 = label("Label7", QString::fromUtf8(config::MailAddress),
                   LayoutFont("Tahoma", 13, true, true, true), Blue);
    Label7->setCursor(Qt::PointingHandCursor);
    Label7->installEventFilter(this);
    Label2 = label("Label2", QString(), heading, Teal);

    BitBtn1->setFont(LayoutFont("Tahoma", 13, false, true));
    connect(BitBtn1, &QPushButton::clicked, this, &TForm2::BitBtn1Click);
}

// The picture and the labels' fonts are needed only once the box is first shown; leaving
// them until then keeps them out of the program's start-up.
void TForm2::showEvent(QShowEvent* e) {
    if (!laidOut_) {
        laidOut_ = true;
        Image1->setPixmap(AboutPicture());
        ApplyLayout(*this, Layout);
    }
    MessageDialog::showEvent(e);
}

bool TForm2::eventFilter(QObject* watched, QEvent* e) {
    if (watched == Label7 && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        Label7Click();
        return true;
    }
    return MessageDialog::eventFilter(watched, e);
}

void TForm2::BitBtn1Click() {
    accept();
}

void TForm2::Label7Click() {
    ShellLaunch(std::string("mailto:") + config::MailAddress, "", "", SW_SHOWNORMAL);
}

} // namespace gridora
