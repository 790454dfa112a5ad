#pragma once
// Texts for the web renderer: laid out here with the page's own measure of the bundled font, and
// drawn once per layout into a canvas of the page, cached by everything that changes its pixels
// and dropped when not drawn for a while.
#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/render/canvas_fit.h"
#include "platform/render/draw_list.h"

namespace eng {

class WebTextCache {
  public:
    explicit WebTextCache(int keepFrames = 300, size_t keepBytes = 16u << 20)
        : keepFrames_(keepFrames), keepBytes_(keepBytes) {}
    ~WebTextCache();
    WebTextCache(const WebTextCache&) = delete;
    WebTextCache& operator=(const WebTextCache&) = delete;

    struct Block {
        int id = -1;  // the page's canvas; -1: nothing to draw
        int width = 0;
        int height = 0;
        int64_t lastFrame = 0;
    };
    // The text of `c` laid out in a box of `box` pixels; the block is the text's own extent.
    const Block& Get(const DrawCommand& c, const PixelRect& box, float pixelsPerUnit);
    void EndFrame();
    size_t Count() const { return used_.size(); }
    size_t Bytes() const { return bytes_; }

  private:
    struct Entry {
        std::string key;
        Block block;
    };
    Block Make(const DrawCommand& c, const PixelRect& box, float pixelsPerUnit);
    void Drop(std::list<Entry>::iterator it);

    int keepFrames_;
    size_t keepBytes_;
    int64_t frame_ = 0;
    size_t bytes_ = 0;
    std::list<Entry> used_;  // most lately drawn first
    std::unordered_map<std::string_view, std::list<Entry>::iterator> index_;
    std::string key_;
};

}  // namespace eng
