#pragma once
// Texts for the web renderer: laid out here with the page's own measure of the bundled font, and
// drawn once per layout into a canvas of the page, kept by the text cache (text_cache.h).
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/render/canvas_fit.h"
#include "platform/render/draw_list.h"
#include "platform/render/text_cache.h"
#include "platform/render/text_layout.h"

namespace eng {

class WebTextCache {
  public:
    explicit WebTextCache(int keepFrames = 300, size_t keepBytes = 16u << 20)
        : cache_(keepFrames, keepBytes) {}
    ~WebTextCache();
    WebTextCache(const WebTextCache&) = delete;
    WebTextCache& operator=(const WebTextCache&) = delete;

    struct Block {
        int id = -1;  // the page's canvas; -1: nothing to draw
        int width = 0;
        int height = 0;
    };
    // The text of `c` laid out in a box of `box` pixels; the block is the text's own extent.
    const Block& Get(const DrawCommand& c, const PixelRect& box, float pixelsPerUnit);
    void EndFrame();
    size_t Count() const { return cache_.Count(); }
    size_t Bytes() const { return cache_.Bytes(); }

  private:
    // The page's measure of the bundled font in one weight, remembering widths for one layout.
    class PageMeasure : public RememberingMeasure {
      public:
        void Use(bool bold) {
            bold_ = bold;
            Forget();
        }
        int MeasureWidth(std::string_view utf8, int px) override;
        int LineSkip(int px) override { return LineHeight(px); }
        int LineHeight(int px) override;
        void Metrics(int px, int* ascentDescent);

      private:
        bool bold_ = false;
        std::string scratch_;
    };

    Block Make(const DrawCommand& c, const PixelRect& box, float pixelsPerUnit);
    static void Free(Block& b);

    TextCache<Block> cache_;
    // Kept from one text to the next, so that a text that changes allocates nothing here.
    PageMeasure measure_;
    TextLines laid_;
    std::string joined_;
};

}  // namespace eng
