#include "main_window.h"

#include "about_box.h"
#include "banner.h"
#include "button_keys.h"
#include "fonts.h"
#include "forms.h"
#include "game_texts.h"
#include "gridora_config.h"
#include "help.h"
#include "help_topics.h"
#include "layout.h"
#include "name_text.h"
#include "pictures.h"
#include "result_messages.h"
#include "settings_dialog.h"
#include "shell_launch.h"
#include "spoken_texts.h"
#include "window_system.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>

namespace gridora {

namespace {
constexpr int ClientWidth = 487;
constexpr int ClientHeight = 190;

// One control a line, as the layout is drawn.
// clang-format off
constexpr ControlPlace Layout[] = {
    {"GroupBox1", 136, 64, 233, 97},
    {"Label1", 16, 24, 0, 0},
    {"Label2", 16, 40, 0, 0},
    {"Label3", 16, 56, 0, 0},
    {"Label4", 16, 72, 0, 0},
    {"Label5", 136, 24, 0, 0},
    {"Label6", 136, 40, 0, 0},
    {"Label7", 136, 56, 0, 0},
    {"Label8", 136, 72, 0, 0},
    {"GroupBox2", 0, 64, 129, 121},
    {"BitBtn1", 376, 72, 105, 25},
    {"BitBtn2", 376, 104, 105, 25},
    {"BitBtn3", 376, 136, 105, 25},
    {"Panel1", 136, 176, 345, 2},
};
// clang-format on

// The banner's call: the strip it fills, in client coordinates (the top of the client area,
// which no control takes; they start at y = 64), between the component's own fixed values,
// which mean nothing to the window.
constexpr QRect BannerStrip(0, 0, 483, 60);
constexpr std::int32_t BannerHead[] = {149, 1, 0};
constexpr std::int32_t BannerTail[] = {1, 0, 0};

constexpr int BoardButtonSize = 33;
constexpr auto BuildDialogsEvent = static_cast<QEvent::Type>(QEvent::User + 1);
constexpr int BoardPitch = 32; // neighbours share a one-pixel edge

// The cell an arrow key moves the cursor to from cell, or cell itself at the board's edge.
int Neighbour(int cell, int key) {
    switch (key) {
    case Qt::Key_Left:
        return ColumnOf(cell) > 1 ? cell - 1 : cell;
    case Qt::Key_Right:
        return ColumnOf(cell) < 3 ? cell + 1 : cell;
    case Qt::Key_Up:
        return RowOf(cell) > 1 ? cell - 3 : cell;
    case Qt::Key_Down:
        return RowOf(cell) < 3 ? cell + 3 : cell;
    default:
        return cell;
    }
}

bool PlainKey(const QKeyEvent& e) {
    return (e.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// The X key codes of the digit row's keys 1 to 9, as xcb gives them for the native scan code;
// Wayland's keymaps number the keys the same way (the kernel's key code plus 8).
constexpr quint32 DigitRowKeyOne = 10;

// The cell a key plays, or 0. A key that types a digit plays it, with the Shift it may take (a
// French layout types 1 as Shift+&); a key of the digit row plays by its place whatever the
// layout has on it (&, é, ě...), so every layout plays there without Shift too. A key with
// Ctrl, Alt or Meta is a shortcut and never plays.
int CellOfKey(const QKeyEvent& e) {
    if (!WithoutShortcutModifiers(e)) {
        return 0;
    }
    if (e.key() >= Qt::Key_1 && e.key() <= Qt::Key_9) {
        return e.key() - Qt::Key_0;
    }
    const quint32 code = e.nativeScanCode();
    if (!e.modifiers().testFlag(Qt::KeypadModifier) && code >= DigitRowKeyOne &&
        code < DigitRowKeyOne + 9) {
        return static_cast<int>(code - DigitRowKeyOne) + 1;
    }
    return 0;
}
} // namespace

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint) {
    setObjectName("Form1");
    setWindowTitle(QStringLiteral("Gridora"));
    setFont(LayoutFont("MS Sans Serif", 11));
    BuildControls();
    BuildMenu();
    setFixedSize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
    MoveOnScreen(*this, {143, 141});
    FormCreate();
}

void TForm1::BuildInformation(QWidget& client) {
    GroupBox1 = new QGroupBox(tr("Information"), &client);
    GroupBox1->setObjectName("GroupBox1");
    GroupBox1->setFont(LayoutFont("Tahoma", 13, true));
    SetTextColour(*GroupBox1, Navy);

    // The values start as ShowInfo shows the defaults.
    const GameTexts texts = TranslatedGameTexts();
    const QString captions[] = {
        tr("Crosses:"), tr("Zeroes:"),
        //: Whose turn it is
        tr("Move for:"), tr("Level:"), QString::fromStdString(texts.player1),
        QString::fromStdString(texts.computer), QString::fromStdString(texts.player1),
        QString::fromStdString(texts.levels[DefaultDifficulty])};
    for (std::size_t i = 0; i < Labels.size(); ++i) {
        // The three names as names; the captions and the level as plain labels.
        auto* label = i >= 4 && i <= 6 ? new NameLabel(captions[i], GroupBox1)
                                       : new QLabel(captions[i], GroupBox1);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        label->setFont(LayoutFont("Tahoma", 13, true, true));
        label->setTextFormat(Qt::PlainText);
        SetTextColour(*label, i < 4 ? Green : Purple);
        Labels[i] = label;
    }
}

void TForm1::BuildBoard(QWidget& client) {
    GroupBox2 = new QGroupBox(tr("Board"), &client);
    GroupBox2->setObjectName("GroupBox2");
    GroupBox2->setFont(LayoutFont("Tahoma", 12, true));
    SetTextColour(*GroupBox2, Navy);
    for (int k = 1; k <= 9; ++k) {
        auto* button = new QPushButton(GroupBox2);
        button->setObjectName(QStringLiteral("SpeedButton%1").arg(k));
        button->setProperty("Tag", k);
        // Only the cursor's cell is a Tab stop, and none takes the focus from a click.
        button->setFocusPolicy(k == cursor_ ? Qt::TabFocus : Qt::NoFocus);
        button->installEventFilter(this);
        button->setAutoDefault(false);
        button->setIconSize(QSize(25, 25));
        button->setAccessibleName(SpokenTexts::CellName(k));
        button->setAccessibleDescription(SpokenTexts::Describe(Picture::None));
        connect(button, &QPushButton::clicked, this, [this, button] { SpeedButton1Click(button); });
        SpeedButtons[static_cast<std::size_t>(k)] = button;
    }
}

void TForm1::BuildControls() {
    auto* client = new QWidget(this);
    client->setObjectName("ClientArea");
    client->setBackgroundRole(QPalette::Button);
    client->setAutoFillBackground(true);
    client->setFixedSize(ClientWidth, ClientHeight);
    setCentralWidget(client);
    BuildInformation(*client);
    BuildBoard(*client);

    BitBtn1 = new QPushButton(StandardPicture(*style(), QStyle::SP_DialogHelpButton), tr("&Help"),
                              client);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn2 = new QPushButton(TransparentPicture(":/assets/newgame"), tr("N&ew game"), client);
    BitBtn2->setObjectName("BitBtn2");
    BitBtn2->setIconSize(QSize(20, 20));
    BitBtn3 = new QPushButton(StandardPicture(*style(), QStyle::SP_DialogCloseButton), tr("&Close"),
                              client);
    BitBtn3->setObjectName("BitBtn3");
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3}) {
        b->setFocusPolicy(Qt::StrongFocus);
    }
    connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TForm1::BitBtn3Click);
    // Alt+H belongs to the Help menu; the button, still captioned "&Help", answers F1.
    BitBtn1->setShortcut(QKeySequence(Qt::Key_F1));
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3}) {
        ActOnKeyPress(*b);
    }
    setTabOrder(BitBtn1, BitBtn2);
    setTabOrder(BitBtn2, BitBtn3);
    // The board is one stop after Close: the cells follow it, and only the cursor's is a stop.
    QWidget* previous = BitBtn3;
    for (int k = 1; k <= 9; ++k) {
        setTabOrder(previous, SpeedButtons[static_cast<std::size_t>(k)]);
        previous = SpeedButtons[static_cast<std::size_t>(k)];
    }
    BitBtn1->setFocus();

    Panel1 = new QFrame(client);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(1);

    ApplyLayout(*this, Layout);
    // The three names reach up to the information box's frame line, as designed (mirrored,
    // from their right edge to the frame line on the left); they start in one column.
    const int frameLine = GroupBox1->contentsRect().right() + 1 - 2;
    nameRoom_ =
        frameLine -
        Mirrored(Labels[4]->layoutDirection(), Labels[4]->geometry(), GroupBox1->rect()).x();
    // Inside the board box, now that it has its size; mirrored with it, so cell 1 starts the
    // reading order in either direction.
    for (int k = 1; k <= 9; ++k) {
        PlaceControl(*SpeedButtons[static_cast<std::size_t>(k)],
                     QRect(16 + BoardPitch * (ColumnOf(k) - 1), 16 + BoardPitch * (RowOf(k) - 1),
                           BoardButtonSize, BoardButtonSize));
    }
}

