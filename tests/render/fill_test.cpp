// Plain colour drawn by our own rows gives the pixels SDL's software renderer gave for the same
// fills and corner copies, so panels and dimmers look as they always did.
#include "platform/render/fill.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace eng;

namespace {

constexpr int kW = 96, kH = 64;

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A background whose every pixel differs, half-clear ones too, so that a wrong formula shows.
Surface Background() {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888));
    auto* px = static_cast<uint32_t*>(s->pixels);
    // The row step is pitch / 4 because SDL counts pitch in bytes and may pad rows. Pixel (1, 0),
    // for example, gets alpha 53, red 11, green 1 and blue 5: 0x350B0105.
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            px[y * (s->pitch / 4) + x] =
                uint32_t((x * 53 + y * 7) & 0xFF) << 24 | uint32_t((x * 11) & 0xFF) << 16 |
                uint32_t((y * 29 + x) & 0xFF) << 8 | uint32_t((x ^ y) * 5 & 0xFF);
    return s;
}

// Only the pixel pointer is handed over, so the surface must outlive the target. The last value is
// the row step in pixels, not bytes.
PixelTarget TargetOf(SDL_Surface& s) {
    return {static_cast<uint32_t*>(s.pixels), s.w, s.h, s.pitch / 4};
}

// The first pixel that differs, as "x,y: ours vs SDL's", or "" when all agree.
std::string FirstDifference(SDL_Surface& ours, SDL_Surface& sdl) {
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            uint32_t a = static_cast<uint32_t*>(ours.pixels)[y * (ours.pitch / 4) + x];
            uint32_t b = static_cast<uint32_t*>(sdl.pixels)[y * (sdl.pitch / 4) + x];
            if (a != b) {
                char text[64];
                std::snprintf(text, sizeof text, "%d,%d: %08X vs %08X", x, y, a, b);
                return text;
            }
        }
    }
    return "";
}

struct Colour {
    uint8_t r, g, b, a;
    uint32_t Argb() const { return uint32_t(a) << 24 | uint32_t(r) << 16 | uint32_t(g) << 8 | b; }
};

// Alphas 0, 1, 254 and 255 sit at the ends of the range, where a rounding slip or a wrong shortcut
// would show; the others mix in between.
const Colour kColours[] = {{0x2E, 0x2A, 0x3B, 153}, {255, 255, 255, 1},      {0, 0, 0, 128},
                           {0xF4, 0xA2, 0x59, 254}, {0x3D, 0x2C, 0x29, 255}, {9, 200, 77, 0},
                           {0xFF, 0xF6, 0xE5, 77}};

}  // namespace

