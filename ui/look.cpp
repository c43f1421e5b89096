// The windows' fixed colours (navy, green and purple texts on the button face, the banner) are
// part of the game and only read well on the light face they were chosen for, so the whole
// palette is pinned: a desktop theme, dark or light, changes none of it.
#include "look.h"

#include "fonts.h"

#include <QApplication>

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
    QApplication::setStyle(QStringLiteral("Windows"));
    QApplication::setPalette(ClassicPalette());
    RegisterLayoutFonts();
}

} // namespace gridora
