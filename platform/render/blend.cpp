#include "platform/render/blend.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace eng {
namespace {

// x / 255 rounded, exact for x up to 255 * 255.
inline uint32_t Div255(uint32_t x) {
    return (x + 128 + ((x + 128) >> 8)) >> 8;
}

inline uint32_t BlendPixel(uint32_t d, uint32_t s, uint32_t tint, bool tinted) {
    uint32_t a = s >> 24, r = (s >> 16) & 0xFF, g = (s >> 8) & 0xFF, b = s & 0xFF;
    if (tinted) {
        a = Div255(a * (tint >> 24));
        r = Div255(r * ((tint >> 16) & 0xFF));
        g = Div255(g * ((tint >> 8) & 0xFF));
        b = Div255(b * (tint & 0xFF));
    }
    if (a == 0) return d;
    uint32_t inv = 255 - a;
    uint32_t oa = Div255(255 * a + (d >> 24) * inv);
    uint32_t orr = Div255(r * a + ((d >> 16) & 0xFF) * inv);
    uint32_t og = Div255(g * a + ((d >> 8) & 0xFF) * inv);
    uint32_t ob = Div255(b * a + (d & 0xFF) * inv);
    return (oa << 24) | (orr << 16) | (og << 8) | ob;
}

#if defined(__SSE2__)
inline __m128i Div255x8(__m128i x) {
    __m128i t = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// Two pixels widened to 16 bits a channel.
inline __m128i Blend2(__m128i s, __m128i d, __m128i tint16, bool tinted) {
    if (tinted) s = Div255x8(_mm_mullo_epi16(s, tint16));
    // The alpha of each pixel in all four of its lanes; the source's own alpha lane becomes 255
    // so that the result's alpha is "over" as well.
    __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
    const __m128i alphaLane = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i colourLanes = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    s = _mm_or_si128(_mm_and_si128(s, colourLanes), alphaLane);
    __m128i inv = _mm_sub_epi16(_mm_set1_epi16(255), a);
    return Div255x8(_mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, inv)));
}
#endif

}  // namespace

void BlendRow(uint32_t* dst, const uint32_t* src, int count, uint32_t tint) {
    bool tinted = tint != 0xFFFFFFFFu;
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i tint16 = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(tint)), zero);
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    for (; i + 4 <= count; i += 4) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        __m128i alphas = _mm_and_si128(s, alphaMask);
        // Clear pixels leave the destination as it is; opaque ones replace it when untinted.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alphas, zero)) == 0xFFFF) continue;
        if (!tinted && _mm_movemask_epi8(_mm_cmpeq_epi32(alphas, alphaMask)) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), s);
            continue;
        }
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        __m128i lo = Blend2(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), tint16, tinted);
        __m128i hi = Blend2(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), tint16, tinted);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < count; ++i) dst[i] = BlendPixel(dst[i], src[i], tint, tinted);
}

}  // namespace eng
