// Where the help window opens: inside the available area of the main window's screen, beside
// the main window where there is room. The table covers the rule; the rest opens the real
// viewer on the screen the test runs on (ctest runs it on several screen sizes).
#include "gui_support.h"
#include "help_place.h"
#include "on_screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace gridora::test {

// Checks placement at two levels. The table-driven slots pass plain rectangles to HelpWindowPlace
// and FitFrame and compare exact results, so they do not depend on the real screen. The other
// slots click or key their way to the shared HelpViewer, wait for the window system to show it,
// and measure its frame against the available geometry. That viewer is one instance for the whole
// run, so each of these slots hides it before acting and again once its checks have passed. Two of
// them need a certain number of screens and skip themselves otherwise.
class HelpPlaceTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls this once and then runs placeRule for each row. The wanted x on the right is
    // the main window's left plus its width plus a gap of 24: 143 + 487 + 24 = 654. On the left it
    // is the main window's left minus the gap and the help's width. The wanted y is the main
    // window's top, moved only as far as the area demands.
    void placeRule_data() {
        QTest::addColumn<QRect>("mainFrame");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<int>("preferred");
        QTest::addColumn<QRect>("want");
        const QRect designed(143, 141, 487, 212);
        const QSize size(460, 520);
        const auto right = int(HelpSide::Right);
        const auto left = int(HelpSide::Left);
        QTest::newRow("large screen: beside on the right")
            << designed << size << QRect(0, 0, 2560, 1400) << right << QRect(654, 141, 460, 520);
        // From 654 to the screen's edge at 1024 there are 370 pixels, so the width drops from 460
        // to 370 and the height stays.
        QTest::newRow("1024 x 768: beside, narrowed to the room")
            << designed << size << QRect(0, 0, 1024, 768) << right << QRect(654, 141, 370, 520);
        // The right side would start at 1111 and leave 289 of 1400, while the left has 600 - 24 =
        // 576. The full width on the side not preferred wins over a narrowed one: 600 - 24 - 460 =
        // 116.
        QTest::newRow("narrow room on the right, full room on the left: on the left")
            << QRect(600, 141, 487, 212) << size << QRect(0, 0, 1400, 1024) << right
            << QRect(116, 141, 460, 520);
        // The right has 800 - 654 = 146 pixels and the left 143 - 24 = 119. The help keeps its
        // size and is pushed into the bottom right corner: 800 - 460 = 340 and 600 - 520 = 80.
        QTest::newRow("800 x 600: no room beside, over the main window, moved up too")
            << designed << size << QRect(0, 0, 800, 600) << right << QRect(340, 80, 460, 520);
        QTest::newRow("screen smaller than the window: shrunk to it")
            << designed << size << QRect(0, 0, 400, 300) << right << QRect(0, 0, 400, 300);
        QTest::newRow("no room on the right: on the left")
            << QRect(700, 141, 487, 212) << size << QRect(0, 0, 1280, 1024) << right
            << QRect(216, 141, 460, 520);
        // Both sides have room for the whole width here, 676 on the left and 709 on the right, so
        // only the preference decides.
        QTest::newRow("left preferred and room there")
            << QRect(700, 141, 487, 212) << size << QRect(0, 0, 1920, 1080) << left
            << QRect(216, 141, 460, 520);
        QTest::newRow("left preferred, room only on the right")
            << designed << size << QRect(0, 0, 1920, 1080) << left << QRect(654, 141, 460, 520);
        // The area starts at y = 32, below the main window's own top of 0, so the help cannot
        // simply take over that top.
        QTest::newRow("a panel along the top")
            << QRect(143, 0, 487, 212) << size << QRect(0, 32, 1920, 1048) << right
            << QRect(654, 32, 460, 520);
        // The area starts at x = 48 but the main window at 0, so the left has nothing to offer.
        // The right starts at 0 + 487 + 24 = 511 and has 513 pixels, enough for all 460.
        QTest::newRow("a panel along the left, main window at the screen's left edge")
            << QRect(0, 141, 487, 212) << size << QRect(48, 0, 976, 768) << left
            << QRect(511, 141, 460, 520);
        QTest::newRow("second screen to the right")
            << QRect(2000, 100, 487, 212) << size << QRect(1920, 0, 1280, 1024) << right
            << QRect(2511, 100, 460, 520);
        // The sum still starts from the off-screen position, -300 + 487 + 24 = 211, while the top
        // of -50 is brought to 0.
        QTest::newRow("main window partly off the screen")
            << QRect(-300, -50, 487, 212) << size << QRect(0, 0, 1024, 768) << right
            << QRect(211, 0, 460, 520);
        // Being narrow by its own size is not the same as being narrowed for lack of room: the 300
        // pixels are kept as they are.
        QTest::newRow("a window narrower than the least width beside")
            << designed << QSize(300, 520) << QRect(0, 0, 1024, 768) << right
            << QRect(654, 141, 300, 520);
    }
    void placeRule() {
        QFETCH(QRect, mainFrame);
        QFETCH(QSize, size);
        QFETCH(QRect, available);
        QFETCH(int, preferred);
        QFETCH(QRect, want);
        const QRect got = HelpWindowPlace(mainFrame, size, available, HelpSide(preferred));
        QCOMPARE(got, want);
        // Also checks the table: a row whose wanted rectangle leaves the area fails here even when
        // the function agrees with it.
        QVERIFY(available.contains(got));
    }

    // Several screens: another screen with room for the whole window takes it when the main
    // window's screen has none beside it.
    void placeAmongScreens_data() {
        QTest::addColumn<QList<QRect>>("screens"); // the main window's first
        QTest::addColumn<int>("preferred");
        QTest::addColumn<QRect>("want");
        const QRect small(0, 0, 800, 600);
        const auto right = int(HelpSide::Right);
        const auto left = int(HelpSide::Left);
        // Beside the main window would be x = 654, which lies on the first screen, so the help
        // moves right to the second one's edge at 800. The top of 141 is kept.
        QTest::newRow("800 x 600 with 1920 x 1080 on its right: on that one")
            << QList<QRect>{small, {800, 0, 1920, 1080}} << right << QRect(800, 141, 460, 520);
        QTest::newRow("room beside on the main window's screen: there")
            << QList<QRect>{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}} << right
            << QRect(654, 141, 460, 520);
        // The nearest place on a screen that ends at x = 0 is flush with that edge, 0 - 460 =
        // -460.
        QTest::newRow("the other screen on the left")
            << QList<QRect>{small, {-1920, 0, 1920, 1080}} << right << QRect(-460, 141, 460, 520);
        // Both coordinates are clamped into the lower screen: 654 + 460 would pass 1024, so x
        // becomes 564, and y goes from 141 to 600.
        QTest::newRow("the other screen below")
            << QList<QRect>{small, {0, 600, 1024, 768}} << right << QRect(564, 600, 460, 520);
        QTest::newRow("screens on both sides: the preferred side")
            << QList<QRect>{small, {800, 0, 1920, 1080}, {-1920, 0, 1920, 1080}} << right
            << QRect(800, 141, 460, 520);
        QTest::newRow("screens on both sides, left preferred")
            << QList<QRect>{small, {800, 0, 1920, 1080}, {-1920, 0, 1920, 1080}} << left
            << QRect(-460, 141, 460, 520);
        // A second screen counts only if the whole 460 x 520 fits on it, so this gives the same
        // result as the 800 x 600 row of placeRule.
        QTest::newRow("the other screen too small: over the main window, as on one screen")
            << QList<QRect>{small, {800, 0, 400, 300}} << right << QRect(340, 80, 460, 520);
    }
    void placeAmongScreens() {
        QFETCH(QList<QRect>, screens);
        QFETCH(int, preferred);
        QFETCH(QRect, want);
        const QRect designed(143, 141, 487, 212);
        // The 0 is the index in the list of the main window's screen.
        QCOMPARE(HelpWindowPlace(designed, QSize(460, 520), screens, 0, HelpSide(preferred)), want);
    }

    // A window's frame brought inside an available area: after a screen shrank or went away,
    // or once the window manager told a frame larger than the one it was placed with.
    void fitFrame_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("least"); // the frame's own size for a window of fixed size
        QTest::addColumn<QRect>("want");
        const QSize main(489, 229);
        const QSize help(462, 545);
        const QSize helpLeast(72, 95);
        QTest::newRow("inside: where it is")
            << QRect({143, 141}, main) << QRect(0, 0, 1024, 768) << main << QRect({143, 141}, main);
        // Guards against an off-by-one: a frame that fills the area to the last pixel must not
        // move or shrink.
        QTest::newRow("exactly the area") << QRect(0, 0, 800, 300) << QRect(0, 0, 800, 300)
                                          << QSize(800, 300) << QRect(0, 0, 800, 300);
        // The bottom would be at 92 + 229 = 321, so the frame goes up by 21 to 71 and its x is
        // untouched.
        QTest::newRow("bottom border off an 800 x 300 screen: up just enough")
            << QRect({143, 92}, main) << QRect(0, 0, 800, 300) << main << QRect({143, 71}, main);
        QTest::newRow("a grip 4 px taller than the frame it was placed with")
            << QRect(656, 59, 368, 545) << QRect(0, 0, 1024, 600) << helpLeast
            << QRect(656, 55, 368, 545);
        // 545 is cut to the area's 480, which the least height of 95 permits. The width of 462
        // fits, so x only moves, to 640 - 462 = 178.
        QTest::newRow("screen shrunk under the help: shrunk to the height, moved in")
            << QRect({595, 161}, help) << QRect(0, 0, 640, 480) << helpLeast
            << QRect(178, 0, 462, 480);
        // With the least size equal to the frame's own, nothing may shrink. 489 does not fit into
        // 320, so the left edge wins and the right side hangs over, while y fits at 240 - 229 =
        // 11.
        QTest::newRow("fixed and wider than the screen: at its left edge, up just enough")
            << QRect({143, 141}, main) << QRect(0, 0, 320, 240) << main << QRect({0, 11}, main);
        QTest::newRow("fixed and larger both ways: at the top left corner")
            << QRect({143, 141}, main) << QRect(0, 0, 320, 200) << main << QRect({0, 0}, main);
        // The size stops at the least 400 x 300 although the area is only 320 x 240, so the result
        // overhangs on the right and at the bottom.
        QTest::newRow("resizable, no smaller than its least")
            << QRect({143, 141}, help) << QRect(0, 0, 320, 240) << QSize(400, 300)
            << QRect(0, 0, 400, 300);
        QTest::newRow("its monitor gone: onto the one left")
            << QRect({1100, 300}, main) << QRect(0, 0, 960, 1200) << main
            << QRect({471, 300}, main);
        QTest::newRow("above a panel along the top")
            << QRect({143, 10}, main) << QRect(0, 30, 1280, 994) << main << QRect({143, 30}, main);
        QTest::newRow("left of a second screen's area")
            << QRect({1000, 141}, main) << QRect(1280, 0, 1024, 768) << main
            << QRect({1280, 141}, main);
    }
    void fitFrame() {
        QFETCH(QRect, frame);
        QFETCH(QRect, available);
        QFETCH(QSize, least);
        QFETCH(QRect, want);
        // There is no check that the area contains the result, as in placeRule: a frame that may
        // not shrink can rightly stick out.
        QCOMPARE(FitFrame(frame, available, least), want);
    }

    // F1 brings the help back inside the screen from where the user left it, mostly off it:
    // from the main window and from Settings.
    void f1BringsTheHelpBack_data() {
        QTest::addColumn<bool>("fromSettings");
        QTest::newRow("main window") << false;
        QTest::newRow("Settings dialog") << true;
    }
    void f1BringsTheHelpBack() {
        QFETCH(bool, fromSettings);
        Windows windows;
        HelpViewer& viewer = HelpViewer::Instance();
        // Left visible by an earlier slot, the viewer would satisfy the wait below without the
        // click having opened it.
        viewer.hide();
        QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        QTRY_VERIFY(viewer.isActiveWindow());
        // Read before the move, so that both the target and the final check use the area where the
        // help first opened.
        const QRect available = viewer.screen()->availableGeometry();
        const QSize size = viewer.size();
        // Leaves a corner of only 41 x 31 pixels on the screen, since bottomRight() is itself the
        // last pixel inside.
        const QPoint off = available.bottomRight() - QPoint(40, 30);
        viewer.move(off);
        QTRY_COMPARE(viewer.frameGeometry().topLeft(), off); // the user's place is kept
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        if (fromSettings) {
            // Set up before the trigger below, because the dialog is answered while that call is
            // still running.
            auto settings = AnswerNextModal([](QDialog* d) {
                KeyToFocus(Qt::Key_F1, Qt::NoModifier, d);
                d->reject();
            });
            Form1->Settings2->trigger();
            QVERIFY(*settings == Form4);
        } else {
            KeyToFocus(Qt::Key_F1, Qt::NoModifier, Form1);
        }
        // Polled, since a window manager may apply the move some time after F1 has been handled.
        QTRY_VERIFY2(available.contains(viewer.frameGeometry()),
                     qPrintable(QStringLiteral("help at %1,%2")
                                    .arg(viewer.frameGeometry().x())
                                    .arg(viewer.frameGeometry().y())));
        QCOMPARE(viewer.size(), size); // it fitted there, so it is only moved
        viewer.hide();
    }

    // The real viewer, from the main window's Help button and from the Settings dialog's.
    void opensOnTheScreen_data() {
        QTest::addColumn<bool>("fromSettings");
        QTest::newRow("main window") << false;
        QTest::newRow("Settings dialog") << true;
    }
    void opensOnTheScreen() {
        QFETCH(bool, fromSettings);
        // The checks below assume that the help has only the main window's screen to go to.
        if (QGuiApplication::screens().size() > 1) {
            QSKIP("several screens: opensOnAScreenWithRoom");
        }
        Windows windows;
        HelpViewer& viewer = HelpViewer::Instance();
        viewer.hide();
        if (fromSettings) {
            auto settings = AnswerNextModal([](QDialog* d) {
                QTest::mouseClick(Form4->BitBtn3, Qt::LeftButton);
                // The dialog is closed straight after the click, so the help has to stay up
                // without it.
                d->reject();
            });
            Form1->Settings2->trigger();
            QVERIFY(*settings == Form4);
        } else {
            QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton);
        }
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        const QRect available = Form1->screen()->availableGeometry();
        const QRect main = Form1->frameGeometry();
        const QRect help = viewer.frameGeometry();
        const QString where = QStringLiteral("help at %1,%2 %3x%4 on a screen of %5x%6")
                                  .arg(help.x())
                                  .arg(help.y())
                                  .arg(help.width())
                                  .arg(help.height())
                                  .arg(available.width())
                                  .arg(available.height());
        QVERIFY2(available.contains(help), qPrintable(where));
        // This is the height without the frame. Together with the check above, it means the slot
        // needs a screen with more than 520 pixels available wherever the window has a title bar.
        QCOMPARE(viewer.height(), 520);
        // QRect::right() is the last pixel inside, hence the + 1 on both edges. With the designed
        // frame on a screen 1024 wide: 1023 + 1 - (629 + 1 + 24) = 370.
        const int room = available.right() + 1 - (main.right() + 1 + HelpGap);
        if (room >= HelpMinWidth) {
            QCOMPARE(help.topLeft(), QPoint(main.right() + 1 + HelpGap, main.top()));
            // 460 is the width without borders, and the difference between frame and viewer adds
            // them. The whole frame, not just its contents, must fit into the room.
            QCOMPARE(help.width(), std::min(room, 460 + help.width() - viewer.width()));
        } else {
            // Keeps a wide screen from passing through this branch, which would hide a main window
            // that opened too far right.
            QVERIFY2(available.width() < 1000, qPrintable(where));
            // Either the help found a place clear of the main window, or it lies over it, flush
            // with the screen's right edge.
            QVERIFY(!help.intersects(main) || help.right() == available.right());
        }
        viewer.hide();
    }

    // With a second screen beside a small first one, the help goes to the second, whole,
    // rather than over the main window.
    void opensOnAScreenWithRoom() {
        // The counterpart of the skip in opensOnTheScreen: a run does the real work in one of the
        // two.
        if (QGuiApplication::screens().size() < 2) {
            QSKIP("one screen");
        }
        Windows windows;
        HelpViewer& viewer = HelpViewer::Instance();
        viewer.hide();
        QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        const QRect help = viewer.frameGeometry();
        QVERIFY(!help.intersects(Form1->frameGeometry()));
        // A help narrowed to squeeze in beside the main window would fail here.
        QCOMPARE(viewer.size(), QSize(460, 520));
        const QScreen* other = QGuiApplication::screenAt(help.center());
        // screenAt() gives null for a point on no screen. QVERIFY leaves the slot on failure, so
        // the next line never dereferences null.
        QVERIFY(other != nullptr && other != Form1->screen());
        QVERIFY(other->availableGeometry().contains(help));
        viewer.hide();
    }
};

} // namespace gridora::test

// Supplies main() with a QApplication. The .moc include after it is needed because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_MAIN(gridora::test::HelpPlaceTest)
#include "help_place_test.moc"
