#include "settings_dialog.h"

#include "accessible_text.h"
#include "button_keys.h"
#include "fonts.h"
#include "game_texts.h"
#include "help.h"
#include "help_topics.h"
#include "layout.h"
#include "pictures.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QValidator>
#include <algorithm>
#include <utility>

namespace gridora {

namespace {
// Keeps a name field to its first MaxNameLength characters, counted whole: a character beyond
// the basic plane is one, never half of one. A surplus the user typed or pasted is turned away
// as the field's own limit turns it away; one set by the program is cut silently.
class NameLengthValidator : public QValidator {
  public:
    explicit NameLengthValidator(QLineEdit* edit) : QValidator(edit), edit_(edit) {}
    State validate(QString& input, int& pos) const override {
        qsizetype end = 0;
        for (int kept = 0; end < input.size() && kept < MaxNameLength; ++kept) {
            end += input[end].isHighSurrogate() && end + 1 < input.size() &&
                           input[end + 1].isLowSurrogate()
                       ? 2
                       : 1;
        }
        if (end < input.size()) {
            input.truncate(end);
            pos = std::min(pos, int(end));
            if (edit_->isModified()) {
                emit edit_->inputRejected();
            }
        }
        return Acceptable;
    }

  private:
    QLineEdit* edit_;
};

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

QString ComputerName() {
    return QString::fromStdString(TranslatedGameTexts().computer);
}

// A control's rectangle as the left-to-right layout table places it, so the fitting below
// reads the designed places (and writes them with PlaceControl) in a mirrored window too.
QRect Designed(const QWidget& control) {
    return Mirrored(control.layoutDirection(), control.geometry(), control.parentWidget()->rect());
}

// Widens a control whose text is wider than it, no further than right (designed places).
void WidenToText(QWidget& control, int right) {
    const int need = TextWidth(control);
    QRect r = Designed(control);
    if (need > r.width()) {
        r.setWidth(std::min(need, right + 1 - r.x()));
        PlaceControl(control, r);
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
        PlaceControl(second,
                     QRect(x, two.y(), std::max(TextWidth(second), right + 1 - x), two.height()));
    }
    WidenToText(first, Designed(second).x() - 4);
    WidenToText(second, right);
}

// The item an arrow key moves to from group[at]: the next enabled one, or the one before,
// round the ends; nullptr when there is none.
QAbstractButton* Step(const std::vector<QAbstractButton*>& group, std::size_t at, bool forward) {
    const std::size_t size = group.size();
    for (std::size_t step = 1; step < size; ++step) {
        QAbstractButton* next = group[(at + (forward ? step : size - step)) % size];
        if (next->isEnabled()) {
            return next;
        }
    }
    return nullptr;
}

template <class W> W* Named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}
} // namespace

TForm4::TForm4(QWidget* parent)
    : MessageDialog(parent, "Form4", tr("Settings"), {416, 236}, {217, 193}) {
    setFont(LayoutFont("MS Sans Serif", 11));
    // Before the name fields: a screen reader's word query at the end of a name would
    // otherwise hang the game.
    UseOwnTextFieldAnswers();
    NameGroupsOnce();
    BuildPlayer1();
    BuildPlayer2();
    BuildPairs();
    BuildGroups();
    BuildButtons();
    ConnectControls();
    // The start-up values are the game's own defaults, so the dialog and the game agree.
    SetChoices(Choices::Of(DefaultSettings(TranslatedGameTexts())));
    ApplyLayout(*this, Layout);
    FitTranslations();
}

void TForm4::BuildPlayer1() {
    Player1 = Named(new QGroupBox(tr("Player 1"), this), "Player1");
    Label1 = Named(new QLabel(tr("Name:"), Player1), "Label1");
    Edit1 = Named(new QLineEdit(Player1), "Edit1");
    RadioGroup3 = Named(new RadioGroup(tr("Figures"), {}, Player1), "RadioGroup3");
    RadioButton8 = Named(new QRadioButton(tr("Crosses"), Player1), "RadioButton8");
    RadioButton9 = Named(new QRadioButton(tr("Zeroes"), Player1), "RadioButton9");
}

