#include "platform/backends/sdl/sdl_renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

#include "platform/assets.h"
#include "platform/backends/sdl/decode_pool.h"
#include "platform/backends/sdl/sdl_pictures.h"
#include "platform/backends/sdl/sdl_text.h"
#include "platform/log.h"
#include "platform/render/blend.h"
#include "platform/render/command_painter.h"
#include "platform/render/fill.h"
#include "platform/render/occlusion.h"
#include "platform/render/pixel_runs.h"

namespace eng {
namespace {

SDL_Rect ToSdl(const PixelRect& r) {
    return {r.x, r.y, r.w, r.h};
}

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out;
    if (!SDL_IntersectRect(&a, &b, &out)) return {0, 0, 0, 0};
    return out;
}

std::vector<std::string> DefaultFontFolders() {
    return {Assets::Root() + "/Fonts", "/usr/share/fonts/truetype/dejavu"};
}

// Whether `c` paints every pixel of the canvas opaquely: a plain panel (square corners, no
// alpha) over all of it, clipped by nothing smaller.
bool CoversCanvas(const DrawCommand& c, const CanvasFit& fit, const SDL_Rect& canvas) {
    if (c.kind != DrawKind::Panel || ColorByte(c.color.a) != 255) return false;
    if (std::lround(c.cornerRadius * fit.scale * c.scale) > 0) return false;
    auto contains = [&](const SDL_Rect& r) {
        return r.x <= canvas.x && r.y <= canvas.y && r.x + r.w >= canvas.x + canvas.w &&
               r.y + r.h >= canvas.y + canvas.h;
    };
    if (HasClip(c) && !contains(ToSdl(fit.ToPixels(c.clip)))) return false;
    return contains(ToSdl(fit.ToPixels(c.rect)));
}

// The tint worked into a picture's copy: the reference tints every pixel as it blends it, the
// fast path has the tint's colour in the copy and fades by alpha alone.
uint32_t CopyTint(const DrawCommand& c, bool referenceBlend) {
    return referenceBlend ? 0xFFFFFFu
                          : uint32_t(ColorByte(c.color.r)) << 16 |
                                uint32_t(ColorByte(c.color.g)) << 8 | ColorByte(c.color.b);
}

// Every picture of a frame handed to the cache before any is drawn, through the same walk as the
// drawing, so that their decoding runs beside it (sdl_pictures.h).
struct PicturePrefetch final : CommandPainter {
    PicturePrefetch(SdlPictureCache& p, bool reference) : pictures(p), referenceBlend(reference) {}
    void Clip(const PixelRect&) override {}
    void Picture(const DrawCommand& c, const CanvasFit& fit) override {
        int w = c.pictureWidth, h = c.pictureHeight;
        pictures.KnownSize(c.picturePath, w, h);
        PixelRect dst = fit.ToPixels(PictureRect(c, float(w), float(h)));
        if (dst.w <= 0 || dst.h <= 0) return;
        pictures.Prefetch(c.picturePath, c.pictureFile, c.pictureWidth, c.pictureHeight, dst.w,
                          dst.h, CopyTint(c, referenceBlend));
    }
    void Text(const DrawCommand&, const PixelRect&, float) override {}
    void Panel(const DrawCommand&, const PixelRect&, int, int) override {}

    SdlPictureCache& pictures;
    bool referenceBlend;
};

}  // namespace

struct SdlRenderer::Impl final : CommandPainter {
    Impl(SDL_Renderer* r, SdlRendererOptions o)
        : renderer(r),
          referenceBlend(o.referenceBlend),
          occlusionOn(o.occlusion),
          pictures(r, 120, o.decodeOnWorkers ? &DecodePool::Shared() : nullptr),
          texts(r, o.fontFolders.empty() ? DefaultFontFolders() : o.fontFolders, o.textKeepFrames,
                o.textKeepBytes) {}
    ~Impl() {
        for (auto& [key, t] : corners)
            if (t) SDL_DestroyTexture(t);
    }

