#pragma once
// Pictures for the SDL renderer, cached by resource path. A picture drawn at a size other than
// its own is rasterised again at that size (an SVG is drawn anew, a PNG smoothly resampled) and
// kept while it is drawn, so the frame copies pixels one to one: sharper than stretching, and
// several times faster for the software renderer. A picture whose size changes from one frame
// to the next (a tween, a press) is stretched from its own texture until it holds still; copies
// not drawn for a while are dropped.
//
// With a decode pool, the frame first tells the cache every baked picture it is about to draw
// (Prefetch): what drawing would decode or copy is made on the pool's workers meanwhile, and
// the drawing waits for one picture at a time, only when it reaches it. The workers make the
// same pixels the frame would, and every job is taken back before the frame ends, so what a
// frame shows and what the cache holds after it do not depend on the timing.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/backends/sdl/decode_pool.h"
#include "platform/render/pixel_runs.h"

namespace eng {

// The SVG text with its root drawn at width x height pixels: its width and height replaced, a
// viewBox kept (or made from the old size) and the drawing stretched to fill. Nothing when the
// text has no <svg> tag or no size to start from.
std::optional<std::string> SvgAtSize(std::string_view svg, int width, int height);

class SdlPictureCache {
  public:
    // `pool`: where baked pictures are decoded ahead of their drawing; nullptr for none.
    explicit SdlPictureCache(SDL_Renderer* renderer, int keepFrames = 120,
                             DecodePool* pool = nullptr);
    ~SdlPictureCache();
    SdlPictureCache(const SdlPictureCache&) = delete;
    SdlPictureCache& operator=(const SdlPictureCache&) = delete;

    struct Picture {
        // nullptr: could not be read (width 0), drawn as nothing; or, for a baked picture on a
        // software target, not made yet (OwnTexture makes it).
        SDL_Texture* texture = nullptr;
        // For a software target, the copies at a drawn size are plain ARGB8888 pixels that the
        // renderer blends itself (and they have no texture).
        SDL_Surface* pixels = nullptr;
        PixelRuns runs;  // of `pixels`
        int width = 0;
        int height = 0;
    };
    // Copies at drawn sizes as pixels (every size, the picture's own too) instead of textures.
    // Switching drops the copies made for the other kind.
    void SetSoftwareCopies(bool on);
    // The picture at its own size (loaded on first use; a failure writes one line and leaves
    // width 0).
    const Picture& Own(std::string_view path, std::string_view file);
    // Its texture, made now if it was not yet; nullptr when it cannot be read.
    SDL_Texture* OwnTexture(std::string_view path, std::string_view file);
    // The picture for drawing at width x height pixels: its own texture stretched, or a copy
    // rasterised at that size. With software copies, `rgbTint` (0xRRGGBB) is worked into the
    // copy's pixels, so that a picture that is always tinted alike (the scenery's warm light)
    // is copied, not blended, where it is opaque; the caller then tints by alpha alone.
    const Picture& ForSize(std::string_view path, std::string_view file, int width, int height,
                           uint32_t rgbTint = 0xFFFFFF);
    // The frame is about to draw this picture at width x height (ForSize's arguments); the
    // sprite's own size stands in until the picture is loaded. For a baked picture, the decoding
    // and the copy that drawing it would make are started on the pool.
    void Prefetch(std::string_view path, std::string_view file, int spriteWidth, int spriteHeight,
                  int width, int height, uint32_t rgbTint = 0xFFFFFF);
    // The own size of a picture loaded, or being loaded with a size known; false otherwise.
    bool KnownSize(std::string_view path, int& width, int& height) const;
    void EndFrame();

    size_t OwnCount() const;
    size_t OwnBytes() const;
    size_t SizedBytes() const;

  private:
    struct StringHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    struct Entry {
        Picture own;
        bool isSvg = false;
        bool isBaked = false;  // tools/bake's pixels, at its own size and at listed sizes
        // A baked picture's pixels, decoded and not yet handed on to a texture or a copy.
        SDL_Surface* ownPixels = nullptr;
        int64_t lastFrame = -2;  // the last frame it was drawn in, at any size
        bool fresh = true;       // not drawn in the frame before this one
    };
    struct Sized {
        Picture picture;
        int64_t lastFrame = 0;
    };
    // A picture at a drawn size; entries stay where they are while the cache lives.
    struct SizeKey {
        const Entry* entry = nullptr;
        int width = 0;
        int height = 0;
        uint32_t rgbTint = 0xFFFFFF;
        bool operator==(const SizeKey&) const = default;
    };
    struct SizeKeyHash {
        size_t operator()(const SizeKey& k) const {
            return std::hash<const void*>{}(k.entry) ^
                   (size_t(uint32_t(k.width)) * 0x9E3779B1u + size_t(uint32_t(k.height))) ^
                   size_t(k.rgbTint) << 20;
        }
    };
    // What a worker made of a baked picture: its own pixels (nullptr once they became the copy,
    // as in the frame's own path) and size (0 when unreadable), and a copy at a drawn size.
    struct Made {
        SDL_Surface* own = nullptr;
        int width = 0;
        int height = 0;
        bool copyWanted = false;
        SDL_Surface* copy = nullptr;
        PixelRuns runs;
    };
    struct PendingEntry {
        std::string file;
        int width = 0;  // of its copy
        int height = 0;
        uint32_t rgbTint = 0xFFFFFF;
        DecodePool::Job<Made> made;
    };
    struct PendingCopy {
        std::string path;
        int width = 0;
        int height = 0;
        uint32_t rgbTint = 0xFFFFFF;
        DecodePool::Job<Made> made;
    };
    Entry& EntryFor(std::string_view path, std::string_view file);
    Entry& Adopt(std::string_view path, PendingEntry& pending);
    Picture AdoptCopy(Made& made);
    // Waits for every job and keeps what they made (or frees it, with `keep` false).
    void TakeAllPending(bool keep);
    Picture Rasterise(Entry& e, std::string_view path, std::string_view file, int width, int height,
                      uint32_t rgbTint);

    void Free(Picture& p);

    SDL_Renderer* renderer_;
    DecodePool* pool_;
    bool softwareCopies_ = false;
    int keepFrames_;
    int64_t frame_ = 0;
    std::unordered_map<std::string, Entry, StringHash, std::equal_to<>> entries_;
    std::unordered_map<SizeKey, Sized, SizeKeyHash> sized_;
    // Sizes asked for without a copy, and the frame they were asked for in.
    std::unordered_map<SizeKey, int64_t, SizeKeyHash> seen_;
    // Jobs on the pool: pictures not loaded yet (with their first copy), and further copies.
    std::unordered_map<std::string, PendingEntry, StringHash, std::equal_to<>> pendingEntries_;
    std::vector<PendingCopy> pendingCopies_;
};

}  // namespace eng
