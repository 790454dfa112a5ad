#include "platform/render/blend.h"

#if defined(__x86_64__) || defined(__i386__)
#define GATOLAR_BLEND_X86 1
#include <immintrin.h>
#endif

namespace eng {
namespace {

// x / 255 rounded, exact for x up to 255 * 255. The wide paths compute the same in 16-bit lanes.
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

void BlendScalar(uint32_t* dst, const uint32_t* src, int count, uint32_t tint) {
    bool tinted = tint != 0xFFFFFFFFu;
    for (int i = 0; i < count; ++i) dst[i] = BlendPixel(dst[i], src[i], tint, tinted);
}

#if GATOLAR_BLEND_X86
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

inline __m128i Blend4Sse2(__m128i s, __m128i d, __m128i tint16, bool tinted) {
    const __m128i zero = _mm_setzero_si128();
    __m128i lo = Blend2(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), tint16, tinted);
    __m128i hi = Blend2(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), tint16, tinted);
    return _mm_packus_epi16(lo, hi);
}

// Four pixels at a time. A pixel's result depends only on its own source and destination, so
// the last four, worked out before the loop from the destination as it was, can be stored over
// the loop's results at the end: a ragged tail costs one vector, not a scalar loop.
void BlendSse2(uint32_t* dst, const uint32_t* src, int count, uint32_t tint) {
    if (count < 4) return BlendScalar(dst, src, count, tint);
    bool tinted = tint != 0xFFFFFFFFu;
    const __m128i zero = _mm_setzero_si128();
    const __m128i tint16 = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(tint)), zero);
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    auto* lastAt = reinterpret_cast<__m128i*>(dst + count - 4);
    __m128i last = Blend4Sse2(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + count - 4)),
                              _mm_loadu_si128(lastAt), tint16, tinted);
    for (int i = 0; i + 4 <= count; i += 4) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        __m128i alphas = _mm_and_si128(s, alphaMask);
        // Clear pixels leave the destination as it is; opaque ones replace it when untinted.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alphas, zero)) == 0xFFFF) continue;
        if (!tinted && _mm_movemask_epi8(_mm_cmpeq_epi32(alphas, alphaMask)) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), s);
            continue;
        }
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), Blend4Sse2(s, d, tint16, tinted));
    }
    _mm_storeu_si128(lastAt, last);
}

// The same as Blend2 for four pixels in 256 bits (two in each 128-bit lane).
__attribute__((target("avx2"))) inline __m256i Div255x16(__m256i x) {
    __m256i t = _mm256_add_epi16(x, _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
}

__attribute__((target("avx2"))) inline __m256i Blend4(__m256i s, __m256i d, __m256i tint16,
                                                      bool tinted) {
    if (tinted) s = Div255x16(_mm256_mullo_epi16(s, tint16));
    __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, 0xFF), 0xFF);
    const __m256i alphaLane =
        _mm256_set_epi16(255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0);
    const __m256i colourLanes =
        _mm256_set_epi16(0, -1, -1, -1, 0, -1, -1, -1, 0, -1, -1, -1, 0, -1, -1, -1);
    s = _mm256_or_si256(_mm256_and_si256(s, colourLanes), alphaLane);
    __m256i inv = _mm256_sub_epi16(_mm256_set1_epi16(255), a);
    return Div255x16(_mm256_add_epi16(_mm256_mullo_epi16(s, a), _mm256_mullo_epi16(d, inv)));
}

// Eight pixels. The unpacks work within each 128-bit lane and the pack undoes them the same
// way, so the pixels come back in their order.
__attribute__((target("avx2"))) inline __m256i Blend8(__m256i s, __m256i d, __m256i tint16,
                                                      bool tinted) {
    const __m256i zero = _mm256_setzero_si256();
    __m256i lo =
        Blend4(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero), tint16, tinted);
    __m256i hi =
        Blend4(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero), tint16, tinted);
    return _mm256_packus_epi16(lo, hi);
}

// Eight pixels at a time, the tail as in BlendSse2. A row shorter than eight (the soft edge of a
// figure) is read with masked loads, which never touch the pixels left out, and written back
// pixel by pixel: a masked store is slow on many processors.
__attribute__((target("avx2"))) void BlendAvx2(uint32_t* dst, const uint32_t* src, int count,
                                               uint32_t tint) {
    bool tinted = tint != 0xFFFFFFFFu;
    const __m256i zero = _mm256_setzero_si256();
    const __m256i tint16 = _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(tint)), zero);
    if (count < 8) {
        const __m256i mask =
            _mm256_cmpgt_epi32(_mm256_set1_epi32(count), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
        __m256i s = _mm256_maskload_epi32(reinterpret_cast<const int*>(src), mask);
        __m256i d = _mm256_maskload_epi32(reinterpret_cast<const int*>(dst), mask);
        alignas(32) uint32_t out[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(out), Blend8(s, d, tint16, tinted));
        for (int i = 0; i < count; ++i) dst[i] = out[i];
        return;
    }
    const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    auto* lastAt = reinterpret_cast<__m256i*>(dst + count - 8);
    __m256i last = Blend8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + count - 8)),
                          _mm256_loadu_si256(lastAt), tint16, tinted);
    for (int i = 0; i + 8 <= count; i += 8) {
        __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        if (_mm256_testz_si256(s, alphaMask)) continue;
        __m256i alphas = _mm256_and_si256(s, alphaMask);
        if (!tinted && _mm256_movemask_epi8(_mm256_cmpeq_epi32(alphas, alphaMask)) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), s);
            continue;
        }
        __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), Blend8(s, d, tint16, tinted));
    }
    _mm256_storeu_si256(lastAt, last);
}
#endif

BlendPath Detect() {
#if GATOLAR_BLEND_X86
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2")) return BlendPath::Avx2;
    if (__builtin_cpu_supports("sse2")) return BlendPath::Sse2;
#endif
    return BlendPath::Scalar;
}

}  // namespace

BlendPath WidestBlendPath() {
    static const BlendPath widest = Detect();
    return widest;
}

bool BlendPathRuns(BlendPath path) {
    return static_cast<int>(path) <= static_cast<int>(WidestBlendPath());
}

void BlendRow(uint32_t* dst, const uint32_t* src, int count, uint32_t tint) {
    BlendRow(WidestBlendPath(), dst, src, count, tint);
}

void BlendRow(BlendPath path, uint32_t* dst, const uint32_t* src, int count, uint32_t tint) {
    if (count <= 0) return;
    if (!BlendPathRuns(path)) path = WidestBlendPath();
    switch (path) {
#if GATOLAR_BLEND_X86
        case BlendPath::Avx2:
            return BlendAvx2(dst, src, count, tint);
        case BlendPath::Sse2:
            return BlendSse2(dst, src, count, tint);
#endif
        default:
            return BlendScalar(dst, src, count, tint);
    }
}

}  // namespace eng
