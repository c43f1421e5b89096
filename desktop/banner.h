// The banner strip at the top of the main window. The window talks to it only through
// ServiceShow and ServiceClose, whose results it never uses; the component can be swapped
// (tests record the calls instead).
#pragma once

#include <cstdint>

namespace gridora {

class BannerComponent {
  public:
    virtual ~BannerComponent() = default;
    virtual std::int32_t Show(std::int32_t a1, std::int32_t a2, std::int32_t a3,
                              std::int32_t window, std::int32_t left, std::int32_t top,
                              std::int32_t width, std::int32_t height, std::int32_t a9,
                              std::int32_t a10, std::int32_t a11) = 0;
    virtual std::int32_t Close(std::int32_t a1, std::int32_t a2, std::int32_t a3) = 0;
};

/// Replaces the component behind ServiceShow and ServiceClose; nullptr restores our strip.
void SetBannerComponent(BannerComponent* component);

/// Shows the banner in the rectangle (left, top, width, height) of the window's client area.
std::int32_t ServiceShow(std::int32_t a1, std::int32_t a2, std::int32_t a3, std::int32_t window,
                         std::int32_t left, std::int32_t top, std::int32_t width,
                         std::int32_t height, std::int32_t a9, std::int32_t a10, std::int32_t a11);

/// Takes the banner down.
std::int32_t ServiceClose(std::int32_t a1, std::int32_t a2, std::int32_t a3);

} // namespace gridora