void TForm4::BuildPlayer2() {
    Player2 = Named(new QGroupBox(tr("Player 2"), this), "Player2");
    Label2 = Named(new QLabel(tr("Name:"), Player2), "Label2");
    RadioGroup1 = Named(new RadioGroup(QString(), {}, Player2), "RadioGroup1");
    // The bare frame round the opponent's pair says what it holds.
    RadioGroup1->setAccessibleName(QCoreApplication::translate("TForm4", "Opponent"));
    Edit2 = Named(new QLineEdit(Player2), "Edit2");
    RadioButton1 = Named(new QRadioButton(tr("Computer", "opponent"), Player2), "RadioButton1");
    RadioButton2 = Named(new QRadioButton(tr("Human"), Player2), "RadioButton2");
}

void TForm4::BuildPairs() {
    // Names are taken as they stand up to a length no one types; beyond it the field takes
    // no more, typed or pasted, and says so with a beep.
    for (QLineEdit* e : {Edit1, Edit2}) {
        e->setMaxLength(2 * MaxNameLength); // in UTF-16 units, as many as the characters take
        e->setValidator(new NameLengthValidator(e));
        connect(e, &QLineEdit::inputRejected, e, [] { QApplication::beep(); });
    }
    Label1->setBuddy(Edit1);
    Label2->setBuddy(Edit2);
    // The pairs lie in the players' boxes, whose titles a screen reader would give them as
    // their group; an unseen label names each item's own group.
    for (QRadioButton* b : {RadioButton8, RadioButton9, RadioButton1, RadioButton2}) {
        const RadioGroup* group = b->parentWidget() == Player1 ? RadioGroup3 : RadioGroup1;
        auto* label = new QLabel(group->accessibleName(), b->parentWidget());
        label->setObjectName(QStringLiteral("GroupLabel"));
        label->setBuddy(b);
        label->hide();
    }
    TabToChecked({RadioButton8, RadioButton9});
    TabToChecked({RadioButton1, RadioButton2});
    // The radio buttons lie over the frames drawn round them.
    for (QRadioButton* b : {RadioButton8, RadioButton9, RadioButton1, RadioButton2}) {
        b->raise();
    }
}

void TForm4::BuildGroups() {
    const GameTexts texts = TranslatedGameTexts();
    QStringList levels;
    for (const std::string& level : texts.levels) {
        levels << QString::fromStdString(level);
    }
    Level = Named(new RadioGroup(tr("Level"), levels, this), "Level");
    //: Who moves first
    Move = Named(new RadioGroup(tr("Move"),
                                {QString::fromStdString(texts.player1), SecondPlayerName()}, this),
                 "Move");
}

void TForm4::BuildButtons() {
    Image1 = Named(new QLabel(this), "Image1");
    Image1->setScaledContents(true);
    BitBtn3 = Named(
        new QPushButton(StandardPicture(*style(), QStyle::SP_DialogHelpButton), tr("&Help"), this),
        "BitBtn3");
    BitBtn2 = Named(new QPushButton(StandardPicture(*style(), QStyle::SP_DialogCancelButton),
                                    tr("Cancel"), this),
                    "BitBtn2");
}

