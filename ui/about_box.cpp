#include "about_box.h"

#include "accessible_factory.h"
#include "fonts.h"
#include "gridora_config.h"
#include "layout.h"
#include "pictures.h"
#include "shell_launch.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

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

// The mail address as a link: a left click (pressed and released over it), Enter or Space
// while it has the focus, or a screen reader's press starts it. It takes the focus from Tab
// only, so the mouse never leaves a focus frame on it.
class MailLabel : public QLabel {
  public:
    MailLabel(const QString& text, QWidget* parent, std::function<void()> activate)
        : QLabel(parent), activate_(std::move(activate)) {
        // Set here, not through QLabel's constructor: setting the text asks for the label's
        // accessible interface, which is made once, and only now is this a MailLabel.
        setText(text);
        setFocusPolicy(Qt::TabFocus);
    }
    void Activate() { activate_(); }

  protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) {
            pressed_ = true;
        }
        QLabel::mousePressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) {
            const bool over = rect().contains(e->position().toPoint());
            if (std::exchange(pressed_, false) && over) {
                Activate();
            }
        }
        QLabel::mouseReleaseEvent(e);
    }
    void keyPressEvent(QKeyEvent* e) override {
        const bool plain = (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (plain && !e->isAutoRepeat() &&
            (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter ||
             e->key() == Qt::Key_Space)) {
            Activate();
            return;
        }
        QLabel::keyPressEvent(e);
    }
    void paintEvent(QPaintEvent* e) override {
        QLabel::paintEvent(e);
        if (hasFocus()) {
            QStylePainter p(this);
            QStyleOptionFocusRect frame;
            frame.initFrom(this);
            frame.backgroundColor = palette().color(backgroundRole());
            p.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
        }
    }

  private:
    std::function<void()> activate_;
    bool pressed_ = false;
};

// A link with a press action, as the reader offers it.
class MailAccessible : public QAccessibleWidget {
  public:
    explicit MailAccessible(MailLabel* label)
        : QAccessibleWidget(label, QAccessible::Link), label_(label) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return label_->text();
        }
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            label_->Activate();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

  private:
    MailLabel* label_;
};
} // namespace

QString AuthorLine() {
    static_assert(std::string_view(config::DefaultAuthorName) == "The Gridora team",
                  "the default author is translated as written here");
    if (std::string_view(config::AuthorName) == config::DefaultAuthorName) {
        //: The author line under "Programming and idea:", when no other author is built in
        return TForm2::tr("The Gridora team");
    }
    return QString::fromUtf8(config::AuthorName);
}

TForm2::TForm2(QWidget* parent)
    : MessageDialog(parent, "Form2", tr("About"), {329, 214}, {234, 152}) {
    InstallAccessible<MailLabel, MailAccessible>();
    GroupBox1 = new QGroupBox(tr("About \"Gridora\""), this);
    GroupBox1->setObjectName("GroupBox1");
    GroupBox1->setFont(LayoutFont("Tahoma", 13, true, true));
    SetTextColour(*GroupBox1, Teal);
    // Read out as it opens, like the toolkit's own about box, under its heading, which names
    // the program.
    setAccessibleName(GroupBox1->title());

    Image1 = new QLabel(GroupBox1);
    Image1->setObjectName("Image1");
    Image1->setScaledContents(true);

    auto label = [this](const char* name, const QString& text, const QFont& font,
                        const QColor& colour, QLabel* l = nullptr) {
        if (l == nullptr) {
            l = new QLabel(text, GroupBox1);
        }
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
    Label4 = label("Label4", AuthorLine(), heading, Teal);
    Label6 = label("Label6", tr("Email:"), heading, Teal);
    const QString mail = QString::fromUtf8(config::MailAddress);
    Label7 = label("Label7", mail, LayoutFont("Tahoma", 13, true, true, true), Blue,
                   new MailLabel(mail, GroupBox1, [this] { Label7Click(); }));
    Label7->setCursor(Qt::PointingHandCursor);
    Label2 = label("Label2", QString(), heading, Teal);
    // The labels in the box are labelled by its heading, and a screen reader reads no labelled
    // label when the box comes up: the box's description says them all.
    setAccessibleDescription(QStringList{Label5->text(), Label1->text(),
                                         Label3->text() + u' ' + Label4->text(),
                                         Label6->text() + u' ' + Label7->text()}
                                 .join(QStringLiteral(". ")));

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
        FitMailRow();
    }
    MessageDialog::showEvent(e);
}

// The designed "Email:" meets the address with its italic lean, and the address ends at the
// frame: a translation wider than that room leaves the address no room in its row, so the
// address takes the free line below, under the label, spaced as the rows above it are.
void TForm2::FitMailRow() {
    const QRect frame = GroupBox1->rect();
    const auto designed = [&frame](const QWidget& w) {
        return Mirrored(w.layoutDirection(), w.geometry(), frame);
    };
    const QRect label = designed(*Label6);
    const int lean = Label6->font().italic() ? 1 : 0;
    const int end =
        label.x() + QFontMetrics(Label6->font()).horizontalAdvance(Label6->text()) - lean;
    QRect mail = designed(*Label7);
    if (end > mail.x()) {
        mail.moveTopLeft({label.x(), mail.y() + label.y() - designed(*Label4).y()});
        PlaceControl(*Label7, mail);
    }
}

void TForm2::BitBtn1Click() {
    accept();
}

void TForm2::Label7Click() {
    ShellLaunch(std::string("mailto:") + config::MailAddress, "", "", SW_SHOWNORMAL);
}

} // namespace gridora
