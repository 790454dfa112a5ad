#pragma once
// Texts for the SDL renderer: fonts by name and pixel size, and one texture (or, for a software
// target, one surface of pixels) per laid-out text, kept by the text cache (text_cache.h).
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/canvas_fit.h"
#include "platform/render/draw_list.h"
#include "platform/render/pixel_runs.h"
#include "platform/render/text_cache.h"
#include "platform/render/text_layout.h"

namespace eng {

class SdlFonts {
  public:
    explicit SdlFonts(std::vector<std::string> folders);
    ~SdlFonts();
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    // The font file for a name ("DejaVuSans") and weight; "" when none is found.
    const std::string& FileFor(std::string_view name, bool bold);
    TTF_Font* Open(const std::string& file, int pixelSize);

  private:
    std::vector<std::string> folders_;
    std::map<std::string, std::string, std::less<>> files_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    bool ttfStarted_ = false;
};

class SdlTextCache {
  public:
    SdlTextCache(SDL_Renderer* renderer, std::vector<std::string> fontFolders, int keepFrames,
                 size_t keepBytes);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    struct Block {
        SDL_Texture* texture = nullptr;  // nullptr: nothing to draw (unless `pixels`)
        // For a software target, plain ARGB8888 pixels that the renderer blends itself.
        SDL_Surface* pixels = nullptr;
        PixelRuns runs;  // of `pixels`, once it has been drawn in two frames
        int width = 0;
        int height = 0;
    };
    // Blocks as pixels instead of textures; switching drops the blocks made for the other kind.
    void SetSoftwareCopies(bool on);
    // The text of `c` laid out in a box of `box` pixels; the texture is the text's own extent.
    const Block& Get(const DrawCommand& c, const PixelRect& box, float pixelsPerUnit);
    // Drops what was not drawn lately; once per frame.
    void EndFrame();

    size_t Count() const { return cache_.Count(); }
    size_t Bytes() const { return cache_.Bytes(); }

  private:
    Block Make(const DrawCommand& c, const PixelRect& box, float pixelsPerUnit);
    static void Free(Block& b);

    SDL_Renderer* renderer_;
    SdlFonts fonts_;
    bool softwareCopies_ = false;
    TextCache<Block> cache_;
};

}  // namespace eng