void TForm4::ConnectControls() {
    std::vector<QWidget*> order{Edit1, RadioButton8, RadioButton9,
                                Edit2, RadioButton1, RadioButton2};
    order.insert(order.end(), Level->items().begin(), Level->items().end());
    order.insert(order.end(), Move->items().begin(), Move->items().end());
    order.insert(order.end(), {BitBtn1, BitBtn2, BitBtn3});
    for (std::size_t i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
    connect(BitBtn1, &QPushButton::clicked, this, &TForm4::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm4::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TForm4::BitBtn3Click);
    // F1 is help here as in the main window; the button keeps its Alt+H.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    f1->setAutoRepeat(false);
    connect(f1, &QShortcut::activated, BitBtn3, [this] { PressAtOnce(*BitBtn3); });
    for (QPushButton* b : {BitBtn2, BitBtn3}) {
        ActOnKeyPress(*b);
    }
    connect(RadioButton1, &QRadioButton::clicked, this, &TForm4::RadioButton1Click);
    connect(RadioButton2, &QRadioButton::clicked, this, &TForm4::RadioButton2Click);
    // The column of push buttons is a group too, from the top.
    arrowGroups_ = {{RadioButton8, RadioButton9},
                    {RadioButton1, RadioButton2},
                    {Level->items().begin(), Level->items().end()},
                    {Move->items().begin(), Move->items().end()},
                    {BitBtn3, BitBtn2, BitBtn1}};
    for (const std::vector<QAbstractButton*>& group : arrowGroups_) {
        for (QAbstractButton* b : group) {
            b->installEventFilter(this);
        }
    }
}

// A translation longer than its control takes the room up to the control beside it or the
// frame round it, and a pair of radio items shares its frame's width; the English texts fit
// as designed. The Level and Move items fit themselves (RadioGroup).
void TForm4::FitTranslations() {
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

// Every arrow key moves within a group, as in a Windows dialog: Up, and Left (Right in a
// right-to-left window), to the item before; Down and Right (Left) to the item after; round
// from the last to the first. A radio item is checked as it is reached. The toolkit's own
// arrows follow the screen (a pair side by side hears only Left and Right, a column only Up
// and Down) and on a push button walk the tab order.
bool TForm4::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        for (const std::vector<QAbstractButton*>& group : arrowGroups_) {
            const auto at = std::find(group.begin(), group.end(), watched);
            if (at == group.end() || (key != Qt::Key_Up && key != Qt::Key_Down &&
                                      key != Qt::Key_Left && key != Qt::Key_Right)) {
                continue;
            }
            const bool forward = key == Qt::Key_Down ||
                                 key == ((*at)->isRightToLeft() ? Qt::Key_Left : Qt::Key_Right);
            if (QAbstractButton* next =
                    Step(group, static_cast<std::size_t>(at - group.begin()), forward)) {
                if (next->isCheckable()) {
                    next->click();
                }
                next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            }
            return true;
        }
    }
    return MessageDialog::eventFilter(watched, e);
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

void TForm4::Ask(std::function<void(const GameSettings&)> take) {
    take_ = std::move(take);
    exec();
    take_ = nullptr;
}

void TForm4::BitBtn1Click() {
    if (take_) {
        take_(Chosen().ForGame());
    }
    accept();
}

void TForm4::BitBtn2Click() {
    RestoreControls();
    reject();
}

void TForm4::BitBtn3Click() {
    HelpContext(SettingsTopic);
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
    Saved = Chosen();
}

void TForm4::RestoreControls() {
    SetChoices(Saved);
}

TForm4::Choices TForm4::Chosen() const {
    return {
        Edit1->text(),      Edit2->text(),    RadioButton8->isChecked(), RadioButton1->isChecked(),
        Level->itemIndex(), Move->itemIndex()};
}

void TForm4::SetChoices(const Choices& choices) {
    Edit1->setText(choices.name1);
    Edit2->setText(choices.name2);
    Edit2->setEnabled(!choices.computer); // as the two opponent items leave it
    // Checking one button of a pair clears its partner.
    (choices.crosses ? RadioButton8 : RadioButton9)->setChecked(true);
    (choices.computer ? RadioButton1 : RadioButton2)->setChecked(true);
    Move->setItemIndex(choices.move);
    Level->setItemIndex(choices.level);
}

GameSettings TForm4::Choices::ForGame() const {
    return {name1.toStdString(), name2.toStdString(), crosses, computer, level, move};
}

TForm4::Choices TForm4::Choices::Of(const GameSettings& settings) {
    return {QString::fromStdString(settings.name1),
            QString::fromStdString(settings.name2),
            settings.oneOnCrosses,
            settings.computer,
            settings.level,
            settings.firstMove};
}

} // namespace gridora
