#include "main_window.h"

#include "about_box.h"
#include "banner.h"
#include "fonts.h"
#include "forms.h"
#include "gridora_config.h"
#include "help.h"
#include "layout.h"
#include "pictures.h"
#include "result_messages.h"
#include "settings_dialog.h"
#include "shell_launch.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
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

constexpr int BoardButtonSize = 33;
constexpr int BoardPitch = 32; // neighbours share a one-pixel edge

const char* Describe(Picture p) {
    switch (p) {
    case Picture::Cross:
    case Picture::RedCross:
        return "cross";
    case Picture::Zero:
    case Picture::RedZero:
        return "zero";
    case Picture::None:
        break;
    }
    return "empty";
}
} // namespace

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint) {
    setObjectName("Form1");
    setWindowTitle(QStringLiteral("Gridora"));
    setWindowIcon(AppIcon());
    setFont(LayoutFont("MS Sans Serif", 11));
    BuildControls();
    BuildMenu();
    setFixedSize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
    move(143, 141);
    FormCreate();
}

void TForm1::BuildControls() {
    auto* client = new QWidget(this);
    client->setObjectName("ClientArea");
    client->setBackgroundRole(QPalette::Button);
    client->setAutoFillBackground(true);
    client->setFixedSize(ClientWidth, ClientHeight);
    setCentralWidget(client);

    GroupBox1 = new QGroupBox(QStringLiteral("Information"), client);
    GroupBox1->setObjectName("GroupBox1");
    GroupBox1->setFont(LayoutFont("Tahoma", 13, true));
    SetTextColour(*GroupBox1, Navy);

    static const char* const captions[] = {
        "Crosses:", "Zeroes:", "Move for:", "Level:", "Player1", "Computer", "Player1", "Normal"};
    for (std::size_t i = 0; i < Labels.size(); ++i) {
        auto* label = new QLabel(QString::fromLatin1(captions[i]), GroupBox1);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        label->setFont(LayoutFont("Tahoma", 13, true, true));
        label->setTextFormat(Qt::PlainText);
        SetTextColour(*label, i < 4 ? Green : Purple);
        Labels[i] = label;
    }

    GroupBox2 = new QGroupBox(QStringLiteral("Board"), client);
    GroupBox2->setObjectName("GroupBox2");
    GroupBox2->setFont(LayoutFont("Tahoma", 12, true));
    SetTextColour(*GroupBox2, Navy);
    for (int k = 1; k <= 9; ++k) {
        auto* button = new QPushButton(GroupBox2);
        button->setObjectName(QStringLiteral("SpeedButton%1").arg(k));
        button->setProperty("Tag", k);
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoDefault(false);
        button->setIconSize(QSize(25, 25));
        button->setGeometry(16 + BoardPitch * ((k - 1) % 3), 16 + BoardPitch * ((k - 1) / 3),
                            BoardButtonSize, BoardButtonSize);
        button->setAccessibleName(
            QStringLiteral("Row %1, column %2").arg((k - 1) / 3 + 1).arg((k - 1) % 3 + 1));
        button->setAccessibleDescription(QString::fromLatin1(Describe(Picture::None)));
        connect(button, &QPushButton::clicked, this, [this, button] { SpeedButton1Click(button); });
        SpeedButtons[static_cast<std::size_t>(k)] = button;
    }

    BitBtn1 = new QPushButton(StandardPicture(*style(), QStyle::SP_DialogHelpButton),
                              QStringLiteral("&Help"), client);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn2 = new QPushButton(TransparentPicture(":/assets/newgame"), QStringLiteral("N&ew game"),
                              client);
    BitBtn2->setObjectName("BitBtn2");
    BitBtn2->setIconSize(QSize(20, 20));
    BitBtn3 = new QPushButton(StandardPicture(*style(), QStyle::SP_DialogCloseButton),
                              QStringLiteral("&Close"), client);
    BitBtn3->setObjectName("BitBtn3");
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3}) {
        b->setFocusPolicy(Qt::StrongFocus);
    }
    connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TForm1::BitBtn3Click);
    setTabOrder(BitBtn1, BitBtn2);
    setTabOrder(BitBtn2, BitBtn3);
    BitBtn1->setFocus();

    Panel1 = new QFrame(client);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(1);

    ApplyLayout(*this, Layout);
}