void TForm1::BuildMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName("MainMenu1");
    Settings1 = bar->addAction(tr("&New"));
    Settings1->setObjectName("Settings1");
    Settings1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    Settings2 = bar->addAction(tr("&Settings"));
    Settings2->setObjectName("Settings2");
    Settings2->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    Help1 = bar->addMenu(tr("&Help", "menu"));
    Help1->setObjectName("Help1");
    Help1->setAccessibleName(SpokenTexts::MenuName(Help1->title()));
    Help2 = Help1->addAction(tr("&Contents"));
    Help2->setObjectName("Help2");
    Help1->addSeparator()->setObjectName("N1");
    Homepage1 = Help1->addAction(tr("H&ome page"));
    Homepage1->setObjectName("Homepage1");
    Developerssite1 = Help1->addAction(tr("D&eveloper's site"));
    Developerssite1->setObjectName("Developerssite1");
    Help1->addSeparator()->setObjectName("N2");
    About1 = Help1->addAction(tr("&About"));
    About1->setObjectName("About1");

    connect(Settings1, &QAction::triggered, this, &TForm1::Settings1Click);
    connect(Settings2, &QAction::triggered, this, &TForm1::Settings2Click);
    connect(Help2, &QAction::triggered, this, &TForm1::Help2Click);
    connect(Homepage1, &QAction::triggered, this, &TForm1::Homepage1Click);
    connect(Developerssite1, &QAction::triggered, this, &TForm1::Developerssite1Click);
    connect(About1, &QAction::triggered, this, &TForm1::About1Click);
    connect(Help1, &QMenu::aboutToShow, this, [this] { spoken_.HelpMenuShown(); });
    // I says the state of the game, as the information panel shows it. A shortcut rather than
    // a key test, so that the I key still works while a Cyrillic, Greek, Arabic or Hebrew
    // keyboard layout is active: the toolkit matches shortcuts against the Latin layout too.
    auto* status = new QShortcut(QKeySequence(Qt::Key_I), this);
    status->setAutoRepeat(false);
    connect(status, &QShortcut::activated, this, [this] { spoken_.StatusKey(*game_); });
}