    SDL_Texture* Corner(int radius, int thickness);
    const CornerMask& Mask(int radius, int thickness);
    PixelTarget Target() const {
        return {static_cast<uint32_t*>(direct->pixels), direct->w, direct->h, direct->pitch / 4};
    }
    PixelRect Clip() const { return {currentClip.x, currentClip.y, currentClip.w, currentClip.h}; }
    BlendPath Path() const { return referenceBlend ? BlendPath::Scalar : WidestBlendPath(); }
    void FillDirect(const SDL_Rect& r, uint32_t argb);
    // Where a picture goes and the copy of it drawn there; `sized` is nullptr when nothing is
    // drawn (the picture cannot be read, or its place is empty).
    struct Placed {
        const SdlPictureCache::Picture* own = nullptr;
        const SdlPictureCache::Picture* sized = nullptr;
        SDL_Rect dst{0, 0, 0, 0};
    };
    Placed Place(const DrawCommand& c, const CanvasFit& fit);
    void Clip(const PixelRect& clip) override;
    void Picture(const DrawCommand& c, const CanvasFit& fit) override;
    void Text(const DrawCommand& c, const PixelRect& box, float pixelsPerUnit) override;
    void Panel(const DrawCommand& c, const PixelRect& r, int radius, int outline) override;
    Occlusion* occlusion() override { return direct && occlusionOn ? &occluded : nullptr; }
    int OpaqueParts(const DrawCommand& c, const CanvasFit& fit, const PixelRect& clip,
                    PixelRect parts[2]) override;
    bool DrawsInParts(const DrawCommand& c, const CanvasFit& fit) override;
    void RoundedRect(const SDL_Rect& r, int radius, int thickness, const Color& color);
    void RoundedRectDirect(const SDL_Rect& r, int radius, int thickness, uint32_t argb);
    void Blit(const PixelSource& pixels, const SDL_Rect& dst, const Color& tint);

    SDL_Renderer* renderer;
    bool referenceBlend;
    bool occlusionOn;
    Occlusion occluded;
    SdlPictureCache pictures;
    std::map<std::pair<int, int>, SDL_Texture*> corners;
    std::map<std::pair<int, int>, CornerMask> masks;
    SdlTextCache texts;
    SDL_Rect currentClip{0, 0, -1, -1};
    // The software target's surface, when pictures are blended into it directly.
    SDL_Surface* direct = nullptr;
};

SdlRenderer::Impl::Placed SdlRenderer::Impl::Place(const DrawCommand& c, const CanvasFit& fit) {
    Placed out;
    out.own = &pictures.Own(c.picturePath, c.pictureFile);
    if (out.own->width <= 0) return out;
    out.dst = ToSdl(fit.ToPixels(PictureRect(c, float(out.own->width), float(out.own->height))));
    if (out.dst.w <= 0 || out.dst.h <= 0) return out;
    out.sized = &pictures.ForSize(c.picturePath, c.pictureFile, out.dst.w, out.dst.h,
                                  CopyTint(c, referenceBlend));
    return out;
}

void SdlRenderer::Impl::Picture(const DrawCommand& c, const CanvasFit& fit) {
    Placed placed = Place(c, fit);
    if (!placed.sized) return;
    const SdlPictureCache::Picture& own = *placed.own;
    const SdlPictureCache::Picture* p = placed.sized;
    SDL_Rect dst = placed.dst;
    int flip = (c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0);
    if (p->pixels && !flip) {
        if (c.fillAmount < 1.0f)
            dst.w = std::max(1, static_cast<int>(std::lround(dst.w * c.fillAmount)));
        const SDL_Surface& px = *p->pixels;
        Blit({static_cast<const uint32_t*>(px.pixels), px.w, px.h, px.pitch / 4, &p->runs}, dst,
             referenceBlend ? c.color : Color{1, 1, 1, c.color.a});
        return;
    }
    // Hidden by what comes later (occlusion): kept in the caches, not drawn.
    if (currentClip.w <= 0 || currentClip.h <= 0) return;
    SDL_Texture* texture = p->texture;
    if (!texture) {
        p = &own;
        texture = pictures.OwnTexture(c.picturePath, c.pictureFile);
        if (!texture) return;
    }
    SDL_Rect src{0, 0, p->width, p->height};
    if (c.fillAmount < 1.0f) {
        src.w = std::max(1, static_cast<int>(std::lround(p->width * c.fillAmount)));
        dst.w = std::max(1, static_cast<int>(std::lround(dst.w * c.fillAmount)));
    }
    SDL_SetTextureColorMod(texture, ColorByte(c.color.r), ColorByte(c.color.g),
                           ColorByte(c.color.b));
    SDL_SetTextureAlphaMod(texture, ColorByte(c.color.a));
    if (flip)
        SDL_RenderCopyEx(renderer, texture, &src, &dst, 0.0, nullptr, SDL_RendererFlip(flip));
    else
        SDL_RenderCopy(renderer, texture, &src, &dst);
}

