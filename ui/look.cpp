// The windows' fixed colours (navy, green and purple texts on the button face, the banner) are
// part of the game and only read well on the light face they were chosen for, so the whole
// palette is pinned: a desktop theme, dark or light, changes none of it.
#include "look.h"

#include "fonts.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionButton>

namespace gridora {

namespace {
struct RoleColours {
    QPalette::ColorRole role;
    QRgb normal; // the active and inactive groups
    QRgb disabled;
};

// clang-format off
constexpr RoleColours Classic[] = {
    {QPalette::WindowText,      0xff000000, 0xffbebebe},
    {QPalette::Button,          0xffefefef, 0xffefefef},
    {QPalette::Light,           0xffffffff, 0xffffffff},
    {QPalette::Midlight,        0xffcacaca, 0xffcacaca},
    {QPalette::Dark,            0xff9f9f9f, 0xffbebebe},
    {QPalette::Mid,             0xffb8b8b8, 0xffb8b8b8},
    {QPalette::Text,            0xff000000, 0xffbebebe},
    {QPalette::BrightText,      0xffffffff, 0xffffffff},
    {QPalette::ButtonText,      0xff000000, 0xffbebebe},
    {QPalette::Base,            0xffffffff, 0xffefefef},
    {QPalette::Window,          0xffefefef, 0xffefefef},
    {QPalette::Shadow,          0xff767676, 0xffb1b1b1},
    {QPalette::Highlight,       0xff308cc6, 0xff919191},
    {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
    {QPalette::Link,            0xff0000ff, 0xff0000ff},
    {QPalette::LinkVisited,     0xffff00ff, 0xffff00ff},
    {QPalette::AlternateBase,   0xfff7f7f7, 0xfff7f7f7},
    {QPalette::NoRole,          0xff000000, 0xff000000},
    {QPalette::ToolTipBase,     0xffffffdc, 0xffffffdc},
    {QPalette::ToolTipText,     0xff000000, 0xff000000},
    {QPalette::PlaceholderText, 0x80000000, 0x80000000},
};
// clang-format on

// The toolkit aligns a right-to-left caption against the far border of a button with an icon,
// where the focus frame runs through it: here the caption stands beside the icon, the
// mirror of a left-to-right button.
class ClassicStyle : public QProxyStyle {
  public:
    ClassicStyle() : QProxyStyle(QStringLiteral("Windows")) {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (element != CE_PushButtonLabel || button == nullptr ||
            button->direction != Qt::RightToLeft || button->icon.isNull() ||
            button->text.isEmpty() || (button->features & QStyleOptionButton::HasMenu)) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        const bool enabled = (button->state & State_Enabled) != 0;
        const QIcon::Mode mode = !enabled                                ? QIcon::Disabled
                                 : (button->state & State_HasFocus) != 0 ? QIcon::Active
                                                                         : QIcon::Normal;
        const QPixmap pixmap =
            button->icon.pixmap(button->iconSize, painter->device()->devicePixelRatio(), mode,
                                (button->state & State_On) != 0 ? QIcon::On : QIcon::Off);
        const QSize iconSize = pixmap.deviceIndependentSize().toSize();
        int flags = Qt::AlignVCenter | Qt::TextShowMnemonic;
        if (styleHint(SH_UnderlineShortcut, button, widget) == 0) {
            flags |= Qt::TextHideMnemonic;
        }
        constexpr int Spacing = 4; // the gap QPushButton leaves for it between icon and text
        const QRect& r = button->rect;
        const int textWidth = button->fontMetrics.boundingRect(r, flags, button->text).width();
        const int labelWidth = iconSize.width() + Spacing + textWidth;
        // Icon and caption centred together, the icon on the right.
        QRect icon(r.right() + 1 - (r.width() - labelWidth) / 2 - iconSize.width(),
                   r.y() + (r.height() - iconSize.height()) / 2, iconSize.width(),
                   iconSize.height());
        QRect text(r.left(), r.top(), icon.left() - Spacing / 2 - r.left(), r.height());
        if ((button->state & (State_On | State_Sunken)) != 0) {
            const QPoint shift(pixelMetric(PM_ButtonShiftHorizontal, option, widget),
                               pixelMetric(PM_ButtonShiftVertical, option, widget));
            icon.translate(shift);
            text.translate(shift);
        }
        painter->drawPixmap(icon, pixmap);
        drawItemText(painter, text, flags | Qt::AlignRight | Qt::AlignAbsolute, button->palette,
                     enabled, button->text, QPalette::ButtonText);
    }
};
} // namespace

QPalette ClassicPalette() {
    QPalette palette;
    for (const RoleColours& c : Classic) {
        const QColor normal = QColor::fromRgba(c.normal);
        palette.setColor(QPalette::Active, c.role, normal);
        palette.setColor(QPalette::Inactive, c.role, normal);
        palette.setColor(QPalette::Disabled, c.role, QColor::fromRgba(c.disabled));
    }
    return palette;
}

void ApplyClassicLook() {
    // The application owns its style, and deletes it when it ends or takes another.
    auto* style = new ClassicStyle;
    style->setParent(qApp);
    QApplication::setStyle(style);
    QApplication::setPalette(ClassicPalette());
    RegisterLayoutFonts();
}

} // namespace gridora
