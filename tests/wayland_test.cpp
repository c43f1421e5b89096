// The windows on a Wayland compositor of their own (tests/wayland_test.sh starts weston's
// headless backend, with no X server): the main window is shown natively and a game is played
// to its end, with its modal message, and a new one started. Where the compositor puts the
// windows is its business; nothing here depends on it.
#include "gui_support.h"
#include "look.h"
#include "result_messages.h"

#include <QWindow>

namespace gridora::test {

class WaylandTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
        ApplyClassicLook();
    }

    void gameIsPlayedToItsEnd() {
        Windows windows;
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        QVERIFY(Form1->windowHandle() != nullptr && Form1->windowHandle()->handle() != nullptr);
        QCOMPARE(Form1->centralWidget()->size(), QSize(487, 190));

        // Player1 on crosses takes the top row; the computer at Normal answers in between.
        QString message;
        // The headless compositor activates no window, so the message is answered by mouse
        // once shown.
        const auto seen = AnswerNextModal(
            [&message](QDialog* d) {
                message = Form3->Panel1->caption();
                QVERIFY(QTest::qWaitForWindowExposed(d));
                PressOk(d);
            },
            Shown);
        for (int k : {5, 1, 3, 2}) {
            ClickCell(k);
        }
        QTRY_VERIFY(*seen != nullptr);
        QCOMPARE(*seen, static_cast<QDialog*>(Form3));
        QCOMPARE(message, QStringLiteral("Player1 has won!"));
        QTRY_VERIFY(!Form3->isVisible());
        for (int k : {1, 2, 3}) {
            QVERIFY(!Form1->SpeedButtons[static_cast<std::size_t>(k)]->icon().isNull());
        }

        // Shortcuts wait for the keyboard focus, which the headless compositor gives nobody.
        QTest::mouseClick(Form1->BitBtn2, Qt::LeftButton);
        for (int k = 1; k <= 9; ++k) {
            QVERIFY(Form1->SpeedButtons[static_cast<std::size_t>(k)]->icon().isNull());
        }
        ClickCell(5);
        QVERIFY(!Form1->SpeedButtons[5]->icon().isNull());
    }
};

} // namespace gridora::test

QTEST_MAIN(gridora::test::WaylandTest)
#include "wayland_test.moc"
