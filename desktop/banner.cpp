// Our own banner: a static strip with the program's name and icon, painted into the
// rectangle it is given. It loads nothing and uses no network.
#include "banner.h"

#include "fonts.h"
#include "mirror.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace gridora {

namespace {

class BannerStrip : public QWidget {
  public:
    explicit BannerStrip(QWidget* parent) : QWidget(parent) {
        setObjectName("BannerStrip");
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRect r = rect().adjusted(2, 2, -2, -2);
        QLinearGradient fill(r.topLeft(), r.bottomLeft());
        fill.setColorAt(0, QColor(0xF4, 0xF4, 0xEC));
        fill.setColorAt(1, QColor(0xD8, 0xDC, 0xC8));
        p.fillRect(r, fill);
        p.setPen(QColor(0x00, 0x80, 0x80));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        // Drawn for left to right; a right-to-left window shows it mirrored, and the painter
        // then takes AlignLeft as the right side.
        const auto shown = [this, &r](const QRect& designed) {
            return Mirrored(layoutDirection(), designed, r);
        };
        const QPixmap icon = windowIcon().pixmap(32, 32);
        p.drawPixmap(shown(QRect(r.left() + 12, r.center().y() - 16, 32, 32)).topLeft(), icon);
        // The information panel's face: already loaded, so the strip adds nothing to start-up.
        p.setFont(LayoutFont("Tahoma", 13, true, true));
        p.drawText(shown(r.adjusted(56, 0, 0, 0)), Qt::AlignVCenter | Qt::AlignLeft,
                   QStringLiteral("Gridora"));
        p.setPen(QColor(0x80, 0x00, 0x80));
        p.drawText(shown(r.adjusted(0, 0, -12, 0)), Qt::AlignVCenter | Qt::AlignRight,
                   //: The banner's slogan: the game's common name
                   QCoreApplication::translate("BannerStrip", "noughts and crosses"));
    }
};

class StripBanner : public BannerComponent {
  public:
    std::int32_t Show(std::int32_t, std::int32_t, std::int32_t, std::int32_t window,
                      std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
                      std::int32_t, std::int32_t, std::int32_t) override {
        QWidget* host = QWidget::find(static_cast<WId>(static_cast<std::uint32_t>(window)));
        if (host == nullptr || width <= 0 || height <= 0) {
            return 0;
        }
        if (auto* main = qobject_cast<QMainWindow*>(host); main && main->centralWidget()) {
            host = main->centralWidget();
        }
        delete strip_;
        strip_ = new BannerStrip(host);
        strip_->setWindowIcon(host->window()->windowIcon());
        strip_->setGeometry(
            Mirrored(host->layoutDirection(), QRect(left, top, width, height), host->rect()));
        strip_->lower();
        strip_->show();
        return 1;
    }
    std::int32_t Close(std::int32_t, std::int32_t, std::int32_t) override {
        delete strip_;
        return 1;
    }

  private:
    QPointer<BannerStrip> strip_;
};

StripBanner& OwnBanner() {
    static StripBanner banner;
    return banner;
}

BannerComponent* current = nullptr;

BannerComponent& Component() {
    return current != nullptr ? *current : OwnBanner();
}

} // namespace

void SetBannerComponent(BannerComponent* component) {
    current = component;
}

std::int32_t ServiceShow(std::int32_t a1, std::int32_t a2, std::int32_t a3, std::int32_t window,
                         std::int32_t left, std::int32_t top, std::int32_t width,
                         std::int32_t height, std::int32_t a9, std::int32_t a10, std::int32_t a11) {
    return Component().Show(a1, a2, a3, window, left, top, width, height, a9, a10, a11);
}

std::int32_t ServiceClose(std::int32_t a1, std::int32_t a2, std::int32_t a3) {
    return Component().Close(a1, a2, a3);
}

} // namespace gridora
