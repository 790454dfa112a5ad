#include "platform/render/pixel_runs.h"

#include <algorithm>
#include <cstring>

namespace eng {
namespace {

enum class Kind : uint8_t { Clear, Opaque, Mixed };

struct Piece {
    int start;
    int end;
    Kind kind;
};

constexpr uint32_t kAlpha = 0xFF000000u;
constexpr int kPrefetchRows = 4;

Kind KindOf(uint32_t pixel) {
    uint32_t a = pixel & kAlpha;
    return a == 0 ? Kind::Clear : a == kAlpha ? Kind::Opaque : Kind::Mixed;
}

// The end of the stretch from x whose alpha is all `alpha` (0 or kAlpha): four pixels a step
// through the long clear backgrounds and opaque insides, then one by one.
int EndOfStretch(const uint32_t* row, int x, int width, uint32_t alpha) {
    constexpr uint64_t kTwo = 0xFF000000FF000000ull;
    const uint64_t want = alpha ? kTwo : 0;
    for (; x + 4 <= width; x += 4) {
        uint64_t a, b;
        std::memcpy(&a, row + x, sizeof a);
        std::memcpy(&b, row + x + 2, sizeof b);
        if (((a & kTwo) ^ want) | ((b & kTwo) ^ want)) break;
    }
    while (x < width && (row[x] & kAlpha) == alpha) ++x;
    return x;
}

// Neighbouring pieces of one kind become one.
void Merge(std::vector<Piece>& pieces) {
    size_t out = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (out > 0 && pieces[out - 1].kind == pieces[i].kind)
            pieces[out - 1].end = pieces[i].end;
        else
            pieces[out++] = pieces[i];
    }
    pieces.resize(out);
}

}  // namespace

PixelRuns PixelRuns::Of(const uint32_t* pixels, int width, int height, int pitch) {
    PixelRuns r;
    r.Remake(pixels, width, height, pitch);
    r.runs_.shrink_to_fit();
    return r;
}

void PixelRuns::Remake(const uint32_t* pixels, int width, int height, int pitch) {
    PixelRuns& r = *this;
    r.runs_.clear();
    r.rowStart_.clear();
    r.rowStart_.reserve(size_t(std::max(height, 0)) + 1);
    r.rowStart_.push_back(0);
    // Room for as many runs as a row can have (drawn pieces are kShortest apart at least, and
    // each may be an opaque stretch between two blended ones), so that the runs of another text
    // of this size fit in it.
    r.runs_.reserve(size_t(std::max(height, 0)) * size_t(3 * (std::max(width, 0) / kShortest) + 3));
    // Kept from one call to the next: remaking the runs of a text that changed allocates
    // nothing once they have been as long.
    thread_local std::vector<Piece> pieces;
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = pixels + size_t(y) * pitch;
        pieces.clear();
        for (int x = 0; x < width;) {
            Kind k = KindOf(row[x]);
            int start = x;
            if (k == Kind::Mixed)
                while (++x < width && KindOf(row[x]) == Kind::Mixed) {
                }
            else
                x = EndOfStretch(row, x, width, k == Kind::Opaque ? kAlpha : 0);
            pieces.push_back({start, x, k});
        }
        // Short opaque stretches are blended, which gives the same pixels; then short clear
        // gaps between two drawn pieces are blended through as well.
        for (Piece& p : pieces)
            if (p.kind == Kind::Opaque && p.end - p.start < kShortest) p.kind = Kind::Mixed;
        Merge(pieces);
        for (size_t i = 1; i + 1 < pieces.size(); ++i)
            if (pieces[i].kind == Kind::Clear && pieces[i].end - pieces[i].start < kShortest)
                pieces[i].kind = Kind::Mixed;
        Merge(pieces);
        for (const Piece& p : pieces)
            if (p.kind != Kind::Clear)
                r.runs_.push_back({p.start, p.end - p.start, p.kind == Kind::Opaque});
        r.rowStart_.push_back(static_cast<uint32_t>(r.runs_.size()));
    }
}

void BlendPicture(const PixelTarget& dst, const PixelSource& src, int x, int y,
                  const PixelRect& clip, uint32_t tint, BlendPath path) {
    int x0 = std::max({x, clip.x, 0});
    int y0 = std::max({y, clip.y, 0});
    int x1 = std::min({x + src.width, clip.x + clip.w, dst.width});
    int y1 = std::min({y + src.height, clip.y + clip.h, dst.height});
    if (x0 >= x1 || y0 >= y1) return;
    // In the source's columns.
    int from = x0 - x, to = x1 - x;
    bool copyOpaque = tint == 0xFFFFFFFFu;
    bool useRuns = src.runs && src.runs->height() == src.height;
    for (int ty = y0; ty < y1; ++ty) {
        uint32_t* out = dst.pixels + size_t(ty) * dst.pitch + x;
        const uint32_t* in = src.pixels + size_t(ty - y) * src.pitch;
        // The target's rows are a whole pitch apart and pictures lie anywhere on it: ask for the
        // row a few below now, so that it has come from memory by the time it is blended.
        if (ty + kPrefetchRows < y1) {
            const uint32_t* ahead = out + size_t(kPrefetchRows) * dst.pitch;
            for (int px = from; px < to; px += 16) __builtin_prefetch(ahead + px, 1);
            __builtin_prefetch(ahead + to - 1, 1);
        }
        if (!useRuns) {
            BlendRow(path, out + from, in + from, to - from, tint);
            continue;
        }
        for (const PixelRuns::Run& run : src.runs->Row(ty - y)) {
            if (run.start >= to) break;
            int a = std::max(run.start, from), b = std::min(run.start + run.length, to);
            if (a >= b) continue;
            if (run.opaque && copyOpaque)
                std::memcpy(out + a, in + a, size_t(b - a) * sizeof(uint32_t));
            else
                BlendRow(path, out + a, in + a, b - a, tint);
        }
    }
}

}  // namespace eng
