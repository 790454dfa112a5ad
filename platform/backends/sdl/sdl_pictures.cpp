#include "platform/backends/sdl/sdl_pictures.h"

#include <SDL_image.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/assets.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/render/pixel_file.h"

namespace eng {
namespace {

// The value of attribute `name` in `tag`, with where it starts and ends (quotes included).
struct Attr {
    size_t begin = std::string::npos;
    size_t end = 0;
    std::string value;
};

Attr FindAttr(const std::string& tag, const char* name) {
    Attr a;
    for (char quote : {'"', '\''}) {
        std::string key = std::string(" ") + name + "=" + quote;
        size_t at = tag.find(key);
        if (at == std::string::npos) continue;
        size_t close = tag.find(quote, at + key.size());
        if (close == std::string::npos) continue;
        a.begin = at;
        a.end = close + 1;
        a.value = tag.substr(at + key.size(), close - at - key.size());
        return a;
    }
    return a;
}

void RemoveAttr(std::string& tag, const char* name) {
    Attr a = FindAttr(tag, name);
    if (a.begin != std::string::npos) tag.erase(a.begin, a.end - a.begin);
}

// Each pixel's colour multiplied by the tint as blend.h tints a source pixel, alpha untouched.
// Through a table per channel, and once for each stretch of one colour: the scenery, the
// largest picture and the one always tinted, is mostly such stretches.
void TintPixels(SDL_Surface& s, uint32_t rgbTint) {
    auto div255 = [](uint32_t x) { return (x + 128 + ((x + 128) >> 8)) >> 8; };
    uint32_t red[256], green[256], blue[256];
    const uint32_t tr = (rgbTint >> 16) & 0xFF, tg = (rgbTint >> 8) & 0xFF, tb = rgbTint & 0xFF;
    for (uint32_t c = 0; c < 256; ++c) {
        red[c] = div255(c * tr) << 16;
        green[c] = div255(c * tg) << 8;
        blue[c] = div255(c * tb);
    }
    // Transparent black stays so under any tint.
    uint32_t last = 0, tinted = 0;
    for (int y = 0; y < s.h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s.pixels) + y * s.pitch);
        for (int x = 0; x < s.w; ++x) {
            uint32_t p = row[x];
            if (p != last) {
                last = p;
                tinted = (p & 0xFF000000u) | red[(p >> 16) & 0xFF] | green[(p >> 8) & 0xFF] |
                         blue[p & 0xFF];
            }
            row[x] = tinted;
        }
    }
}

bool EndsWith(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

// A baked picture (render/pixel_file.h) as an ARGB8888 surface; nullptr when it cannot be read.
SDL_Surface* LoadBaked(const std::string& file) {
    std::optional<std::string> bytes = Files::Read(file);
    int w = 0, h = 0;
    if (!bytes || !PixelFileSize(*bytes, w, h)) return nullptr;
    // Every pixel is written by the decoder: the surface takes pixels of ours, not zeroed first,
    // and frees them as its own.
    auto* pixels = static_cast<uint32_t*>(SDL_malloc(size_t(w) * size_t(h) * 4));
    SDL_Surface* s = pixels ? SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, w * 4,
                                                                 SDL_PIXELFORMAT_ARGB8888)
                            : nullptr;
    if (!s) {
        SDL_free(pixels);
        return nullptr;
    }
    s->flags &= ~SDL_PREALLOC;
    if (!DecodePixelFile(*bytes, pixels, w, h, w)) {
        SDL_FreeSurface(s);
        s = nullptr;
    }
    return s;
}

// The baked copy of a picture at width x height, if the baker made one: "<name>@WxH.gpix".
std::string BakedAtSize(std::string_view own, int width, int height) {
    std::string file(own.substr(0, own.size() - kBakedPictureExtension.size()));
    file += '@' + std::to_string(width) + 'x' + std::to_string(height);
    file += kBakedPictureExtension;
    return file;
}

