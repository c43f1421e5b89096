// The game's own accessible interfaces: where the toolkit's would read a control wrongly (or
// not at all), a small class answers for it, and a factory hands that class out.
#pragma once

#include <QAccessible>
#include <QObject>

namespace gridora {

/// Makes every Widget (or subclass) answer a screen reader through Accessible, constructed
/// from the Widget*; installed once per pair, however often called. Call it before anything
/// asks for such a widget's interface: the toolkit keeps the first one it made.
template <class Widget, class Accessible> void InstallAccessible() {
    static const bool installed = [] {
        QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
            auto* widget = dynamic_cast<Widget*>(object);
            return widget != nullptr ? new Accessible(widget) : nullptr;
        });
        return true;
    }();
    (void)installed;
}

} // namespace gridora
