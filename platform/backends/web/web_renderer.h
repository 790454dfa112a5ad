#pragma once
// The web renderer: draws a frame of draw commands on the page's canvas through web_glue.js.
// The browser decodes the SVG art itself and the page keeps rasters of it at the sizes it is
// drawn at; texts are laid out here and drawn by the page with the bundled font.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/backends/web/web_text.h"
#include "platform/render/renderer.h"

namespace eng {

class WebRenderer : public Renderer {
  public:
    WebRenderer();
    ~WebRenderer() override;

    // Fits the canvas's pixels to its size on the page (a turned phone, a resized window).
    void FitCanvas();
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void Draw(const std::vector<DrawCommand>& commands) override;
    Stats GetStats() const override;

    // The page's picture id by file, found by the drawn command's view without a copy.
    struct FileHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using PictureIds = std::unordered_map<std::string, int, FileHash, std::equal_to<>>;

  private:
    int width_ = 1;
    int height_ = 1;
    PictureIds pictures_;
    WebTextCache texts_;
};

}  // namespace eng
