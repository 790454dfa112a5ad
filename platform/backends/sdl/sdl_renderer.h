#pragma once
// The SDL2 renderer: pictures through SDL2_image (which rasterises the SVG art), texts drawn by
// FreeType and placed by HarfBuzz (font_raster.h), panels from cached corner pieces. It draws with
// any SDL_Renderer: a window's, or a software renderer on a surface (OffscreenRenderer), which
// needs no display at all. This header names SDL's types without including SDL, so tests,
// benchmarks and the driver can use it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/renderer.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace eng {

struct SdlRendererOptions {
    // Folders searched in order for "<font>.ttf" ("DejaVuSans", "DejaVuSans-Bold"); empty: the
    // bundled assets/Fonts, then the system's DejaVu folder.
    std::vector<std::string> fontFolders;
    // A text texture not drawn for this many frames is dropped (timers change every second).
    int textKeepFrames = 300;
    // Texts not drawn in the last frame are dropped sooner, oldest first, while all texts take
    // more than this many bytes.
    size_t textKeepBytes = 16u << 20;
    // Software targets: every pixel of a picture or text through the scalar blend, nothing skipped
    // or copied. Slow; the pixels the fast paths must give, for tests to compare against.
    bool referenceBlend = false;
    // Software targets: what a later opaque panel or picture covers is not drawn (the frame is
    // the same). Off: every command draws all of itself, for tests to compare against.
    bool occlusion = true;
    // Baked pictures decoded on the shared pool's workers while the frame draws
    // (sdl_pictures.h); off, every picture is decoded in the frame's thread as it is reached.
    // The pixels are the same either way.
    bool decodeOnWorkers = true;
};

class SdlRenderer : public Renderer {
  public:
    // Draws with `target`; with `owned` it destroys it, else the caller keeps it alive longer.
    SdlRenderer(SDL_Renderer* target, bool owned, SdlRendererOptions options = {});
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    int Width() const override;
    int Height() const override;
    void Draw(const std::vector<DrawCommand>& commands) override;
    void Present() override;
    Stats GetStats() const override;

    // Loads a picture into the cache now (false when it cannot be read); drawing loads on demand.
    bool Preload(std::string_view path, std::string_view file);
    SDL_Renderer* sdl() const { return target_; }

    // For a software renderer on `surface` (32-bit pixels, alpha or unused in the top byte, then
    // red, green, blue): pictures at their drawn size, texts and plain colour are drawn into the
    // surface by our own rows (render/pixel_runs.h, render/fill.h), several times faster than
    // SDL's software renderer. Call it again when the surface changes (a resized window);
    // false, and SDL draws everything, for a surface of any other kind.
    bool DrawPicturesInto(SDL_Surface* surface);
    bool drawsDirectly() const;

  protected:
    // Frees every texture and font, then the target if owned; safe to call twice.
    void Shutdown();

  private:
    struct Impl;
    SDL_Renderer* target_;
    bool owned_;
    std::unique_ptr<Impl> impl_;
};

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

// Draws into a surface of its own with SDL's software renderer.
class OffscreenRenderer : public SdlRenderer {
  public:
    OffscreenRenderer(SDL_Surface* surface, SDL_Renderer* software, SdlRendererOptions options);
    ~OffscreenRenderer() override;

    SDL_Surface* surface() const { return surface_; }
    Rgba PixelAt(int x, int y) const;
    // Writes the last frame as a PNG; false (and one error line) when it cannot.
    bool SavePng(const std::string& file) const;

  private:
    SDL_Surface* surface_;
};

// A new offscreen renderer, or nullptr (and one error line) when SDL cannot make one.
std::unique_ptr<OffscreenRenderer> MakeOffscreenRenderer(int width, int height,
                                                         SdlRendererOptions options = {});

}  // namespace eng
