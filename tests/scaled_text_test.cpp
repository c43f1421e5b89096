// Texts at the screen's scale (CTest runs this at 100, 125, 150 and 200 %): above 100 % every
// text is drawn by a scalable face, so the glyphs grow with the scale instead of a small bitmap
// spread over the larger spacing, and no text leaves its control.
#include "gui_support.h"
#include "look.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>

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

QString Shown(QString text) {
    return text.remove(QLatin1Char('&'));
}

// The width a control needs for its text, and the text's height; an empty size when the
// control shows no text.
QSize Needed(const QWidget& w) {
    const QFontMetrics fm = w.fontMetrics();
    if (const auto* b = qobject_cast<const QAbstractButton*>(&w)) {
        if (b->text().isEmpty()) {
            return {};
        }
        int width = fm.horizontalAdvance(Shown(b->text()));
        if (!b->icon().isNull()) {
            width += b->iconSize().width() + 4;
        }
        if (qobject_cast<const QRadioButton*>(b) != nullptr) {
            width += b->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, b) +
                     b->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, b);
        }
        return {width, fm.height()};
    }
    if (const auto* l = qobject_cast<const QLabel*>(&w); l != nullptr && !l->text().isEmpty()) {
        return {fm.horizontalAdvance(l->text()), fm.height()};
    }
    if (const auto* g = qobject_cast<const QGroupBox*>(&w); g != nullptr && !g->title().isEmpty()) {
        return {fm.horizontalAdvance(Shown(g->title())) + 8, fm.height()};
    }
    return {};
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
        int checked = 0;
        QStringList overflowing;
        for (QWidget* w : top->findChildren<QWidget*>()) {
            const QSize needed = Needed(*w);
            if (w->window() != top || needed.isEmpty()) {
                continue; // the dialogs are the main window's children
            }
            ++checked;
            if (needed.width() > w->width() || needed.height() > w->height()) {
                overflowing << QStringLiteral("%1 needs %2x%3, has %4x%5")
                                   .arg(w->objectName())
                                   .arg(needed.width())
                                   .arg(needed.height())
                                   .arg(w->width())
                                   .arg(w->height());
            }
        }
        QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing.join(QStringLiteral("; "))));
        QVERIFY(checked >= 10);
    }

  private:
    qreal ratio_ = 1.0;
};

} // namespace gridora::test

QTEST_MAIN(gridora::test::ScaledTextTest)
#include "scaled_text_test.moc"
