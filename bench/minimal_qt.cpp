// The floor for the start-up benchmark: about the least a Qt Widgets program with a window
// like the game's can do. A main window of the same client size at the same place, a menu
// bar with two items and a label as its only content. It uses the game's widget style so
// the comparison measures the game's own work, not a difference of styles.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[]) {
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication app(qtArgc, argv);
    QApplication::setStyle(QStringLiteral("Windows"));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("E&xit"), &window, &QMainWindow::close);
    window.menuBar()->addAction(QStringLiteral("&About"));

    auto* label = new QLabel(QStringLiteral("Minimal Qt Widgets program"));
    label->setAlignment(Qt::AlignCenter);
    window.setCentralWidget(label);

    constexpr int ClientWidth = 487;
    constexpr int ClientHeight = 190;
    window.setFixedSize(ClientWidth, ClientHeight + window.menuBar()->sizeHint().height());
    window.move(143, 141);
    window.show();
    return QApplication::exec();
}
