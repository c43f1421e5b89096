#include "settings_dialog.h"

#include "accessible_text.h"
#include "fonts.h"
#include "forms.h"
#include "game_texts.h"
#include "help.h"
#include "layout.h"
#include "main_window.h"
#include "pictures.h"
#include "players.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

namespace gridora {

namespace {
// One control a line, as the layout is drawn.
// clang-format off
constexpr ControlPlace Layout[] = {
    {"Player1", 16, 8, 209, 105},
    {"Label1", 16, 24, 31, 13},
    {"Edit1", 72, 16, 121, 21},
    {"RadioGroup3", 16, 48, 177, 41},
    {"RadioButton8", 24, 64, 65, 17},
    {"RadioButton9", 104, 64, 65, 17},
    {"Player2", 16, 120, 209, 105},
    {"Label2", 16, 80, 31, 13},
    {"RadioGroup1", 16, 16, 177, 41},
    {"Edit2", 72, 72, 121, 21},
    {"RadioButton1", 24, 32, 65, 17},
    {"RadioButton2", 104, 32, 57, 17},
    {"Level", 232, 8, 81, 105},
    {"Move", 232, 120, 81, 105},
    {"Image1", 320, 16, 89, 97},
    {"BitBtn3", 320, 136, 89, 25},
    {"BitBtn2", 320, 168, 89, 25},
    {"BitBtn1", 320, 200, 89, 25},
};
// clang-format on

constexpr int ItemHeight = 17;

QString ComputerName() {
    return QString::fromStdString(TranslatedGameTexts().computer);
}

// The width a label or radio button needs for its text.
int TextWidth(const QWidget& control) {
    const QFontMetrics fm(control.font());
    if (const auto* radio = qobject_cast<const QRadioButton*>(&control)) {
        QStyleOptionButton opt;
        opt.initFrom(radio);
        opt.text = radio->text();
        const QRect contents =
            radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, radio);
        QString plain = radio->text();
        plain.remove(u'&');
        return radio->width() - contents.width() + fm.horizontalAdvance(plain);
    }
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        return fm.horizontalAdvance(label->text());
    }
    return control.width();
}

// A control's rectangle as the left-to-right layout table places it; in a mirrored window
// the same call maps it back, so the fitting below reads and writes the designed places.
QRect Designed(const QWidget& control) {
    return QStyle::visualRect(control.layoutDirection(), control.parentWidget()->rect(),
                              control.geometry());
}
void PlaceDesigned(QWidget& control, const QRect& designed) {
    control.setGeometry(
        QStyle::visualRect(control.layoutDirection(), control.parentWidget()->rect(), designed));
}

// Widens a control whose text is wider than it, no further than right (designed places).
void WidenToText(QWidget& control, int right) {
    const int need = TextWidth(control);
    QRect r = Designed(control);
    if (need > r.width()) {
        r.setWidth(std::min(need, right + 1 - r.x()));
        PlaceDesigned(control, r);
    }
}

// Two radio items side by side: the first widens into the gap, and pushes the second to the
// right when it needs more, as far as the second's own text allows.
void SharePair(QWidget& first, QWidget& second, int right) {
    constexpr int Gap = 8;
    const QRect one = Designed(first);
    const QRect two = Designed(second);
    const int wanted = one.x() + TextWidth(first) + Gap;
    if (wanted > two.x()) {
        const int x = std::clamp(wanted, two.x(), std::max(two.x(), right + 1 - TextWidth(second)));
        PlaceDesigned(second,
                      QRect(x, two.y(), std::max(TextWidth(second), right + 1 - x), two.height()));
    }
    WidenToText(first, Designed(second).x() - 4);
    WidenToText(second, right);
}

// Tab into a group of radio buttons lands on its checked one, as arrows move the check; the
// others are reached by arrows or the mouse. Qt does this only once a button had the focus.
void TabToChecked(const std::vector<QRadioButton*>& group) {
    auto update = [group] {
        const bool any = std::any_of(group.begin(), group.end(),
                                     [](const QRadioButton* b) { return b->isChecked(); });
        for (QRadioButton* b : group) {
            b->setFocusPolicy(!any || b->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
        }
    };
    for (QRadioButton* b : group) {
        QObject::connect(b, &QAbstractButton::toggled, b, update);
    }
    update();
}
} // namespace

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent) {
    // Named for itself: unnamed, a frame inside a group box reads as that box.
    setAccessibleName(caption);
    for (const QString& text : items) {
        items_.push_back(new QRadioButton(text, this));
    }
    TabToChecked(items_);
}

