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
    // Blocks as pixels instead of textures; switching drops the blocks made for the other kind.
    void SetSoftwareCopies(bool on);
    // The text of `c` laid out in a box of `box` pixels; the texture is the text's own extent.
    const Block& Get(const DrawCommand& c, const PixelRect& box, float pixelsPerUnit);
    // Drops what was not drawn lately; once per frame.
    void EndFrame();

    size_t Count() const { return used_.size(); }
    size_t Bytes() const { return bytes_; }

    // Everything that changes the pixels of a text's block (the tint's alpha does not). The
    // strings are views: of the drawn component while looking up, of the entry's own copies in
    // the index, so that finding a text allocates nothing.
    struct Key {
        std::string_view text;
        std::string_view font;
        bool bold = false;
        bool wrap = true;
        bool shrinkToFit = false;
        uint8_t horizontal = 1;
        int fontSize = 0;
        int minFontSize = 0;
        long pixelsPerMille = 0;
        uint32_t rgb = 0;
        int width = 0;
        int height = 0;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };

  private:
    Block Make(const DrawCommand& c, const PixelRect& box, float pixelsPerUnit);
    struct Entry {
        std::string text;
        std::string font;
        Key key;  // its views point at the two strings above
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
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
    size_t bytes_ = 0;
};

}  // namespace eng
