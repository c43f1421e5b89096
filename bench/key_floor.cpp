// The floor for the key-to-frame benchmark: about the least a Qt Widgets program can do for
// the keys the game answers, in a window of the game's size and style. F1 opens a
// QTextBrowser window on the help file at the game's topic (made on the first F1, hidden when
// closed and shown again after), Ctrl+S a small dialog, a digit puts an X on its square, and the
// third digit brings a message up as well.
//   gridora_key_floor HELP-FILE
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <array>
#include <memory>

namespace {

constexpr int ClientWidth = 487;
constexpr int ClientHeight = 190;

// A dialog with one line and an OK button, as the game's dialogs are at their simplest.
void Message(QWidget* parent, const QString& text) {
    QDialog dialog(parent);
    dialog.setWindowTitle(text);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(text));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    layout->addWidget(buttons);
    dialog.exec();
}

// Closed, only hidden, so that the next F1 shows the same native window again.
class KeptBrowser : public QTextBrowser {
  protected:
    void closeEvent(QCloseEvent* e) override {
        e->ignore();
        hide();
    }
};

class Floor : public QMainWindow {
  public:
    explicit Floor(QString helpFile) : helpFile_(std::move(helpFile)) {
        setWindowTitle(QStringLiteral("Floor"));
        menuBar()->addAction(QStringLiteral("&Settings"));
        auto* client = new QWidget;
        setCentralWidget(client);
        // The squares where the game has them: its board box at (0, 64), the first square 16
        // pixels inside it, one every 32 pixels.
        for (int k = 0; k < 9; ++k) {
            auto* square = new QLabel(client);
            square->setGeometry(16 + 32 * (k % 3), 64 + 16 + 32 * (k / 3), 33, 33);
            square->setAlignment(Qt::AlignCenter);
            squares_[static_cast<std::size_t>(k)] = square;
        }
        auto* help = new QPushButton(QStringLiteral("Help"), client);
        help->setGeometry(376, 72, 105, 25);
        help->setFocus();
        setFixedSize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
        move(143, 141);
        connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this,
                [this] { ShowHelp(); });
        connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this), &QShortcut::activated,
                this, [this] { Message(this, QStringLiteral("Settings")); });
    }

  protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() >= Qt::Key_1 && e->key() <= Qt::Key_9) {
            squares_[static_cast<std::size_t>(e->key() - Qt::Key_1)]->setText(QStringLiteral("X"));
            if (++played_ % 3 == 0) {
                Message(this, QStringLiteral("Won"));
            }
            return;
        }
        QMainWindow::keyPressEvent(e);
    }

  private:
    void ShowHelp() {
        if (help_ == nullptr) {
            help_ = std::make_unique<KeptBrowser>();
            help_->resize(460, 520);
            QFile file(helpFile_);
            if (file.open(QIODevice::ReadOnly)) {
                help_->setHtml(QString::fromUtf8(file.readAll()));
            }
            help_->show();
            help_->scrollToAnchor(QStringLiteral("context-30"));
            return;
        }
        help_->show();
        help_->raise();
        help_->activateWindow();
    }

    QString helpFile_;
    std::array<QLabel*, 9> squares_{};
    std::unique_ptr<KeptBrowser> help_;
    int played_ = 0;
};

} // namespace

int main(int argc, char* argv[]) {
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication app(qtArgc, argv);
    QApplication::setStyle(QStringLiteral("Windows"));
    Floor window(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
    window.show();
    return QApplication::exec();
}
