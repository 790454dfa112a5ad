/*
 * Works out which parts of a command's clip the opaque rectangles of later commands leave
 * uncovered. Start empties the covers; Add must then come in ascending index order, since Visible
 * finds the later ones by binary search. Visible cuts the clip by one cover after another,
 * swapping two kept vectors, and its result is overwritten by the next call.
 */
#include "platform/render/occlusion.h"

#include <algorithm>

namespace eng {
namespace {

constexpr size_t kMostPieces = 16;

}  // namespace

void Subtract(const PixelRect& a, const PixelRect& b, std::vector<PixelRect>& out) {
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x0 >= x1 || y0 >= y1) {
        if (a.w > 0 && a.h > 0) out.push_back(a);
        return;
    }
    // The bands take a's full width and the sides only rows y0 to y1, so no two pieces overlap.
    if (y0 > a.y) out.push_back({a.x, a.y, a.w, y0 - a.y});
    if (y1 < a.y + a.h) out.push_back({a.x, y1, a.w, a.y + a.h - y1});
    if (x0 > a.x) out.push_back({a.x, y0, x0 - a.x, y1 - y0});
    if (x1 < a.x + a.w) out.push_back({x1, y0, a.x + a.w - x1, y1 - y0});
}

void Occlusion::Start() {
    covers_.clear();
}

void Occlusion::Add(size_t index, const PixelRect& r) {
    if (r.w > 0 && r.h > 0) covers_.push_back({index, r});
}

const std::vector<PixelRect>& Occlusion::Visible(size_t index, const PixelRect& clip) {
    pieces_.clear();
    pieces_.push_back(clip);
    // The covers are in command order: those after this command are at the end.
    auto first = std::upper_bound(covers_.begin(), covers_.end(), index,
                                  [](size_t i, const Cover& c) { return i < c.index; });
    for (auto it = first; it != covers_.end() && !pieces_.empty(); ++it) {
        next_.clear();
        for (const PixelRect& p : pieces_) Subtract(p, it->rect, next_);
        // Leaves before the swap, so pieces_ still holds the whole result of the covers before
        // this one.
        if (next_.size() > kMostPieces) break;
        pieces_.swap(next_);
    }
    return pieces_;
}

}  // namespace eng
