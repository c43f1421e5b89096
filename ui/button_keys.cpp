#include "button_keys.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QShortcutEvent>
#include <QTimer>
#include <chrono>

namespace gridora {

namespace {
// As long as the toolkit's animated click holds a button down.
constexpr std::chrono::milliseconds PressedLook{100};

// One filter for every such button; it keeps no state of its own.
class KeyPressFilter : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::Shortcut) {
            return false;
        }
        // Not a button any more while it is being destroyed.
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (button == nullptr) {
            return false;
        }
        if (e->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(e);
            // Enter with a modifier keeps what the toolkit does with it (in a dialog, the
            // button's own click; elsewhere nothing).
            if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
                (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
                return false;
            }
            if (!key->isAutoRepeat()) {
                button->click();
            }
            return true;
        }
        const auto* shortcut = static_cast<QShortcutEvent*>(e);
        // A held shortcut is one press too. The button's shortcut is known by its number,
        // which only its events tell; it is set anew with the button's text.
        button->setShortcutAutoRepeat(shortcut->shortcutId(), false);
        // An ambiguous mnemonic only moves the focus, which the toolkit does.
        if (shortcut->isAmbiguous()) {
            return false;
        }
        PressAtOnce(*button);
        return true;
    }
};

KeyPressFilter& Filter() {
    static KeyPressFilter* filter = new KeyPressFilter; // lives as long as the buttons may
    return *filter;
}
} // namespace

void ActOnKeyPress(QAbstractButton& button) {
    button.installEventFilter(&Filter());
}

void PressAtOnce(QAbstractButton& button) {
    if (!button.isEnabled()) {
        return;
    }
    const QPointer<QAbstractButton> guard(&button);
    button.click();
    // The action may have closed the window or removed the button.
    if (guard == nullptr || !guard->isVisible() || guard->isDown()) {
        return;
    }
    QAbstractButton* b = guard.data();
    b->setDown(true);
    // One timer a button, made at its first press, lets it up again.
    auto* up = b->findChild<QTimer*>(QStringLiteral("pressedLook"), Qt::FindDirectChildrenOnly);
    if (up == nullptr) {
        up = new QTimer(b);
        up->setObjectName(QStringLiteral("pressedLook"));
        up->setSingleShot(true);
        up->setInterval(PressedLook);
        QObject::connect(up, &QTimer::timeout, b, [b] {
            // A mouse press on the button meanwhile is its own: its release lets it up.
            if (!(b->underMouse() && (QGuiApplication::mouseButtons() & Qt::LeftButton))) {
                b->setDown(false);
            }
        });
    }
    up->start();
}

bool WithoutShortcutModifiers(const QKeyEvent& e) {
    return (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) ==
           Qt::NoModifier;
}

} // namespace gridora
