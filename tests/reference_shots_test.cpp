// The windows at 100 % in English, pixel for pixel against stored pictures, so that work on
// themes, scaling, languages or start-up cannot change what a plain desktop shows.
// GRIDORA_UPDATE_REFERENCE=1 writes the pictures instead.
// Under a dark desktop theme (tests/theme_test.sh sets GRIDORA_DARK_THEME=1) the same pictures
// must come out, within 1 % of their pixels: the dark palette is checked to be in force before
// the application's look replaces it.
#include "gui_support.h"
#include "look.h"

#include <QDir>
#include <QImage>

namespace gridora::test {

class ReferenceShotsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        darkTheme_ = qgetenv("GRIDORA_DARK_THEME") == "1";
        if (darkTheme_) {
            QVERIFY2(QApplication::palette().color(QPalette::Window).lightness() < 128,
                     "the dark desktop theme is not in force");
        }
        ApplyClassicLook();
        QCOMPARE(QApplication::palette(), ClassicPalette());
        // A steady text cursor, so the Settings picture does not depend on the blink.
        QApplication::setCursorFlashTime(0);
    }

    void windowsMatchTheirPictures_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("main window after two moves") << "main-two-moves";
        QTest::newRow("About") << "about";
        QTest::newRow("Settings") << "settings";
        QTest::newRow("winner message") << "winner";
        QTest::newRow("draw message") << "draw";
    }
    void windowsMatchTheirPictures() {
        QFETCH(QString, name);
        Windows windows;
        QWidget* shown = Form1;
        if (name == "main-two-moves") {
            ClickCell(5);
        } else {
            QDialog* dialogs[] = {Form2, Form4, Form3, Form5};
            const QStringList names{"about", "settings", "winner", "draw"};
            QDialog* d = dialogs[names.indexOf(name)];
            if (d == Form3) {
                Form3->SetText(QStringLiteral("Player1 has won!"));
            }
            d->show();
            QVERIFY(QTest::qWaitForWindowExposed(d));
            shown = d;
        }
        QCoreApplication::processEvents();
        const QImage drawn = shown->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QString path = QStringLiteral(GRIDORA_REFERENCE_DIR "/%1.png").arg(name);
        if (qgetenv("GRIDORA_UPDATE_REFERENCE") == "1") {
            QVERIFY(drawn.save(path));
            return;
        }
        const QImage want = QImage(path).convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!want.isNull(), qPrintable(path));
        QCOMPARE(drawn.size(), want.size());
        int differ = 0;
        for (int y = 0; y < want.height(); ++y) {
            for (int x = 0; x < want.width(); ++x) {
                differ += drawn.pixel(x, y) != want.pixel(x, y) ? 1 : 0;
            }
        }
        // A theme may only be allowed stray pixels, never a changed look.
        const int allowed = darkTheme_ ? (want.width() * want.height() - 1) / 100 : 0; // under 1 %
        if (differ > allowed) {
            drawn.save(QDir::temp().filePath(name + QStringLiteral("-drawn.png")));
        }
        QVERIFY2(differ <= allowed,
                 qPrintable(QStringLiteral("%1 pixels differ (%2 allowed); drawn picture in %3")
                                .arg(differ)
                                .arg(allowed)
                                .arg(QDir::tempPath())));
    }

  private:
    bool darkTheme_ = false;
};

} // namespace gridora::test

QTEST_MAIN(gridora::test::ReferenceShotsTest)
#include "reference_shots_test.moc"