// Pixels of the same size as their place, blended straight into the software target: the
// commands queued before are drawn first so that the order holds.
void SdlRenderer::Impl::Blit(const PixelSource& pixels, const SDL_Rect& dst, const Color& tint) {
    SDL_Rect area = Intersect(dst, currentClip);
    if (!direct || area.w <= 0 || area.h <= 0) return;
    SDL_RenderFlush(renderer);
    uint32_t t = uint32_t(ColorByte(tint.a)) << 24 | uint32_t(ColorByte(tint.r)) << 16 |
                 uint32_t(ColorByte(tint.g)) << 8 | ColorByte(tint.b);
    PixelSource in = pixels;
    if (referenceBlend) in.runs = nullptr;
    BlendPicture(Target(), in, dst.x, dst.y, {area.x, area.y, area.w, area.h}, t, Path());
}

const CornerMask& SdlRenderer::Impl::Mask(int radius, int thickness) {
    auto key = std::make_pair(radius, thickness);
    auto it = masks.find(key);
    if (it == masks.end()) it = masks.emplace(key, CornerMask(radius, thickness)).first;
    return it->second;
}

// Plain colour straight into the software target, after what SDL has queued before it.
void SdlRenderer::Impl::FillDirect(const SDL_Rect& r, uint32_t argb) {
    SDL_RenderFlush(renderer);
    FillRect(Target(), {r.x, r.y, r.w, r.h}, Clip(), argb);
}

void SdlRenderer::Impl::Text(const DrawCommand& c, const PixelRect& box, float pixelsPerUnit) {
    const SdlTextCache::Block& b = texts.Get(c, box, pixelsPerUnit);
    if (!b.texture && !b.pixels) return;
    PixelPoint at = PlaceBlock(c.alignment, box, b.width, b.height);
    SDL_Rect dst{at.x, at.y, b.width, b.height};
    if (b.pixels) {
        // The ink is in the pixels already; the tint only fades them.
        Blit({b.pixels->data.data(), b.width, b.height, b.width, &b.pixels->runs}, dst,
             {1, 1, 1, c.color.a});
        return;
    }
    SDL_SetTextureAlphaMod(b.texture, ColorByte(c.color.a));
    SDL_RenderCopy(renderer, b.texture, nullptr, &dst);
}

// A quarter of a disc (thickness 0) or of a ring, for the top-left corner, white with soft edges.
SDL_Texture* SdlRenderer::Impl::Corner(int radius, int thickness) {
    auto key = std::make_pair(radius, thickness);
    auto it = corners.find(key);
    if (it != corners.end()) return it->second;
    SDL_Texture* t = nullptr;
    if (SDL_Surface* s =
            SDL_CreateRGBSurfaceWithFormat(0, radius, radius, 32, SDL_PIXELFORMAT_ARGB8888)) {
        float outer = static_cast<float>(radius);
        float inner = thickness > 0 ? std::max(0.0f, outer - thickness) : -1.0f;
        auto* px = static_cast<uint32_t*>(s->pixels);
        for (int y = 0; y < radius; ++y) {
            for (int x = 0; x < radius; ++x) {
                float dx = outer - (x + 0.5f), dy = outer - (y + 0.5f);
                float d = std::sqrt(dx * dx + dy * dy);
                float cover = std::clamp(outer - d + 0.5f, 0.0f, 1.0f);
                if (inner >= 0) cover *= std::clamp(d - inner + 0.5f, 0.0f, 1.0f);
                px[y * (s->pitch / 4) + x] =
                    SDL_MapRGBA(s->format, 255, 255, 255, ColorByte(cover));
            }
        }
        t = SDL_CreateTextureFromSurface(renderer, s);
        if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_FreeSurface(s);
    }
    corners.emplace(key, t);
    return t;
}

