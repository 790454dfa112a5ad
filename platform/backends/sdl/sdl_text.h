#pragma once
// Texts for the SDL renderer: fonts by name and pixel size, and one texture per laid-out text,
// cached by (text, font, size, colour, box) and dropped when not drawn for a while.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/canvas_fit.h"
#include "platform/render/draw_list.h"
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
    SdlTextCache(SDL_Renderer* renderer, std::vector<std::string> fontFolders, int keepFrames);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    struct Block {
        SDL_Texture* texture = nullptr;  // nullptr: nothing to draw
        int width = 0;
        int height = 0;
        int64_t lastFrame = 0;
    };
    // The text of `c` laid out in a box of `box` pixels; the texture is the text's own extent.
    const Block& Get(const DrawCommand& c, const PixelRect& box, float pixelsPerUnit);
    // Drops what was not drawn lately; once per frame.
    void EndFrame();

    size_t Count() const { return blocks_.size(); }
    size_t Bytes() const;

  private:
    Block Make(const DrawCommand& c, const PixelRect& box, float pixelsPerUnit);

    SDL_Renderer* renderer_;
    SdlFonts fonts_;
    int keepFrames_;
    int64_t frame_ = 0;
    std::unordered_map<std::string, Block> blocks_;
    std::string key_;
};

}  // namespace eng
