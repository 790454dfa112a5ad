#include "platform/render/fill.h"

#include <algorithm>
#include <cmath>
#include <cstring>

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

// Four pixels at a time in the compiler's portable vectors: SSE2 on a PC, NEON on a phone, SIMD
// on the web when it is built with it, plain words where there is none. Loads and stores go
// through memcpy, since rows start anywhere.
typedef uint32_t Words __attribute__((vector_size(16)));
typedef uint8_t Bytes __attribute__((vector_size(16)));
typedef uint16_t Lanes __attribute__((vector_size(32)));

void StoreRow(uint32_t* row, int count, uint32_t argb) {
    const Words v = {argb, argb, argb, argb};
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        std::memcpy(row + i, &v, sizeof v);
        std::memcpy(row + i + 4, &v, sizeof v);
    }
    for (; i + 4 <= count; i += 4) std::memcpy(row + i, &v, sizeof v);
    for (; i < count; ++i) row[i] = argb;
}

// Over() for a row, four pixels at a time with the same sums in 16-bit lanes, so the pixels are
// those of the one-by-one loop.
void OverRow(uint32_t* row, int count, uint32_t share, uint32_t inv) {
    const Words shareWords = {share, share, share, share};
    Bytes shares;
    std::memcpy(&shares, &shareWords, sizeof shares);
    const Lanes invs = Lanes{} + uint16_t(inv);
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        Bytes px;
        std::memcpy(&px, row + i, sizeof px);
        Lanes x = __builtin_convertvector(px, Lanes) * invs;
        x = (x + 1 + (x >> 8)) >> 8;
        Bytes out = __builtin_convertvector(x, Bytes) + shares;
        std::memcpy(row + i, &out, sizeof out);
    }
    for (; i < count; ++i) row[i] = Over(row[i], share, inv);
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
            StoreRow(dst.pixels + size_t(y) * dst.pitch + r.x, r.w, argb);
        return;
    }
    uint32_t share = Share(argb, a), inv = 255 - a;
    for (int y = r.y; y < r.y + r.h; ++y)
        OverRow(dst.pixels + size_t(y) * dst.pitch + r.x, r.w, share, inv);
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
    spans_.resize(size_t(radius_));
    for (int y = 0; y < radius_; ++y) {
        const uint8_t* row = &cover_[size_t(y) * radius_];
        Span& s = spans_[size_t(y)];
        int lo = 0, hi = radius_;
        while (lo < hi && row[lo] == 0) ++lo;
        while (hi > lo && row[hi - 1] == 0) --hi;
        int full0 = lo;
        while (full0 < hi && row[full0] != 255) ++full0;
        int full1 = full0;
        while (full1 < hi && row[full1] == 255) ++full1;
        // One stretch of full cover at most, as a quarter disc or ring has; else none.
        bool one = std::none_of(row + full1, row + hi, [](uint8_t c) { return c == 255; });
        s = {int16_t(lo), int16_t(one ? full0 : hi), int16_t(one ? full1 : hi), int16_t(hi)};
    }
}

void FillCorner(const PixelTarget& dst, const CornerMask& mask, int x, int y, bool flipX,
                bool flipY, const PixelRect& clip, uint32_t argb) {
    int n = mask.radius();
    PixelRect r = Clipped(dst, {x, y, n, n}, clip);
    uint32_t alpha = argb >> 24;
    if (r.w <= 0 || r.h <= 0 || alpha == 0) return;
    const uint32_t share = Share(argb, alpha), inv = 255 - alpha;
    for (int ty = r.y; ty < r.y + r.h; ++ty) {
        int my = flipY ? n - 1 - (ty - y) : ty - y;
        uint32_t* row = dst.pixels + size_t(ty) * dst.pitch;
        CornerMask::Span span = mask.SpanOf(my);
        // In the target's columns: the covered pixels, and among them the fully covered ones.
        int lo = x + span.lo, full0 = x + span.full0, full1 = x + span.full1, hi = x + span.hi;
        if (flipX) {
            lo = x + n - span.hi;
            full0 = x + n - span.full1;
            full1 = x + n - span.full0;
            hi = x + n - span.lo;
        }
        auto edge = [&](int from, int to) {
            for (int tx = std::max(from, r.x); tx < std::min(to, r.x + r.w); ++tx) {
                int mx = flipX ? n - 1 - (tx - x) : tx - x;
                uint32_t a = Div255Down(mask.At(mx, my) * alpha);
                if (a == 0) continue;
                row[tx] = a == 255 ? argb : Over(row[tx], Share(argb, a), 255 - a);
            }
        };
        edge(lo, full0);
        int f0 = std::max(full0, r.x), f1 = std::min(full1, r.x + r.w);
        // Full cover gives the colour's own alpha: Div255Down(255 * alpha) is alpha.
        if (f0 < f1) {
            if (alpha == 255)
                StoreRow(row + f0, f1 - f0, argb);
            else
                OverRow(row + f0, f1 - f0, share, inv);
        }
        edge(full1, hi);
    }
}

}  // namespace eng