void TForm1::FormCreate() {
    game_.emplace(*this, TranslatedGameTexts());
}

bool TForm1::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) {
        FormActivate();
        spoken_.WindowActivated();
    }
    if (e->type() == SpokenTexts::SpeakEvent) {
        spoken_.SayHeld();
        return true;
    }
    if (e->type() == QEvent::Paint && !dialogsQueued_) {
        // The dialogs are built once the first frame is on the screen: posted behind this
        // paint, so the frame is flushed first. Every caller of a dialog makes sure of it too,
        // in case a click is handled before the posted event.
        dialogsQueued_ = true;
        QCoreApplication::postEvent(this, new QEvent(BuildDialogsEvent));
    } else if (e->type() == BuildDialogsEvent) {
        CreateDialogs(*this);
        ShowIcon();
        return true;
    }
    return QMainWindow::event(e);
}

// On the board, the arrows move the cursor and Enter plays its cell; Space plays it as the
// button's own key.
bool TForm1::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() != QEvent::KeyPress ||
        watched != SpeedButtons[static_cast<std::size_t>(cursor_)]) {
        return QMainWindow::eventFilter(watched, e);
    }
    const auto* key = static_cast<QKeyEvent*>(e);
    if (!PlainKey(*key)) {
        return false;
    }
    switch (key->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        // On the mirrored board of a right-to-left window, left is towards the row's end.
        MoveCursor(Neighbour(cursor_, isRightToLeft() == (key->key() == Qt::Key_Left)
                                          ? Qt::Key_Right
                                          : Qt::Key_Left));
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        MoveCursor(Neighbour(cursor_, key->key()));
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A held key is one click: its repeats must not close the message it brought up.
        if (!key->isAutoRepeat()) {
            SpeedButton1Click(SpeedButtons[static_cast<std::size_t>(cursor_)]);
        }
        return true;
    default:
        return false;
    }
}

// The keys 1 to 9 play their cell from anywhere in the window. A text field would take them
// first; while a dialog is up the window gets no keys at all.
void TForm1::keyPressEvent(QKeyEvent* e) {
    if (const int cell = CellOfKey(*e); cell != 0) {
        if (!e->isAutoRepeat()) {
            SpeedButton1Click(SpeedButtons[static_cast<std::size_t>(cell)]);
        }
        return;
    }
    QMainWindow::keyPressEvent(e);
}