// A rounded rectangle (thickness 0) or its outline, drawn as four corners and straight parts.
void SdlRenderer::Impl::RoundedRect(const SDL_Rect& r, int radius, int thickness,
                                    const Color& color) {
    uint8_t cr = ColorByte(color.r), cg = ColorByte(color.g), cb = ColorByte(color.b),
            ca = ColorByte(color.a);
    if (direct)
        return RoundedRectDirect(r, radius, thickness,
                                 uint32_t(ca) << 24 | uint32_t(cr) << 16 | uint32_t(cg) << 8 | cb);
    // Opaque fills are plain copies, much cheaper than blending for the software renderer.
    SDL_SetRenderDrawBlendMode(renderer, ca == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, cr, cg, cb, ca);
    radius = std::min({radius, r.w / 2, r.h / 2});
    if (radius > 0) {
        if (SDL_Texture* corner = Corner(radius, thickness)) {
            SDL_SetTextureColorMod(corner, cr, cg, cb);
            SDL_SetTextureAlphaMod(corner, ca);
            const SDL_Rect at[4] = {{r.x, r.y, radius, radius},
                                    {r.x + r.w - radius, r.y, radius, radius},
                                    {r.x, r.y + r.h - radius, radius, radius},
                                    {r.x + r.w - radius, r.y + r.h - radius, radius, radius}};
            const int flips[4] = {SDL_FLIP_NONE, SDL_FLIP_HORIZONTAL, SDL_FLIP_VERTICAL,
                                  SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL};
            for (int i = 0; i < 4; ++i)
                SDL_RenderCopyEx(renderer, corner, nullptr, &at[i], 0.0, nullptr,
                                 SDL_RendererFlip(flips[i]));
        }
    }
    if (thickness <= 0) {
        SDL_Rect parts[3] = {{r.x + radius, r.y, r.w - 2 * radius, r.h},
                             {r.x, r.y + radius, radius, r.h - 2 * radius},
                             {r.x + r.w - radius, r.y + radius, radius, r.h - 2 * radius}};
        for (const SDL_Rect& p : parts)
            if (p.w > 0 && p.h > 0) SDL_RenderFillRect(renderer, &p);
        return;
    }
    int t = std::min({thickness, r.w / 2, r.h / 2});
    SDL_Rect parts[4] = {{r.x + radius, r.y, r.w - 2 * radius, t},
                         {r.x + radius, r.y + r.h - t, r.w - 2 * radius, t},
                         {r.x, r.y + radius, t, r.h - 2 * radius},
                         {r.x + r.w - t, r.y + radius, t, r.h - 2 * radius}};
    for (const SDL_Rect& p : parts)
        if (p.w > 0 && p.h > 0) SDL_RenderFillRect(renderer, &p);
}

// The same shape as RoundedRect, drawn by our own rows: SDL's software fills cost a call per row
// and its flipped corner copies allocate on every draw.
void SdlRenderer::Impl::RoundedRectDirect(const SDL_Rect& r, int radius, int thickness,
                                          uint32_t argb) {
    SDL_RenderFlush(renderer);
    PixelTarget target = Target();
    PixelRect clip = Clip();
    radius = std::min({radius, r.w / 2, r.h / 2});
    if (radius > 0) {
        const CornerMask& mask = Mask(radius, thickness);
        int right = r.x + r.w - radius, bottom = r.y + r.h - radius;
        FillCorner(target, mask, r.x, r.y, false, false, clip, argb);
        FillCorner(target, mask, right, r.y, true, false, clip, argb);
        FillCorner(target, mask, r.x, bottom, false, true, clip, argb);
        FillCorner(target, mask, right, bottom, true, true, clip, argb);
    }
    auto fill = [&](int x, int y, int w, int h) {
        if (w > 0 && h > 0) FillRect(target, {x, y, w, h}, clip, argb);
    };
    if (thickness <= 0) {
        fill(r.x + radius, r.y, r.w - 2 * radius, r.h);
        fill(r.x, r.y + radius, radius, r.h - 2 * radius);
        fill(r.x + r.w - radius, r.y + radius, radius, r.h - 2 * radius);
        return;
    }
    int t = std::min({thickness, r.w / 2, r.h / 2});
    fill(r.x + radius, r.y, r.w - 2 * radius, t);
    fill(r.x + radius, r.y + r.h - t, r.w - 2 * radius, t);
    fill(r.x, r.y + radius, t, r.h - 2 * radius);
    fill(r.x + r.w - t, r.y + radius, t, r.h - 2 * radius);
}

void SdlRenderer::Impl::Panel(const DrawCommand& c, const PixelRect& pixels, int radius,
                              int outline) {
    SDL_Rect r = ToSdl(pixels);
    if (c.color.a > 0) RoundedRect(r, radius, 0, c.color);
    if (outline > 0) RoundedRect(r, radius, outline, c.outlineColor);
}

void SdlRenderer::Impl::Clip(const PixelRect& clip) {
    if (clip.x == currentClip.x && clip.y == currentClip.y && clip.w == currentClip.w &&
        clip.h == currentClip.h)
        return;
    currentClip = ToSdl(clip);
    // An empty clip (a hidden command) draws nothing of ours; SDL is not told, since to SDL an
    // empty clip rectangle means none.
    if (clip.w > 0 && clip.h > 0) SDL_RenderSetClipRect(renderer, &currentClip);
}