// With GATOLAR_REPORT_STRETCHED=FILE, every copy stretched from a baked picture because no copy
// was baked at that size appends "path WxH" to FILE: a run through the screens with it tells
// what tools/bake/sizes.txt lacks. One write a line, so that test programs running side by side
// can share the file.
void ReportStretched(std::string_view path, int width, int height) {
    static const char* file = std::getenv("GATOLAR_REPORT_STRETCHED");
    if (!file || !*file) return;
    std::string line(path);
    line += ' ' + std::to_string(width) + 'x' + std::to_string(height) + '\n';
    int fd = open(file, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return;
    if (write(fd, line.data(), line.size()) < 0) {
        // Nothing to do: the report is a tool's aid, never the game's concern.
    }
    close(fd);
}

SDL_Texture* TextureOf(SDL_Renderer* r, SDL_Surface* s) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

// A baked picture at width x height: baked at that size, or stretched from its own pixels as any
// other picture. `own` (may be nullptr) is taken when used, freed or become the copy; without
// it the file is decoded again. Touches nothing shared: workers call it too.
SDL_Surface* BakedCopy(const std::string& file, std::string_view path, SDL_Surface*& own, int width,
                       int height) {
    std::string sized = BakedAtSize(file, width, height);
    if (SDL_Surface* s = Files::Exists(sized) ? LoadBaked(sized) : nullptr) return s;
    SDL_Surface* original = own ? own : LoadBaked(file);
    own = nullptr;
    SDL_Surface* surface = nullptr;
    if (original && original->w == width && original->h == height) {
        surface = original;
        original = nullptr;
    } else if (original) {
        ReportStretched(path, width, height);
        surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface && SDL_SoftStretchLinear(original, nullptr, surface, nullptr) != 0) {
            SDL_FreeSurface(surface);
            surface = nullptr;
        }
    }
    if (original) SDL_FreeSurface(original);
    return surface;
}

// A copy for a software target: ARGB8888 pixels with the tint worked in, and their runs. Takes
// `surface`; touches nothing shared.
SdlPictureCache::Picture SoftwareCopy(SDL_Surface* surface, uint32_t rgbTint) {
    SdlPictureCache::Picture p;
    if (!surface) return p;
    if (surface->format->format == SDL_PIXELFORMAT_ARGB8888) {
        p.pixels = surface;
    } else {
        p.pixels = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
    }
    if (p.pixels) {
        p.width = p.pixels->w;
        p.height = p.pixels->h;
        if (rgbTint != 0xFFFFFF) TintPixels(*p.pixels, rgbTint);
        p.runs = PixelRuns::Of(static_cast<const uint32_t*>(p.pixels->pixels), p.width, p.height,
                               p.pixels->pitch / 4);
    }
    return p;
}

}  // namespace

std::optional<std::string> SvgAtSize(std::string_view svg, int width, int height) {
    std::string text(svg);
    size_t open = text.find("<svg");
    if (open == std::string::npos) return std::nullopt;
    size_t close = text.find('>', open);
    if (close == std::string::npos) return std::nullopt;
    std::string tag = text.substr(open, close - open);
    bool selfClosing = !tag.empty() && tag.back() == '/';
    if (selfClosing) tag.pop_back();

    if (FindAttr(tag, "viewBox").begin == std::string::npos) {
        double w = std::strtod(FindAttr(tag, "width").value.c_str(), nullptr);
        double h = std::strtod(FindAttr(tag, "height").value.c_str(), nullptr);
        if (w <= 0 || h <= 0) return std::nullopt;
        tag += " viewBox=\"0 0 " + std::to_string(w) + " " + std::to_string(h) + "\"";
    }
    RemoveAttr(tag, "width");
    RemoveAttr(tag, "height");
    RemoveAttr(tag, "preserveAspectRatio");
    tag += " width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
           "\" preserveAspectRatio=\"none\"";
    if (selfClosing) tag += '/';
    text.replace(open, close - open, tag);
    return text;
}

SdlPictureCache::SdlPictureCache(SDL_Renderer* renderer, int keepFrames, DecodePool* pool)
    : renderer_(renderer), pool_(pool), keepFrames_(keepFrames) {}

SdlPictureCache::~SdlPictureCache() {
    TakeAllPending(false);
    for (auto& [path, e] : entries_) {
        if (e.own.texture) SDL_DestroyTexture(e.own.texture);
        if (e.ownPixels) SDL_FreeSurface(e.ownPixels);
    }
    for (auto& [key, s] : sized_) Free(s.picture);
}

void SdlPictureCache::SetSoftwareCopies(bool on) {
    if (on == softwareCopies_) return;
    TakeAllPending(true);
    softwareCopies_ = on;
    for (auto& [key, s] : sized_) Free(s.picture);
    sized_.clear();
    seen_.clear();
}

void SdlPictureCache::Free(Picture& p) {
    if (p.texture) SDL_DestroyTexture(p.texture);
    if (p.pixels) SDL_FreeSurface(p.pixels);
    p = {};
}

