// On a screen of device pixel ratio 2 (QT_SCALE_FACTOR=2, set by CTest) the main window draws
// its pictures from their double-size renderings, not from the normal ones scaled up, and
// keeps its layout in logical pixels.
#include "gui_support.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace gridora {
namespace {

// Compares what the main window draws and where its controls sit at a scale of 2. The forms are
// built anew around each test row, with this do-nothing banner in place of the real component.
// Sizes of widgets are checked in logical pixels and those of grabbed pixmaps in device pixels,
// and the icons must match the double-size asset files pixel for pixel.
class NoBanner : public BannerComponent {
  public:
    std::int32_t Show(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                      std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                      std::int32_t) override {
        return 1;
    }
    std::int32_t Close(std::int32_t, std::int32_t, std::int32_t) override { return 1; }
};

// The picture file as the window should show it: its bottom-left colour transparent.
QImage Masked(const QString& path) {
    // With 32-bit pixels setPixel() takes a colour; in an indexed image it would take a palette
    // index.
    QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
    // Copied before the loop, which clears this very pixel too. Every pixel of the colour goes,
    // not only those connected to the corner.
    const QRgb background = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == background) {
                // The colour bits are cleared along with the alpha, because comparing two ARGB32
                // images counts them even where a pixel is transparent.
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
            }
        }
    }
    return image;
}

} // namespace

class HiDpiTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs before each row, not once. The stub is set before the forms are created and removed
    // only after they are destroyed, so it is there for their whole life.
    void init() {
        SetBannerComponent(&banner_);
        test::CreateForms();
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
    }

    void cleanup() {
        test::DestroyForms();
        SetBannerComponent(nullptr);
    }

    void drawsAtDoubleDensity() {
        // Fails at once if the test is started by hand without the scale factor.
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
        QCOMPARE(Form1->devicePixelRatio(), 2.0);
        QCOMPARE(Form1->pos(), QPoint(143, 141));
        QWidget* client = Form1->centralWidget();
        QCOMPARE(client->size(), QSize(487, 190));
        const QPixmap drawn = client->grab();
        // Twice the logical 487 x 190 above. A grab without the ratio would have that size itself.
        QCOMPARE(drawn.size(), QSize(974, 380));
        QCOMPARE(drawn.devicePixelRatio(), 2.0);
    }

    void picturesAreDoubleSize_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("mark"); // put on the board first; -1 for none
        QTest::addColumn<QString>("picture");
        QTest::newRow("cross") << "SpeedButton1" << int(Picture::Cross) << ":/assets/cross@2x.xpm";
        QTest::newRow("zero") << "SpeedButton5" << int(Picture::Zero) << ":/assets/zero@2x.xpm";
        QTest::newRow("red cross")
            << "SpeedButton9" << int(Picture::RedCross) << ":/assets/redcross@2x.xpm";
        QTest::newRow("red zero") << "SpeedButton3" << int(Picture::RedZero)
                                  << ":/assets/redzero@2x.xpm";
        QTest::newRow("new game") << "BitBtn2" << -1 << ":/assets/newgame@2x.xpm";
    }

    void picturesAreDoubleSize() {
        QFETCH(QString, button);
        QFETCH(int, mark);
        QFETCH(QString, picture);
        auto* b = Form1->findChild<QPushButton*>(button);
        QVERIFY(b != nullptr);
        // The New game button carries its own picture, so its row leaves the board alone.
        if (mark >= 0) {
            Form1->ShowPicture(b->property("Tag").toInt(), static_cast<Picture>(mark));
        }
        const QPixmap shown = b->icon().pixmap(b->iconSize(), b->devicePixelRatio());
        // QIcon does not enlarge a pixmap, so an icon holding only the normal size would come out
        // too small here.
        QCOMPARE(shown.size(), b->iconSize() * 2);
        QCOMPARE(shown.devicePixelRatio(), 2.0);
        // Catches a picture of the right size that was merely scaled up.
        QVERIFY(shown.toImage().convertToFormat(QImage::Format_ARGB32) == Masked(picture));
    }

    void layoutIsInLogicalPixels_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("place"); // in its parent
        QTest::newRow("SpeedButton1") << "SpeedButton1" << QRect(16, 16, 33, 33);
        QTest::newRow("SpeedButton9") << "SpeedButton9" << QRect(80, 80, 33, 33);
        QTest::newRow("GroupBox1") << "GroupBox1" << QRect(136, 64, 233, 97);
        QTest::newRow("GroupBox2") << "GroupBox2" << QRect(0, 64, 129, 121);
        QTest::newRow("BitBtn1") << "BitBtn1" << QRect(376, 72, 105, 25);
        QTest::newRow("BitBtn3") << "BitBtn3" << QRect(376, 136, 105, 25);
        QTest::newRow("Panel1") << "Panel1" << QRect(136, 176, 345, 2);
    }

    void layoutIsInLogicalPixels() {
        QFETCH(QString, control);
        QFETCH(QRect, place);
        auto* w = Form1->findChild<QWidget*>(control);
        QVERIFY(w != nullptr);
        // A layout wrongly given in device pixels would show SpeedButton1 at 32, 32 with a size of
        // 66 x 66.
        QCOMPARE(w->geometry(), place);
    }

  private:
    // Registered by address in init(), so it has to outlive the forms; as a member it lasts for
    // all rows.
    NoBanner banner_;
};

} // namespace gridora

// Qt reads the scale factor while the application object is being created, so it must be in the
// environment before main() starts.
QTEST_MAIN(gridora::HiDpiTest)
#include "hidpi_test.moc"