namespace {

// Whether the runs of a picture say that every pixel of it is opaque.
bool AllOpaque(const PixelRuns& runs, int width, int height) {
    if (runs.height() != height) return false;
    for (int y = 0; y < height; ++y) {
        auto row = runs.Row(y);
        if (row.size() != 1 || row[0].start != 0 || row[0].length != width || !row[0].opaque)
            return false;
    }
    return true;
}

}  // namespace

// Our own rows draw pixel by pixel; SDL scales a picture it draws from where the clip cuts it.
bool SdlRenderer::Impl::DrawsInParts(const DrawCommand& c, const CanvasFit& fit) {
    if (c.kind != DrawKind::Picture) return true;
    if (c.flipX || c.flipY) return false;
    Placed placed = Place(c, fit);
    return !placed.sized || placed.sized->pixels;
}

int SdlRenderer::Impl::OpaqueParts(const DrawCommand& c, const CanvasFit& fit,
                                   const PixelRect& clip, PixelRect parts[2]) {
    if (ColorByte(c.color.a) != 255) return 0;
    if (c.kind == DrawKind::Panel) {
        // As RoundedRectDirect fills it: the middle band from top to bottom, and the band from
        // left to right between the corners.
        PixelRect r = fit.ToPixels(c.rect);
        if (r.w <= 0 || r.h <= 0) return 0;
        int radius = static_cast<int>(std::lround(c.cornerRadius * fit.scale * c.scale));
        radius = std::min({radius, r.w / 2, r.h / 2});
        parts[0] = Intersect(PixelRect{r.x + radius, r.y, r.w - 2 * radius, r.h}, clip);
        parts[1] = Intersect(PixelRect{r.x, r.y + radius, r.w, r.h - 2 * radius}, clip);
        return 2;
    }
    if (c.kind != DrawKind::Picture || c.flipX || c.flipY || c.fillAmount < 1.0f) return 0;
    // As Picture draws it: a copy at the drawn size whose every pixel is opaque, copied as it is.
    Placed placed = Place(c, fit);
    if (!placed.sized || !placed.sized->pixels) return 0;
    const SDL_Surface& px = *placed.sized->pixels;
    if (!AllOpaque(placed.sized->runs, px.w, px.h)) return 0;
    const SDL_Rect& dst = placed.dst;
    parts[0] = Intersect(PixelRect{dst.x, dst.y, px.w, px.h}, clip);
    return 1;
}

SdlRenderer::SdlRenderer(SDL_Renderer* target, bool owned, SdlRendererOptions options)
    : target_(target), owned_(owned), impl_(std::make_unique<Impl>(target, std::move(options))) {}

SdlRenderer::~SdlRenderer() {
    Shutdown();
}

void SdlRenderer::Shutdown() {
    impl_.reset();
    if (owned_ && target_) SDL_DestroyRenderer(target_);
    target_ = nullptr;
}

int SdlRenderer::Width() const {
    int w = 0, h = 0;
    if (target_) SDL_GetRendererOutputSize(target_, &w, &h);
    return w;
}

int SdlRenderer::Height() const {
    int w = 0, h = 0;
    if (target_) SDL_GetRendererOutputSize(target_, &w, &h);
    return h;
}