SdlPictureCache::Entry& SdlPictureCache::EntryFor(std::string_view path, std::string_view file) {
    auto it = entries_.find(path);
    if (it != entries_.end()) return it->second;
    if (auto pending = pendingEntries_.find(path); pending != pendingEntries_.end()) {
        Entry& e = Adopt(path, pending->second);
        pendingEntries_.erase(pending);
        return e;
    }
    Entry e;
    std::string name(file);
    e.isSvg = EndsWith(name, ".svg");
    e.isBaked = EndsWith(name, kBakedPictureExtension);
    if (SDL_Surface* s = name.empty() ? nullptr
                         : e.isBaked  ? LoadBaked(name)
                                      : IMG_Load(name.c_str())) {
        e.own.width = s->w;
        e.own.height = s->h;
        if (e.isBaked && softwareCopies_) {
            // A software target draws copies of plain pixels; the texture waits until a
            // picture is stretched, and these pixels become its first copy.
            e.ownPixels = s;
        } else {
            e.own.texture = TextureOf(renderer_, s);
            SDL_FreeSurface(s);
        }
    }
    if (!e.own.texture && !e.ownPixels) {
        e.own = {};
        Log::Error("Picture could not be read: " + std::string(path) + " (" + name + ")");
    }
    return entries_.emplace(std::string(path), e).first->second;
}

const SdlPictureCache::Picture& SdlPictureCache::Own(std::string_view path, std::string_view file) {
    return EntryFor(path, file).own;
}

SDL_Texture* SdlPictureCache::OwnTexture(std::string_view path, std::string_view file) {
    Entry& e = EntryFor(path, file);
    if (e.own.texture || e.own.width <= 0) return e.own.texture;
    SDL_Surface* s = e.ownPixels ? e.ownPixels : LoadBaked(std::string(file));
    e.ownPixels = nullptr;
    if (s) {
        e.own.texture = TextureOf(renderer_, s);
        SDL_FreeSurface(s);
    }
    return e.own.texture;
}

SdlPictureCache::Picture SdlPictureCache::Rasterise(Entry& e, std::string_view path,
                                                    std::string_view file, int width, int height,
                                                    uint32_t rgbTint) {
    Picture p;
    std::string name(file);
    SDL_Surface* surface = nullptr;
    if (e.isBaked) {
        surface = BakedCopy(name, path, e.ownPixels, width, height);
    } else if (e.isSvg) {
        std::optional<std::string> text = Files::Read(name);
        std::optional<std::string> sized = text ? SvgAtSize(*text, width, height) : std::nullopt;
        if (sized) {
            SDL_RWops* rw = SDL_RWFromConstMem(sized->data(), static_cast<int>(sized->size()));
            surface = IMG_LoadSVG_RW(rw);
            SDL_RWclose(rw);
        }
    } else if (SDL_Surface* original = IMG_Load(name.c_str())) {
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(original, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(original);
        surface =
            argb ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)
                 : nullptr;
        if (surface && SDL_SoftStretchLinear(argb, nullptr, surface, nullptr) != 0) {
            SDL_FreeSurface(surface);
            surface = nullptr;
        }
        if (argb) SDL_FreeSurface(argb);
    }
    if (surface && softwareCopies_) {
        p = SoftwareCopy(surface, rgbTint);
        surface = nullptr;
    } else if (surface) {
        p.texture = TextureOf(renderer_, surface);
        p.width = surface->w;
        p.height = surface->h;
    }
    if (surface) SDL_FreeSurface(surface);
    return p;
}

