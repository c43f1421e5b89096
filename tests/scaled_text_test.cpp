// Texts at the screen's scale (CTest runs this at 100, 125, 150 and 200 %): above 100 % every
// text is drawn by a scalable face, so the glyphs grow with the scale instead of a small bitmap
// spread over the larger spacing, and no text leaves its control.
#include "gui_support.h"
#include "look.h"
#include "text_fit.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QMenuBar>
#include <QPainter>

namespace gridora::test {

namespace {
// The height and width of the ink of text drawn in font on a picture of the given ratio,
// in device pixels.
QSize InkSize(const QFont& font, const QString& text, qreal ratio) {
    const QSize logical(400, 60);
    QImage image(logical * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QPoint(10, 40), text);
    }
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 160) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink.size();
}
} // namespace

class ScaledTextTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        ApplyClassicLook();
        ratio_ = qApp->devicePixelRatio();
        qInfo("device pixel ratio %g", ratio_);
    }

    void textsUseScalableFaces_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::newRow("menu bar") << "Form1"
                                  << "MainMenu1";
        QTest::newRow("Help button") << "Form1"
                                     << "BitBtn1";
        QTest::newRow("New game button") << "Form1"
                                         << "BitBtn2";
        QTest::newRow("Settings: Player 1") << "Form4"
                                            << "Player1";
        QTest::newRow("Settings: Name") << "Form4"
                                        << "Label1";
        QTest::newRow("Settings: Crosses") << "Form4"
                                           << "RadioButton8";
        QTest::newRow("Settings: Level") << "Form4"
                                         << "Level";
        QTest::newRow("Settings: OK") << "Form4"
                                      << "BitBtn1";
    }
    void textsUseScalableFaces() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        Windows windows;
        QWidget* top = window == "Form1" ? static_cast<QWidget*>(Form1) : Form4;
        auto* w = top->findChild<QWidget*>(control);
        QVERIFY(w != nullptr);
        const QFontInfo info(w->font());
        const bool scalable = QFontDatabase::isSmoothlyScalable(info.family(), info.styleName());
        const QString sample = QStringLiteral("New Settings");
        const QSize ink = InkSize(w->font(), sample, ratio_);
        const QSize inkAt1 = InkSize(w->font(), sample, 1.0);
        qInfo("%s: %s %s, ink %dx%d, at 100 %% %dx%d", qPrintable(control),
              qPrintable(info.family()), scalable ? "scalable" : "bitmap", ink.width(),
              ink.height(), inkAt1.width(), inkAt1.height());
        if (ratio_ == 1.0) {
            return; // the faces of a plain desktop, bitmaps included, as they always were
        }
        QVERIFY2(scalable, qPrintable(info.family()));
        // Letter-spaced bitmaps keep their 100 % height at any scale.
        QVERIFY(ink.height() >= 0.85 * ratio_ * inkAt1.height());
        QVERIFY(ink.height() <= 1.15 * ratio_ * inkAt1.height() + 1);
        QVERIFY(ink.width() >= 0.85 * ratio_ * inkAt1.width());
        QVERIFY(ink.width() <= 1.15 * ratio_ * inkAt1.width() + 1);
    }

    void textsFitTheirControls_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("main window") << "Form1";
        QTest::newRow("Settings") << "Form4";
    }
    void textsFitTheirControls() {
        QFETCH(QString, window);
        Windows windows;
        QWidget* top = window == "Form1" ? static_cast<QWidget*>(Form1) : Form4;
        top->show(); // a radio group lays its items out when it is shown
        QVERIFY(QTest::qWaitForWindowExposed(top));
        const TextFit fit = MeasureTexts(top);
        QVERIFY2(fit.overflows.isEmpty(), qPrintable(fit.overflows.join(QStringLiteral("; "))));
        QVERIFY(fit.measured >= 10);
    }

  private:
    qreal ratio_ = 1.0;
};

} // namespace gridora::test

QTEST_MAIN(gridora::test::ScaledTextTest)
#include "scaled_text_test.moc"