void SdlRenderer::Draw(const std::vector<DrawCommand>& commands) {
    if (!target_) return;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(target_, &w, &h);
    CanvasFit fit = CanvasFit::For(w, h);
    PicturePrefetch prefetch(impl_->pictures, impl_->referenceBlend);
    PaintCommands(commands, fit, prefetch);
    SDL_RenderSetClipRect(target_, nullptr);
    impl_->currentClip = {0, 0, -1, -1};
    SDL_SetRenderDrawColor(target_, ColorByte(kLetterboxColor.r), ColorByte(kLetterboxColor.g),
                           ColorByte(kLetterboxColor.b), 255);
    // Nothing is drawn over the letterbox: what lies outside the canvas (the rest of a wide
    // scenery) stays hidden as on a phone's screen.
    SDL_Rect canvas = ToSdl(fit.Canvas());
    const uint32_t letterbox = 0xFF000000u | uint32_t(ColorByte(kLetterboxColor.r)) << 16 |
                               uint32_t(ColorByte(kLetterboxColor.g)) << 8 |
                               ColorByte(kLetterboxColor.b);
    bool covered = !commands.empty() && CoversCanvas(commands.front(), fit, canvas);
    if (impl_->direct) {
        // The clip is the whole target until the first command sets its own.
        impl_->currentClip = {0, 0, w, h};
        if (!covered) {
            impl_->FillDirect({0, 0, w, h}, letterbox);
        } else {
            int right = canvas.x + canvas.w, bottom = canvas.y + canvas.h;
            impl_->FillDirect({0, 0, w, canvas.y}, letterbox);
            impl_->FillDirect({0, bottom, w, h - bottom}, letterbox);
            impl_->FillDirect({0, canvas.y, canvas.x, canvas.h}, letterbox);
            impl_->FillDirect({right, canvas.y, w - right, canvas.h}, letterbox);
        }
        impl_->currentClip = {0, 0, -1, -1};
    } else if (covered) {
        // A screen's opaque background: only the bars around the canvas need the letterbox
        // colour, which spares a whole target's worth of writes on a software target.
        SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
        int right = canvas.x + canvas.w, bottom = canvas.y + canvas.h;
        const SDL_Rect bars[4] = {{0, 0, w, canvas.y},
                                  {0, bottom, w, h - bottom},
                                  {0, canvas.y, canvas.x, canvas.h},
                                  {right, canvas.y, w - right, canvas.h}};
        for (const SDL_Rect& bar : bars)
            if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(target_, &bar);
    } else {
        SDL_RenderClear(target_);
    }
    PaintCommands(commands, fit, *impl_);
    impl_->pictures.EndFrame();
    impl_->texts.EndFrame();
}

bool SdlRenderer::DrawPicturesInto(SDL_Surface* surface) {
    if (!impl_) return false;
    uint32_t format = surface ? surface->format->format : uint32_t(SDL_PIXELFORMAT_UNKNOWN);
    if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) surface = nullptr;
    if (surface && SDL_MUSTLOCK(surface)) surface = nullptr;
    // Copies made for one kind of target are no use to the other; a new surface of the same
    // kind keeps them.
    if ((surface != nullptr) != (impl_->direct != nullptr)) {
        impl_->pictures.SetSoftwareCopies(surface != nullptr);
        impl_->texts.SetSoftwareCopies(surface != nullptr);
    }
    impl_->direct = surface;
    return surface != nullptr;
}

bool SdlRenderer::drawsDirectly() const {
    return impl_ && impl_->direct;
}

void SdlRenderer::Present() {
    if (target_) SDL_RenderPresent(target_);
}

Renderer::Stats SdlRenderer::GetStats() const {
    Stats s;
    if (!impl_) return s;
    s.pictures = impl_->pictures.OwnCount();
    s.pictureBytes = impl_->pictures.OwnBytes();
    s.sizedPictureBytes = impl_->pictures.SizedBytes();
    s.texts = impl_->texts.Count();
    s.textBytes = impl_->texts.Bytes();
    return s;
}

bool SdlRenderer::Preload(std::string_view path, std::string_view file) {
    return impl_ && impl_->pictures.Own(path, file).width > 0;
}

OffscreenRenderer::OffscreenRenderer(SDL_Surface* surface, SDL_Renderer* software,
                                     SdlRendererOptions options)
    : SdlRenderer(software, true, std::move(options)), surface_(surface) {
    DrawPicturesInto(surface);
}

OffscreenRenderer::~OffscreenRenderer() {
    Shutdown();
    SDL_FreeSurface(surface_);
}

Rgba OffscreenRenderer::PixelAt(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {};
    SDL_LockSurface(surface_);
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
    uint32_t value = reinterpret_cast<const uint32_t*>(row)[x];
    SDL_UnlockSurface(surface_);
    Rgba c;
    SDL_GetRGBA(value, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

bool OffscreenRenderer::SavePng(const std::string& file) const {
    if (IMG_SavePNG(surface_, file.c_str()) == 0) return true;
    Log::Error("Screenshot could not be written: " + file + ": " + IMG_GetError());
    return false;
}

std::unique_ptr<OffscreenRenderer> MakeOffscreenRenderer(int width, int height,
                                                         SdlRendererOptions options) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        Log::Error(std::string("Offscreen surface could not be made: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface);
    if (!software) {
        Log::Error(std::string("Software renderer could not be made: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::make_unique<OffscreenRenderer>(surface, software, std::move(options));
}

}  // namespace eng
