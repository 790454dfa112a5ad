#include "platform/render/fill.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// x / 255 cut to a whole number, for x up to 255 * 255.
inline uint32_t Div255Down(uint32_t x) {
    return (x + 1 + (x >> 8)) >> 8;
}

// The colour's share of a pixel it covers with alpha `a`, per channel (alpha itself in the top
// byte), ready to add to what is left of the pixel below.
inline uint32_t Share(uint32_t rgb, uint32_t a) {
    return a << 24 | Div255Down(((rgb >> 16) & 0xFF) * a) << 16 |
           Div255Down(((rgb >> 8) & 0xFF) * a) << 8 | Div255Down((rgb & 0xFF) * a);
}

// Two channels at a time, in 16-bit lanes of one word: Div255Down of each lane of x.
inline uint32_t Div255DownPair(uint32_t x) {
    return ((x + 0x00010001u + ((x >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

// What is left of pixel d under a colour of alpha 255 - inv, plus the colour's share. No lane
// overflows: each channel's sum is at most alpha + inv, 255.
inline uint32_t Over(uint32_t d, uint32_t share, uint32_t inv) {
    uint32_t rb = Div255DownPair((d & 0x00FF00FFu) * inv);
    uint32_t ag = Div255DownPair(((d >> 8) & 0x00FF00FFu) * inv);
    return share + (rb | ag << 8);
}

PixelRect Clipped(const PixelTarget& dst, const PixelRect& r, const PixelRect& clip) {
    int x0 = std::max({r.x, clip.x, 0});
    int y0 = std::max({r.y, clip.y, 0});
    int x1 = std::min({r.x + r.w, clip.x + clip.w, dst.width});
    int y1 = std::min({r.y + r.h, clip.y + clip.h, dst.height});
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

void FillRect(const PixelTarget& dst, const PixelRect& rect, const PixelRect& clip, uint32_t argb) {
    PixelRect r = Clipped(dst, rect, clip);
    uint32_t a = argb >> 24;
    if (r.w <= 0 || r.h <= 0 || a == 0) return;
    if (a == 255) {
        for (int y = r.y; y < r.y + r.h; ++y)
            std::fill_n(dst.pixels + size_t(y) * dst.pitch + r.x, r.w, argb);
        return;
    }
    uint32_t share = Share(argb, a), inv = 255 - a;
    for (int y = r.y; y < r.y + r.h; ++y) {
        uint32_t* row = dst.pixels + size_t(y) * dst.pitch + r.x;
        for (int i = 0; i < r.w; ++i) row[i] = Over(row[i], share, inv);
    }
}

CornerMask::CornerMask(int radius, int thickness) : radius_(std::max(radius, 0)) {
    cover_.resize(size_t(radius_) * radius_);
    float outer = static_cast<float>(radius_);
    float inner = thickness > 0 ? std::max(0.0f, outer - thickness) : -1.0f;
    for (int y = 0; y < radius_; ++y) {
        for (int x = 0; x < radius_; ++x) {
            float dx = outer - (x + 0.5f), dy = outer - (y + 0.5f);
            float d = std::sqrt(dx * dx + dy * dy);
            float cover = std::clamp(outer - d + 0.5f, 0.0f, 1.0f);
            if (inner >= 0) cover *= std::clamp(d - inner + 0.5f, 0.0f, 1.0f);
            cover_[size_t(y) * radius_ + x] = static_cast<uint8_t>(std::lround(cover * 255));
        }
    }
}

void FillCorner(const PixelTarget& dst, const CornerMask& mask, int x, int y, bool flipX,
                bool flipY, const PixelRect& clip, uint32_t argb) {
    int n = mask.radius();
    PixelRect r = Clipped(dst, {x, y, n, n}, clip);
    uint32_t alpha = argb >> 24;
    if (r.w <= 0 || r.h <= 0 || alpha == 0) return;
    for (int ty = r.y; ty < r.y + r.h; ++ty) {
        int my = flipY ? n - 1 - (ty - y) : ty - y;
        uint32_t* row = dst.pixels + size_t(ty) * dst.pitch;
        for (int tx = r.x; tx < r.x + r.w; ++tx) {
            int mx = flipX ? n - 1 - (tx - x) : tx - x;
            uint32_t a = Div255Down(mask.At(mx, my) * alpha);
            if (a == 0) continue;
            row[tx] = a == 255 ? argb : Over(row[tx], Share(argb, a), 255 - a);
        }
    }
}

}  // namespace eng
