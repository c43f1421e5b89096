#include "announcer.h"

#include "accessible_factory.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QWidget>
#include <utility>

namespace gridora {

namespace {
// A notification is read out when it comes into view: Orca says "notification" and its name,
// and keeps it in its history. Changing a name or a description of the focused control is
// not read on this desktop, and a change elsewhere is not read at all.
class Notifier : public QWidget {
  public:
    explicit Notifier(QWidget* parent) : QWidget(parent) {
        setObjectName("Notifier");
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 0, 0); // nothing to draw, nothing to cover
        parent->installEventFilter(this);
    }
    QString text;

  protected:
    // Shown again with its window, it would be read again: it goes out with the window.
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == parentWidget() && e->type() == QEvent::Hide) {
            hide();
        }
        return QWidget::eventFilter(watched, e);
    }
};

class NotifierAccessible : public QAccessibleWidget {
  public:
    explicit NotifierAccessible(Notifier* notifier)
        : QAccessibleWidget(notifier, QAccessible::Notification), notifier_(notifier) {}
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? notifier_->text : QString();
    }

  private:
    Notifier* notifier_;
};

Announcer& Replacement() {
    static Announcer announcer;
    return announcer;
}
} // namespace

bool AnnouncementsHeard() {
    return Replacement() ? true : QAccessible::isActive();
}

void SetAnnouncer(Announcer announcer) {
    Replacement() = std::move(announcer);
}

void Announce(QWidget& window, const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    if (const Announcer& replacement = Replacement()) {
        replacement(window, text);
        return;
    }
    if (!QAccessible::isActive()) {
        return;
    }
    auto* notifier = dynamic_cast<Notifier*>(
        window.findChild<QWidget*>(QStringLiteral("Notifier"), Qt::FindDirectChildrenOnly));
    if (notifier == nullptr) {
        InstallAccessible<Notifier, NotifierAccessible>();
        notifier = new Notifier(&window);
    }
    notifier->hide();
    notifier->text = text;
    notifier->show();
}

} // namespace gridora