TEST(Fill, StraightFillsGiveSdlsPixelsInsideTheClipAndTheTarget) {
    // The clip spans x 4 to 73 and y 3 to 52. The last rectangle starts at -5, -5 and ends before
    // 15, 7, so just x 4 to 14 and y 3 to 6 may change.
    const SDL_Rect clip{4, 3, 70, 50};
    // Inside, across the clip's edge, and across the target's edge.
    const SDL_Rect rects[] = {{10, 10, 30, 20}, {0, 0, kW, kH}, {60, 40, 80, 80}, {-5, -5, 20, 12}};
    for (const Colour& c : kColours) {
        for (const SDL_Rect& r : rects) {
            Surface ours = Background(), sdl = Background();
            FillRect(TargetOf(*ours), {r.x, r.y, r.w, r.h}, {clip.x, clip.y, clip.w, clip.h},
                     c.Argb());
            SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(sdl.get());
            ASSERT_NE(renderer, nullptr);
            SDL_RenderSetClipRect(renderer, &clip);
            SDL_SetRenderDrawBlendMode(renderer,
                                       c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
            SDL_RenderFillRect(renderer, &r);
            // SDL may hold draw calls back in a queue, so present carries them out on the surface
            // before the renderer goes and the pixels are compared.
            SDL_RenderPresent(renderer);
            SDL_DestroyRenderer(renderer);
            EXPECT_EQ(FirstDifference(*ours, *sdl), "")
                << "colour " << std::hex << c.Argb() << std::dec << " rect " << r.x << "," << r.y
                << " " << r.w << "x" << r.h;
        }
    }
}

TEST(Fill, CornersGiveSdlsPixelsOfTheTintedMaskCopiedInEachOfTheFourCorners) {
    struct Shape {
        int radius, thickness;
    };
    // Thickness 0 is a filled corner, the others are rings; {5, 40} asks for a ring thicker than
    // its radius.
    const Shape shapes[] = {{32, 0}, {9, 0}, {32, 6}, {20, 3}, {5, 40}};
    const SDL_Rect clip{0, 0, kW, 50};  // cuts the lower corners
    for (const Shape& shape : shapes) {
        CornerMask mask(shape.radius, shape.thickness);
        for (const Colour& c : kColours) {
            // Bit 0 mirrors in x and bit 1 in y, so 0 to 3 run top left, top right, bottom left,
            // bottom right.
            for (int flip = 0; flip < 4; ++flip) {
                bool flipX = flip & 1, flipY = flip & 2;
                // Lower corners end 4 rows above the bottom edge. With radius 32, y is 64 - 32 - 4
                // = 28 and the clip leaves rows 28 to 49; with radius 9, y is 51, wholly below the
                // clip, so nothing may change.
                int x = flipX ? kW - shape.radius : 0, y = flipY ? kH - shape.radius - 4 : 2;
                Surface ours = Background(), sdl = Background();
                FillCorner(TargetOf(*ours), mask, x, y, flipX, flipY,
                           {clip.x, clip.y, clip.w, clip.h}, c.Argb());

                // SDL's way: a white texture whose alpha is the mask, tinted and flipped.
                SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(sdl.get());
                ASSERT_NE(renderer, nullptr);
                // White times the colour mod is the colour itself, so the tint arrives unrounded
                // and the mask alone shapes the alpha, which the alpha mod then scales.
                Surface white(SDL_CreateRGBSurfaceWithFormat(0, shape.radius, shape.radius, 32,
                                                             SDL_PIXELFORMAT_ARGB8888));
                for (int my = 0; my < shape.radius; ++my)
                    for (int mx = 0; mx < shape.radius; ++mx)
                        static_cast<uint32_t*>(white->pixels)[my * (white->pitch / 4) + mx] =
                            uint32_t(mask.At(mx, my)) << 24 | 0xFFFFFFu;
                SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, white.get());
                ASSERT_NE(t, nullptr);
                SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
                SDL_SetTextureColorMod(t, c.r, c.g, c.b);
                SDL_SetTextureAlphaMod(t, c.a);
                SDL_RenderSetClipRect(renderer, &clip);
                SDL_Rect at{x, y, shape.radius, shape.radius};
                SDL_RenderCopyEx(renderer, t, nullptr, &at, 0.0, nullptr,
                                 SDL_RendererFlip((flipX ? SDL_FLIP_HORIZONTAL : 0) |
                                                  (flipY ? SDL_FLIP_VERTICAL : 0)));
                SDL_RenderPresent(renderer);
                // The texture goes first, because destroying a renderer also frees its textures
                // and would leave t dangling.
                SDL_DestroyTexture(t);
                SDL_DestroyRenderer(renderer);
                EXPECT_EQ(FirstDifference(*ours, *sdl), "")
                    << "radius " << shape.radius << " thickness " << shape.thickness << " colour "
                    << std::hex << c.Argb() << std::dec << " flip " << flip;
            }
        }
    }
}

// The mask holds the top left quarter, with the circle's centre at its lower right. Pixel (31, 2)
// lies about 29.5 from that centre, between the hole's 26 and the rim's 32, so it is fully
// covered.
TEST(Fill, CornerMaskCoversTheInsideAndLeavesTheOutsideClear) {
    CornerMask disc(32, 0), ring(32, 6);
    EXPECT_EQ(disc.At(0, 0), 0);      // the far corner lies outside the circle
    EXPECT_EQ(disc.At(31, 31), 255);  // next to the centre
    EXPECT_EQ(ring.At(31, 31), 0);    // inside the ring's hole
    EXPECT_EQ(ring.At(31, 2), 255);   // on the ring, at the top edge
    EXPECT_EQ(CornerMask(0, 0).radius(), 0);
}
