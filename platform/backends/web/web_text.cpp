#include "platform/backends/web/web_text.h"

#include <algorithm>
#include <cmath>

#include "platform/backends/web/web_glue.h"
#include "platform/render/text_layout.h"

namespace eng {
namespace {

uint8_t Byte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// 0 left, 1 centre, 2 right.
int HorizontalOf(TextAlign a) {
    switch (a) {
        case TextAlign::TopLeft:
        case TextAlign::Left:
        case TextAlign::BottomLeft:
            return 0;
        case TextAlign::TopRight:
        case TextAlign::Right:
        case TextAlign::BottomRight:
            return 2;
        default:
            return 1;
    }
}

// Each width asks the page, so widths are remembered for one layout, which measures the same
// lines again as it shrinks and cuts.
class PageMeasure : public TextMeasure {
  public:
    explicit PageMeasure(bool bold) : bold_(bold) {}
    int Width(std::string_view utf8, int px) override {
        if (utf8.empty()) return 0;
        scratch_.assign(utf8);
        scratch_ += '\0';
        scratch_ += std::to_string(px);
        if (auto it = widths_.find(scratch_); it != widths_.end()) return it->second;
        int w = gatolar_web_text_width(bold_, px, scratch_.c_str());  // stops at the '\0'
        widths_.emplace(scratch_, w);
        return w;
    }
    int LineSkip(int px) override { return LineHeight(px); }
    int LineHeight(int px) override {
        int m[2];
        Metrics(px, m);
        return m[0] + m[1];
    }
    void Metrics(int px, int* m) { gatolar_web_font_metrics(bold_, px, m); }

  private:
    bool bold_;
    std::string scratch_;
    std::unordered_map<std::string, int> widths_;
};

}  // namespace

WebTextCache::~WebTextCache() {
    while (!used_.empty()) Drop(std::prev(used_.end()));
}

void WebTextCache::Drop(std::list<Entry>::iterator it) {
    if (it->block.id >= 0) gatolar_web_text_free(it->block.id);
    bytes_ -= size_t(it->block.width) * it->block.height * 4;
    index_.erase(it->key);
    used_.erase(it);
}

const WebTextCache::Block& WebTextCache::Get(const DrawCommand& c, const PixelRect& box,
                                             float pixelsPerUnit) {
    // Everything that changes the block's pixels; the tint's alpha does not.
    key_.assign(c.text);
    key_ += '\0';
    key_ += std::to_string(c.bold) + '/' + std::to_string(c.fontSize) + '/' +
            std::to_string(c.minFontSize) + '/' +
            std::to_string(std::lround(pixelsPerUnit * 1000)) + '/' +
            std::to_string(Byte(c.color.r)) + ',' + std::to_string(Byte(c.color.g)) + ',' +
            std::to_string(Byte(c.color.b)) + '/' + std::to_string(box.w) + 'x' +
            std::to_string(box.h) + '/' + std::to_string(c.wrap) + std::to_string(c.shrinkToFit) +
            std::to_string(HorizontalOf(c.alignment));
    auto found = index_.find(key_);
    if (found != index_.end()) {
        used_.splice(used_.begin(), used_, found->second);
    } else {
        Entry e{key_, Make(c, box, pixelsPerUnit)};
        bytes_ += size_t(e.block.width) * e.block.height * 4;
        used_.push_front(std::move(e));
        index_.emplace(used_.front().key, used_.begin());
    }
    Block& b = used_.front().block;
    b.lastFrame = frame_;
    return b;
}

WebTextCache::Block WebTextCache::Make(const DrawCommand& c, const PixelRect& box,
                                       float pixelsPerUnit) {
    Block block;
    PageMeasure measure(c.bold);
    TextBox tb;
    tb.width = static_cast<float>(box.w);
    tb.height = static_cast<float>(box.h);
    tb.fontSize = c.fontSize;
    tb.minFontSize = c.minFontSize;
    tb.pixelsPerUnit = pixelsPerUnit;
    tb.wrap = c.wrap;
    tb.shrinkToFit = c.shrinkToFit;
    TextLines laid = LayoutText(c.text, tb, measure);
    int width = 0;
    std::string joined;
    for (size_t i = 0; i < laid.lines.size(); ++i) {
        width = std::max(width, measure.Width(laid.lines[i], laid.pixelSize));
        if (i > 0) joined += '\n';
        joined += laid.lines[i];
    }
    int height = laid.BlockHeight();
    if (width <= 0 || height <= 0) return block;
    int m[2];
    measure.Metrics(laid.pixelSize, m);
    block.id = gatolar_web_text_make(c.bold, laid.pixelSize, laid.lineSkip, m[0], Byte(c.color.r),
                                     Byte(c.color.g), Byte(c.color.b), width, height,
                                     HorizontalOf(c.alignment), joined.c_str());
    block.width = width;
    block.height = height;
    return block;
}

void WebTextCache::EndFrame() {
    ++frame_;
    // A text that changes in every frame (a counter running up) would otherwise keep a canvas
    // for each of its values until keepFrames had gone by.
    while (!used_.empty()) {
        auto oldest = std::prev(used_.end());
        int64_t idle = frame_ - oldest->block.lastFrame;
        if (idle > keepFrames_ || (idle > 1 && bytes_ > keepBytes_))
            Drop(oldest);
        else
            break;
    }
}

}  // namespace eng
