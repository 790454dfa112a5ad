/*
 * Lays texts out in C++ with widths measured by the page, and has the page draw each layout once.
 * Get looks a text up by its key and calls Make only for a fresh slot; the cache hands blocks to
 * Free when it drops them, which releases the page's side.
 */
#include "platform/backends/web/web_text.h"

#include <algorithm>
#include <cmath>

#include "platform/backends/web/web_glue.h"
#include "platform/render/command_painter.h"
#include "platform/render/text_layout.h"

namespace eng {
int WebTextCache::PageMeasure::MeasureWidth(std::string_view utf8, int px) {
    // A view need not end in a null byte, which the page's C string needs; scratch_ keeps its
    // capacity between calls.
    scratch_.assign(utf8);
    return gatolar_web_text_width(bold_, px, scratch_.c_str());
}

int WebTextCache::PageMeasure::LineHeight(int px) {
    int m[2];
    Metrics(px, m);
    return m[0] + m[1];
}

void WebTextCache::PageMeasure::Metrics(int px, int* m) {
    gatolar_web_font_metrics(bold_, px, m);
}

WebTextCache::~WebTextCache() {
    cache_.Clear(Free);
}

void WebTextCache::Free(Block& b) {
    if (b.id >= 0) gatolar_web_text_free(b.id);
    // Back to id -1, so freeing the same block again does nothing.
    b = Block{};
}

const WebTextCache::Block& WebTextCache::Get(const DrawCommand& c, const PixelRect& box,
                                             float pixelsPerUnit) {
    auto found = cache_.Find(TextKey::Of(c, box, pixelsPerUnit));
    if (found.fresh) {
        found.block = Make(c, box, pixelsPerUnit);
        // Four bytes a pixel: a 100 by 20 block counts as 8000. The cast makes the product size_t
        // rather than int.
        cache_.AddBytes(found.slot, size_t(found.block.width) * found.block.height * 4);
    }
    return found.block;
}

WebTextCache::Block WebTextCache::Make(const DrawCommand& c, const PixelRect& box,
                                       float pixelsPerUnit) {
    Block block;
    PageMeasure& measure = measure_;
    // Has to precede the layout: it sets the weight and forgets widths measured for the previous
    // text.
    measure.Use(c.bold);
    TextLines& laid = laid_;
    LayoutText(c.text, TextBoxOf(c, box, pixelsPerUnit), measure, laid);
    int width = 0;
    std::string& joined = joined_;
    joined.clear();
    for (size_t i = 0; i < laid.lines.size(); ++i) {
        width = std::max(width, measure.Width(laid.lines[i], laid.pixelSize));
        if (i > 0) joined += '\n';
        joined += laid.lines[i];
    }
    int height = laid.BlockHeight();
    // The block keeps id -1, and Get stores it like any other.
    if (width <= 0 || height <= 0) return block;
    int m[2];
    measure.Metrics(laid.pixelSize, m);
    block.id = gatolar_web_text_make(
        c.bold, laid.pixelSize, laid.lineSkip, m[0], ColorByte(c.color.r), ColorByte(c.color.g),
        ColorByte(c.color.b), width, height, HorizontalOf(c.alignment), joined.c_str());
    block.width = width;
    block.height = height;
    return block;
}

void WebTextCache::EndFrame() {
    cache_.EndFrame(Free);
}

}  // namespace eng