int RadioGroup::itemIndex() const {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i]->isChecked()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void RadioGroup::setItemIndex(int index) {
    if (index >= 0 && index < count()) {
        items_[static_cast<std::size_t>(index)]->setChecked(true);
        return;
    }
    for (QRadioButton* b : items_) {
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
}

// Items share the space below the caption in equal rows, as a radio group draws them.
void RadioGroup::resizeEvent(QResizeEvent* e) {
    QGroupBox::resizeEvent(e);
    if (items_.empty()) {
        return;
    }
    const int top = 15;
    const int rowHeight = (height() - top - 4) / count();
    for (int i = 0; i < count(); ++i) {
        items_[static_cast<std::size_t>(i)]->setGeometry(
            8, top + i * rowHeight + (rowHeight - ItemHeight) / 2, width() - 16, ItemHeight);
    }
}

TForm4::TForm4(QWidget* parent)
    : MessageDialog(parent, "Form4", tr("Settings"), {416, 236}, {217, 193}) {
    setFont(LayoutFont("MS Sans Serif", 11));
    // Before the name fields: a screen reader's word query at the end of a name would
    // otherwise hang the game.
    UseOwnTextFieldAnswers();

    auto named = [](auto* w, const char* name) {
        w->setObjectName(QString::fromLatin1(name));
        return w;
    };
    Player1 = named(new QGroupBox(tr("Player 1"), this), "Player1");
    Label1 = named(new QLabel(tr("Name:"), Player1), "Label1");
    Edit1 = named(new QLineEdit(QString::fromStdString(TranslatedGameTexts().player1), Player1),
                  "Edit1");
    RadioGroup3 = named(new RadioGroup(tr("Figures"), {}, Player1), "RadioGroup3");
    RadioButton8 = named(new QRadioButton(tr("Crosses"), Player1), "RadioButton8");
    RadioButton9 = named(new QRadioButton(tr("Zeroes"), Player1), "RadioButton9");
    RadioButton8->setChecked(true);

    Player2 = named(new QGroupBox(tr("Player 2"), this), "Player2");
    Label2 = named(new QLabel(tr("Name:"), Player2), "Label2");
    RadioGroup1 = named(new RadioGroup(QString(), {}, Player2), "RadioGroup1");
    Edit2 = named(new QLineEdit(ComputerName(), Player2), "Edit2");
    Edit2->setEnabled(false);
    RadioButton1 = named(new QRadioButton(tr("Computer", "opponent"), Player2), "RadioButton1");
    RadioButton2 = named(new QRadioButton(tr("Human"), Player2), "RadioButton2");
    RadioButton1->setChecked(true);

    // Names are taken as they stand up to a length no one types; beyond it the field takes
    // no more, typed or pasted, and says so with a beep.
    for (QLineEdit* e : {Edit1, Edit2}) {
        e->setMaxLength(MaxNameLength);
        connect(e, &QLineEdit::inputRejected, e, [] { QApplication::beep(); });
    }
    // The bare frame round the opponent's pair says what it holds.
    RadioGroup1->setAccessibleName(QCoreApplication::translate("TForm4", "Opponent"));
    // The pairs lie in the players' boxes, whose titles a screen reader would give them as
    // their group; an unseen label names each item's own group.
    for (QRadioButton* b : {RadioButton8, RadioButton9, RadioButton1, RadioButton2}) {
        const RadioGroup* group = b->parentWidget() == Player1 ? RadioGroup3 : RadioGroup1;
        auto* label = new QLabel(group->accessibleName(), b->parentWidget());
        label->setObjectName(QStringLiteral("GroupLabel"));
        label->setBuddy(b);
        label->hide();
    }
    Label1->setBuddy(Edit1);
    Label2->setBuddy(Edit2);
    TabToChecked({RadioButton8, RadioButton9});
    TabToChecked({RadioButton1, RadioButton2});
    // The radio buttons lie over the frames drawn round them.
    for (QRadioButton* b : {RadioButton8, RadioButton9, RadioButton1, RadioButton2}) {
        b->raise();
    }

    const GameTexts texts = TranslatedGameTexts();
    Level = named(new RadioGroup(tr("Level"),
                                 {QString::fromStdString(texts.levels[0]),
                                  QString::fromStdString(texts.levels[1]),
                                  QString::fromStdString(texts.levels[2])},
                                 this),
                  "Level");
    Level->setItemIndex(1);
    //: Who moves first
    Move = named(new RadioGroup(tr("Move"),
                                {QString::fromStdString(texts.player1), SecondPlayerName()}, this),
                 "Move");
    Move->setItemIndex(0);

    Image1 = named(new QLabel(this), "Image1");
    Image1->setScaledContents(true);

    BitBtn3 = named(
        new QPushButton(StandardPicture(*style(), QStyle::SP_DialogHelpButton), tr("&Help"), this),
        "BitBtn3");
    BitBtn2 = named(new QPushButton(StandardPicture(*style(), QStyle::SP_DialogCancelButton),
                                    tr("Cancel"), this),
                    "BitBtn2");

    QWidget* order[] = {Edit1,          RadioButton8,  RadioButton9,   Edit2,
                        RadioButton1,   RadioButton2,  Level->item(0), Level->item(1),
                        Level->item(2), Move->item(0), Move->item(1),  BitBtn1,
                        BitBtn2,        BitBtn3};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }

    connect(BitBtn1, &QPushButton::clicked, this, &TForm4::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm4::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TForm4::BitBtn3Click);
    // F1 is help here as in the main window; the button keeps its Alt+H.
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, BitBtn3,
            &QPushButton::animateClick);
    connect(RadioButton1, &QRadioButton::clicked, this, &TForm4::RadioButton1Click);
    connect(RadioButton2, &QRadioButton::clicked, this, &TForm4::RadioButton2Click);

    ApplyLayout(*this, Layout);
    // A translation longer than its control takes the room up to the control beside it or
    // the frame round it, and a pair of radio items shares its frame's width; the English
    // texts fit as designed.
    WidenToText(*Label1, Designed(*Edit1).x() - 4);
    WidenToText(*Label2, Designed(*Edit2).x() - 4);
    SharePair(*RadioButton8, *RadioButton9, Designed(*RadioGroup3).right() - 3);
    SharePair(*RadioButton1, *RadioButton2, Designed(*RadioGroup1).right() - 3);
}

