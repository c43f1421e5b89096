// The board and button pictures as ready pixels, made from assets/ at build time.
#pragma once

#include <cstdint>
#include <span>

namespace gridora {

struct PrerenderedPicture {
    const char* name; // the picture's file name without ".xpm" and "@2x"
    int ratio;        // 1, or 2 for the double-size rendering
    int width;
    int height;
    const std::uint32_t* pixels; // premultiplied ARGB, row by row
};

/// Every pre-rendered picture, each name at each ratio.
std::span<const PrerenderedPicture> PrerenderedPictures();

} // namespace gridora