const SdlPictureCache::Picture& SdlPictureCache::ForSize(std::string_view path,
                                                         std::string_view file, int width,
                                                         int height, uint32_t rgbTint) {
    Entry& e = EntryFor(path, file);
    if (e.lastFrame != frame_) {
        e.fresh = e.lastFrame < frame_ - 1;
        e.lastFrame = frame_;
    }
    if (e.own.width <= 0) return e.own;
    if (!softwareCopies_ && width == e.own.width && height == e.own.height) return e.own;
    // Very large copies (a zoomed scenery) would cost more memory than stretching costs time.
    if (int64_t(width) * height > 4096 * 4096) return e.own;

    SizeKey key{&e, width, height, softwareCopies_ ? rgbTint : 0xFFFFFFu};
    auto it = sized_.find(key);
    if (it == sized_.end()) {
        for (auto pending = pendingCopies_.begin(); pending != pendingCopies_.end(); ++pending) {
            if (pending->path != path || pending->width != width || pending->height != height ||
                pending->rgbTint != key.rgbTint)
                continue;
            Made made = pending->made.Take();
            pendingCopies_.erase(pending);
            it = sized_.emplace(key, Sized{AdoptCopy(made), frame_}).first;
            break;
        }
    }
    if (it == sized_.end()) {
        // A size is worth a copy when the picture has just appeared, or when it was drawn at
        // this size in the last frame too; a size new in every frame is an animation.
        auto seen = seen_.find(key);
        bool steady = seen != seen_.end() && seen->second == frame_ - 1;
        if (!e.fresh && !steady) {
            seen_[key] = frame_;
            return e.own;
        }
        Sized s;
        s.picture = Rasterise(e, path, file, width, height, key.rgbTint);
        it = sized_.emplace(key, std::move(s)).first;
    }
    it->second.lastFrame = frame_;
    const Picture& copy = it->second.picture;
    return copy.texture || copy.pixels ? copy : e.own;
}

void SdlPictureCache::Prefetch(std::string_view path, std::string_view file, int spriteWidth,
                               int spriteHeight, int width, int height, uint32_t rgbTint) {
    if (!pool_ || width <= 0 || height <= 0 || !EndsWith(file, kBakedPictureExtension)) return;
    const uint32_t keyTint = softwareCopies_ ? rgbTint : 0xFFFFFFu;
    // The same choices as ForSize's: a copy for a size other than its own (any size in
    // software), not too large, for a picture just appearing or a size held since the frame
    // before.
    auto copyWanted = [&](int ownWidth, int ownHeight) {
        if (!softwareCopies_ && width == ownWidth && height == ownHeight) return false;
        return int64_t(width) * height <= 4096 * 4096;
    };
    auto copyPending = [&] {
        for (const PendingCopy& c : pendingCopies_)
            if (c.path == path && c.width == width && c.height == height && c.rgbTint == keyTint)
                return true;
        return false;
    };
    auto startCopy = [&] {
        pendingCopies_.push_back({std::string(path), width, height, keyTint,
                                  pool_->Run([file = std::string(file), path = std::string(path),
                                              software = softwareCopies_, width, height, rgbTint] {
                                      Made m;
                                      m.copyWanted = true;
                                      SDL_Surface* none = nullptr;
                                      SDL_Surface* s = BakedCopy(file, path, none, width, height);
                                      if (software) {
                                          Picture p = SoftwareCopy(s, rgbTint);
                                          m.copy = p.pixels;
                                          m.runs = std::move(p.runs);
                                      } else {
                                          m.copy = s;
                                      }
                                      return m;
                                  })});
    };

    auto known = entries_.find(path);
    if (known != entries_.end()) {
        Entry& e = known->second;
        if (e.own.width <= 0 || !copyWanted(e.own.width, e.own.height)) return;
        SizeKey key{&e, width, height, keyTint};
        if (sized_.count(key) || copyPending()) return;
        auto seen = seen_.find(key);
        bool steady = seen != seen_.end() && seen->second == frame_ - 1;
        if (e.lastFrame < frame_ - 1 || steady) startCopy();
        return;
    }
    auto pending = pendingEntries_.find(path);
    if (pending != pendingEntries_.end()) {
        // Drawn at a second size in the frame that loads it.
        const PendingEntry& first = pending->second;
        bool same = first.width == width && first.height == height && first.rgbTint == keyTint;
        if (!same && copyWanted(spriteWidth, spriteHeight) && !copyPending()) startCopy();
        return;
    }
    // Not loaded: its own pixels and the copy for this size, as EntryFor and Rasterise would
    // make them in turn.
    bool wanted = copyWanted(spriteWidth, spriteHeight);
    PendingEntry job{std::string(file), width, height, keyTint, {}};
    job.made = pool_->Run([file = std::string(file), path = std::string(path),
                           software = softwareCopies_, wanted, width, height, rgbTint] {
        Made m;
        SDL_Surface* own = LoadBaked(file);
        if (!own) return m;
        m.width = own->w;
        m.height = own->h;
        m.copyWanted = wanted;
        if (wanted && software) {
            Picture p = SoftwareCopy(BakedCopy(file, path, own, width, height), rgbTint);
            m.copy = p.pixels;
            m.runs = std::move(p.runs);
        } else if (wanted) {
            // The own pixels become a texture; the copy is made from the file anew.
            SDL_Surface* none = nullptr;
            m.copy = BakedCopy(file, path, none, width, height);
        }
        m.own = own;
        return m;
    });
    pendingEntries_.emplace(std::string(path), std::move(job));
}