void TForm4::showEvent(QShowEvent* e) {
    if (Image1->pixmap().isNull()) {
        Image1->setPixmap(AboutPicture()); // decoded when first needed, not at start-up
    }
    if (!e->spontaneous()) {
        FormShow();
    }
    MessageDialog::showEvent(e);
}

// Esc is the Cancel button; the caption bar's close button only hides the dialog.
void TForm4::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        BitBtn2->click();
        return;
    }
    MessageDialog::keyPressEvent(e);
}

void TForm4::FormShow() {
    SaveControls();
}

void TForm4::BitBtn1Click() {
    ApplySettings();
    accept();
}

void TForm4::BitBtn2Click() {
    RestoreControls();
    reject();
}

void TForm4::BitBtn3Click() {
    HelpContext(15);
}

void TForm4::RadioButton1Click() {
    RadioButton1->setChecked(true);
    Edit2->setText(ComputerName());
    Edit2->setEnabled(false);
}

void TForm4::RadioButton2Click() {
    RadioButton2->setChecked(true);
    Edit2->setEnabled(true);
}

void TForm4::SaveControls() {
    SavedName1 = Edit1->text();
    SavedName2 = Edit2->text();
    SavedEdit2Enabled = Edit2->isEnabled();
    SavedCrosses = RadioButton8->isChecked();
    SavedZeroes = RadioButton9->isChecked();
    SavedComputer = RadioButton1->isChecked();
    SavedHuman = RadioButton2->isChecked();
    SavedMove = Move->itemIndex();
    SavedLevel = Level->itemIndex();
}

void TForm4::RestoreControls() {
    Edit1->setText(SavedName1);
    Edit2->setText(SavedName2);
    Edit2->setEnabled(SavedEdit2Enabled);
    // Checking one button of a pair clears its partner.
    (SavedCrosses ? RadioButton8 : RadioButton9)->setChecked(true);
    (SavedComputer ? RadioButton1 : RadioButton2)->setChecked(true);
    Move->setItemIndex(SavedMove);
    Level->setItemIndex(SavedLevel);
}

void TForm4::ApplySettings() {
    Game& game = Form1->engine();
    PlayerOne.Name = Edit1->text().toStdString();
    PlayerTwo.Name = Edit2->text().toStdString();
    if (RadioButton8->isChecked()) {
        PlayerOne.Figure = 0;
        PlayerTwo.Figure = 1;
    } else {
        PlayerOne.Figure = 1;
        PlayerTwo.Figure = 0;
    }
    game.State.Mode = RadioButton1->isChecked() ? 0 : 1;
    if (const int level = Level->itemIndex(); level >= 0 && level <= 2) {
        game.State.Difficulty = static_cast<std::uint8_t>(level);
    }
    if (const int move = Move->itemIndex(); move == 0 || move == 1) {
        game.State.Turn = static_cast<std::uint8_t>(move);
        game.FirstMove = static_cast<std::uint8_t>(move);
    }
    Form1->ShowInfo();
    Form1->StartNewGame();
}

} // namespace gridora
