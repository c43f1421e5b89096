#include "layout.h"

#include <QLabel>

namespace gridora {

void ApplyLayout(QWidget& window, std::span<const ControlPlace> places) {
    for (const ControlPlace& p : places) {
        auto* w = window.findChild<QWidget*>(QString::fromLatin1(p.name));
        Q_ASSERT_X(w, "ApplyLayout", p.name);
        if (w == nullptr) {
            continue;
        }
        if (p.width == 0) {
            w->move(p.left, p.top);
            w->adjustSize();
        } else {
            w->setGeometry(p.left, p.top, p.width, p.height);
        }
    }
}

void SetTextColour(QWidget& widget, const QColor& colour) {
    QPalette pal = widget.palette();
    pal.setColor(QPalette::WindowText, colour);
    pal.setColor(QPalette::ButtonText, colour);
    pal.setColor(QPalette::Text, colour);
    widget.setPalette(pal);
}

} // namespace gridora
