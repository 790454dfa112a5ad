#pragma once
// Texts for the SDL renderer: fonts by name and pixel size (font_raster.h), and one block of
// pixels per laid-out text (for a window's accelerated renderer, a texture made from them), kept
// by the text cache (text_cache.h). A text that changes takes the room of one dropped before:
// blocks' pixels come from a pool, and layout, measuring and drawing reuse what they had, so that
// a timer ticking allocates nothing.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backends/sdl/font_raster.h"
#include "platform/render/canvas_fit.h"
#include "platform/render/draw_list.h"
#include "platform/render/pixel_runs.h"
#include "platform/render/text_cache.h"
#include "platform/render/text_layout.h"

namespace eng {

class SdlFonts {
  public:
    explicit SdlFonts(std::vector<std::string> folders);

    // The font file for a name ("DejaVuSans") and weight; "" when none is found.
    const std::string& FileFor(std::string_view name, bool bold);
    FontRaster::Face* Open(const std::string& file, int pixelSize) {
        return raster_.Open(file, pixelSize);
    }
    FontRaster& raster() { return raster_; }

  private:
    std::vector<std::string> folders_;
    std::map<std::string, std::string, std::less<>> files_[2];  // by name, regular and bold
    FontRaster raster_;
};

class SdlTextCache {
  public:
    SdlTextCache(SDL_Renderer* renderer, std::vector<std::string> fontFolders, int keepFrames,
                 size_t keepBytes);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    // ARGB8888 pixels, the ink's colour with the glyphs' coverage as alpha, and their runs once
    // the text has been drawn in two frames.
    struct Pixels {
        std::vector<uint32_t> data;
        PixelRuns runs;
    };
    struct Block {
        SDL_Texture* texture = nullptr;  // a window's: nullptr unless made from `pixels`
        // For a software target, the pixels that the renderer blends itself; nullptr: nothing
        // to draw (unless `texture`).
        Pixels* pixels = nullptr;
        int width = 0;
        int height = 0;
    };
    // Blocks as pixels instead of textures; switching drops the blocks made for the other kind.
    void SetSoftwareCopies(bool on);
    // The text of `c` laid out in a box of `box` pixels; the block is the text's own extent.
    const Block& Get(const DrawCommand& c, const PixelRect& box, float pixelsPerUnit);
    // Drops what was not drawn lately; once per frame.
    void EndFrame();

    size_t Count() const { return cache_.Count(); }
    size_t Bytes() const { return cache_.Bytes(); }

  private:
    // Measures with the raster's faces of one font file, remembering widths for one layout.
    class Measure : public RememberingMeasure {
      public:
        explicit Measure(SdlFonts& fonts) : fonts_(fonts) {}
        void Use(const std::string& file) {
            file_ = &file;
            Forget();
        }
        int MeasureWidth(std::string_view utf8, int px) override;
        int LineSkip(int px) override;
        int LineHeight(int px) override;

      private:
        SdlFonts& fonts_;
        const std::string* file_ = nullptr;
    };

    void Make(Block& block, const DrawCommand& c, const PixelRect& box, float pixelsPerUnit);
    void Free(Block& b);
    Pixels* TakePixels(size_t count);

    SDL_Renderer* renderer_;
    SdlFonts fonts_;
    bool softwareCopies_ = false;
    TextCache<Block> cache_;
    Measure measure_;
    TextLines laid_;
    std::vector<FontRaster::Line> lines_;
    // Pixels of blocks dropped, to be taken again; and those of a window's texture being made.
    std::vector<std::unique_ptr<Pixels>> spare_;
};

}  // namespace eng