void TForm1::MoveCursor(int cell) {
    QPushButton* from = SpeedButtons[static_cast<std::size_t>(cursor_)];
    QPushButton* to = SpeedButtons[static_cast<std::size_t>(cell)];
    cursor_ = cell;
    to->setFocusPolicy(Qt::TabFocus);
    to->setFocus(Qt::TabFocusReason);
    if (from != to) {
        from->setFocusPolicy(Qt::NoFocus);
    }
}

void TForm1::closeEvent(QCloseEvent* e) {
    FormClose();
    QMainWindow::closeEvent(e);
}

// Only the first activation shows the banner: returning from a dialog, another program or
// the minimised state must not show it again.
void TForm1::FormActivate() {
    if (activated_) {
        return;
    }
    activated_ = true;
    ShowIcon(); // the banner shows it
    ServiceShow(BannerHead[0], BannerHead[1], BannerHead[2], static_cast<std::int32_t>(winId()),
                BannerStrip.x(), BannerStrip.y(), BannerStrip.width(), BannerStrip.height(),
                BannerTail[0], BannerTail[1], BannerTail[2]);
    spoken_.FirstShown(*game_);
}

void TForm1::ShowIcon() {
    // Set after the first frame: on X11 every size goes to the window manager at once. Not
    // to an X server that has gone, which the message loop is about to find out.
    if (WindowSystemError() != 0) {
        return;
    }
    if (QApplication::windowIcon().cacheKey() != AppIcon().cacheKey()) {
        QApplication::setWindowIcon(AppIcon());
    }
}

void TForm1::FormClose() {
    if (closed_) {
        return;
    }
    closed_ = true;
    ServiceClose(0, 0, 0); // the component's own values, as the fixed ones of ServiceShow
}

void TForm1::ShowPicture(int cell, Picture p) {
    QPushButton* button = SpeedButtons[static_cast<std::size_t>(cell)];
    button->setIcon(MarkPicture(p));
    button->setAccessibleDescription(SpokenTexts::Describe(p));
    shown_[static_cast<std::size_t>(cell)] = p;
    spoken_.PictureShown(cell, p);
}

void TForm1::ShowInfo() {
    const InfoTexts info = game_->Info();
    const std::string* values[] = {&info.crosses, &info.zeroes, &info.moveFor, &info.level};
    for (std::size_t i = 0; i < 4; ++i) {
        QLabel* label = Labels[i + 4];
        const QString text = OneLine(QString::fromStdString(*values[i]));
        if (i < 3) {
            static_cast<NameLabel*>(label)->setName(text, nameRoom_);
        } else {
            label->setText(text);
        }
        FitToText(*label);
    }
}

void TForm1::ShowWinnerMessage(const std::string& text) {
    CreateDialogs(*this);
    Form3->SetText(OneLine(QString::fromStdString(text)));
    Form3->SetMarks(spoken_.TakeMarksForMessage());
    Form3->exec();
}

void TForm1::ShowDrawMessage() {
    CreateDialogs(*this);
    Form5->SetMarks(spoken_.TakeMarksForMessage());
    Form5->exec();
}

void TForm1::SpeedButton1Click(QPushButton* sender) {
    const int cell = sender->property("Tag").toInt();
    if (spoken_.Refused(*game_, cell)) {
        return;
    }
    game_->CellClick(cell);
    spoken_.Played(*game_);
}

void TForm1::StartNewGame() {
    spoken_.Forget();
    game_->NewGame();
    spoken_.NewGame(*game_);
}

void TForm1::Settings1Click() {
    StartNewGame();
}

void TForm1::Settings2Click() {
    CreateDialogs(*this);
    Form4->Ask([this](const GameSettings& chosen) {
        game_->TakeSettings(chosen);
        StartNewGame(); // its new game refreshes the panel
    });
}

void TForm1::Help2Click() {
    HelpCommand(HELP_CONTENTS, ContentsData);
}

void TForm1::Homepage1Click() {
    ShellLaunch(config::HomeUrl, "", "", SW_SHOWNORMAL);
}

void TForm1::Developerssite1Click() {
    ShellLaunch(config::SiteUrl, "", "", SW_SHOWNORMAL);
}

void TForm1::About1Click() {
    CreateDialogs(*this);
    Form2->exec();
}

void TForm1::BitBtn1Click() {
    HelpContext(GameTopic);
}

void TForm1::BitBtn2Click() {
    StartNewGame();
}

void TForm1::BitBtn3Click() {
    close();
}

} // namespace gridora