bool SdlPictureCache::KnownSize(std::string_view path, int& width, int& height) const {
    auto it = entries_.find(path);
    if (it == entries_.end() || it->second.own.width <= 0) return false;
    width = it->second.own.width;
    height = it->second.own.height;
    return true;
}

SdlPictureCache::Entry& SdlPictureCache::Adopt(std::string_view path, PendingEntry& pending) {
    Made m = pending.made.Take();
    Entry e;
    e.isBaked = true;
    if (m.width > 0) {
        e.own.width = m.width;
        e.own.height = m.height;
        if (softwareCopies_) {
            e.ownPixels = m.own;
        } else if (m.own) {
            e.own.texture = TextureOf(renderer_, m.own);
            SDL_FreeSurface(m.own);
        }
        m.own = nullptr;
    }
    // In software the own pixels may have become the copy already; that is no failure.
    if (m.width <= 0 || (!softwareCopies_ && !e.own.texture)) {
        e.own = {};
        Log::Error("Picture could not be read: " + std::string(path) + " (" + pending.file + ")");
    }
    Entry& placed = entries_.emplace(std::string(path), e).first->second;
    if (m.copyWanted && placed.own.width > 0) {
        SizeKey key{&placed, pending.width, pending.height, pending.rgbTint};
        sized_.emplace(key, Sized{AdoptCopy(m), frame_});
    }
    if (m.copy) SDL_FreeSurface(m.copy);
    return placed;
}

SdlPictureCache::Picture SdlPictureCache::AdoptCopy(Made& m) {
    Picture p;
    if (!m.copy) return p;
    p.width = m.copy->w;
    p.height = m.copy->h;
    if (softwareCopies_) {
        p.pixels = m.copy;
        p.runs = std::move(m.runs);
    } else {
        p.texture = TextureOf(renderer_, m.copy);
        SDL_FreeSurface(m.copy);
    }
    m.copy = nullptr;
    return p;
}

void SdlPictureCache::TakeAllPending(bool keep) {
    for (auto& [path, pending] : pendingEntries_) {
        if (keep && !entries_.count(path)) {
            Adopt(path, pending);
            continue;
        }
        Made m = pending.made.Take();
        if (m.own) SDL_FreeSurface(m.own);
        if (m.copy) SDL_FreeSurface(m.copy);
    }
    pendingEntries_.clear();
    for (PendingCopy& c : pendingCopies_) {
        Made m = c.made.Take();
        auto e = entries_.find(c.path);
        if (keep && e != entries_.end()) {
            SizeKey key{&e->second, c.width, c.height, c.rgbTint};
            if (!sized_.count(key)) {
                sized_.emplace(key, Sized{AdoptCopy(m), frame_});
                continue;
            }
        }
        if (m.copy) SDL_FreeSurface(m.copy);
    }
    pendingCopies_.clear();
}

void SdlPictureCache::EndFrame() {
    // A job the frame did not wait for (a picture it ended up not drawing) is kept all the same.
    TakeAllPending(true);
    ++frame_;
    for (auto it = seen_.begin(); it != seen_.end();)
        it = it->second < frame_ - 1 ? seen_.erase(it) : std::next(it);
    for (auto it = sized_.begin(); it != sized_.end();) {
        if (frame_ - it->second.lastFrame > keepFrames_) {
            Free(it->second.picture);
            it = sized_.erase(it);
        } else {
            ++it;
        }
    }
}

size_t SdlPictureCache::OwnCount() const {
    size_t n = 0;
    for (const auto& [path, e] : entries_)
        if (e.own.width > 0) ++n;
    return n;
}

size_t SdlPictureCache::OwnBytes() const {
    size_t bytes = 0;
    for (const auto& [path, e] : entries_)
        if (e.own.texture || e.ownPixels) bytes += size_t(e.own.width) * e.own.height * 4;
    return bytes;
}

size_t SdlPictureCache::SizedBytes() const {
    size_t bytes = 0;
    for (const auto& [key, s] : sized_) bytes += size_t(s.picture.width) * s.picture.height * 4;
    return bytes;
}

}  // namespace eng
