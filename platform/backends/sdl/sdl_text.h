#pragma once
// Texts for the SDL renderer: fonts by name and pixel size, and one texture per laid-out text,
// cached by (text, font, size, colour, box) and dropped when not drawn for a while, or sooner,
// oldest first, when what was not drawn in the last frame takes too much memory.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/canvas_fit.h"
#include "platform/render/draw_list.h"
#include "platform/render/pixel_runs.h"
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
        int64_t lastFrame = 0;
    };
    // Blocks as pixels instead of textures.
    void SetSoftwareCopies(bool on) { softwareCopies_ = on; }
    // The text of `c` laid out in a box of `box` pixels; the texture is the text's own extent.
    const Block& Get(const DrawCommand& c, const PixelRect& box, float pixelsPerUnit);
    // Drops what was not drawn lately; once per frame.
    void EndFrame();

    size_t Count() const { return used_.size(); }
    size_t Bytes() const { return bytes_; }

  private:
    Block Make(const DrawCommand& c, const PixelRect& box, float pixelsPerUnit);
    struct Entry {
        std::string key;
        Block block;
        size_t bytes = 0;
    };
    void Drop(std::list<Entry>::iterator it);

    SDL_Renderer* renderer_;
    SdlFonts fonts_;
    int keepFrames_;
    size_t keepBytes_;
    bool softwareCopies_ = false;
    int64_t frame_ = 0;
    // Most lately drawn first; the index's keys are views of the entries' own keys.
    std::list<Entry> used_;
    std::unordered_map<std::string_view, std::list<Entry>::iterator> index_;
    size_t bytes_ = 0;
    std::string key_;
};

}  // namespace eng