void TForm1::BuildMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName("MainMenu1");
    Settings1 = bar->addAction(QStringLiteral("&New"));
    Settings1->setObjectName("Settings1");
    Settings1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    Settings2 = bar->addAction(QStringLiteral("&Settings"));
    Settings2->setObjectName("Settings2");
    Settings2->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    Help1 = bar->addMenu(QStringLiteral("&Help"));
    Help1->setObjectName("Help1");
    Help2 = Help1->addAction(QStringLiteral("&Contents"));
    Help2->setObjectName("Help2");
    Help1->addSeparator()->setObjectName("N1");
    Homepage1 = Help1->addAction(QStringLiteral("H&ome page"));
    Homepage1->setObjectName("Homepage1");
    Developerssite1 = Help1->addAction(QStringLiteral("D&eveloper's site"));
    Developerssite1->setObjectName("Developerssite1");
    Help1->addSeparator()->setObjectName("N2");
    About1 = Help1->addAction(QStringLiteral("&About"));
    About1->setObjectName("About1");

    connect(Settings1, &QAction::triggered, this, &TForm1::Settings1Click);
    connect(Settings2, &QAction::triggered, this, &TForm1::Settings2Click);
    connect(Help2, &QAction::triggered, this, &TForm1::Help2Click);
    connect(Homepage1, &QAction::triggered, this, &TForm1::Homepage1Click);
    connect(Developerssite1, &QAction::triggered, this, &TForm1::Developerssite1Click);
    connect(About1, &QAction::triggered, this, &TForm1::About1Click);
}

void TForm1::FormCreate() {
    game_.emplace(*this);
}

bool TForm1::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) {
        FormActivate();
    }
    return QMainWindow::event(e);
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
    ServiceShow(149, 1, 0, static_cast<std::int32_t>(winId()), 0, 0, 483, 60, 1, 0, 0);
}

void TForm1::FormClose() {
    if (closed_) {
        return;
    }
    closed_ = true;
    ServiceClose(0, 0, 0);
}

void TForm1::ShowPicture(int cell, Picture p) {
    QPushButton* button = SpeedButtons[static_cast<std::size_t>(cell)];
    button->setIcon(MarkPicture(p));
    button->setAccessibleDescription(QString::fromLatin1(Describe(p)));
    shown_[static_cast<std::size_t>(cell)] = p;
}

void TForm1::ShowInfo() {
    const InfoTexts info = game_->Info();
    const std::string* values[] = {&info.crosses, &info.zeroes, &info.moveFor, &info.level};
    for (std::size_t i = 0; i < 4; ++i) {
        QLabel* label = Labels[i + 4];
        label->setText(OneLine(QString::fromStdString(*values[i])));
        label->adjustSize();
    }
}

void TForm1::ShowWinnerMessage(const std::string& text) {
    Form3->SetText(OneLine(QString::fromStdString(text)));
    Form3->exec();
}

void TForm1::ShowDrawMessage() {
    Form5->exec();
}

void TForm1::SpeedButton1Click(QPushButton* sender) {
    game_->CellClick(sender->property("Tag").toInt());
}

void TForm1::Settings1Click() {
    game_->NewGame();
}

void TForm1::Settings2Click() {
    Form4->exec();
}

void TForm1::Help2Click() {
    HelpCommand(HELP_CONTENTS, 20);
}

void TForm1::Homepage1Click() {
    ShellLaunch(config::HomeUrl, "", "", SW_SHOWNORMAL);
}

void TForm1::Developerssite1Click() {
    ShellLaunch(config::SiteUrl, "", "", SW_SHOWNORMAL);
}

void TForm1::About1Click() {
    Form2->exec();
}

void TForm1::BitBtn1Click() {
    HelpContext(30);
}

void TForm1::BitBtn2Click() {
    game_->NewGame();
}

void TForm1::BitBtn3Click() {
    close();
}

} // namespace gridora
