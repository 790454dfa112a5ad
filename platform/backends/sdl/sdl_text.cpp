#include "platform/backends/sdl/sdl_text.h"

#include <algorithm>
#include <cmath>

#include "platform/files.h"
#include "platform/log.h"

namespace eng {
namespace {

// Widths are remembered for one layout: shrinking to fit and cutting measure the same lines
// again, and each measure shapes the whole line anew.
class FontMeasure : public TextMeasure {
  public:
    FontMeasure(SdlFonts& fonts, const std::string& file) : fonts_(fonts), file_(file) {}
    int Width(std::string_view utf8, int px) override {
        if (utf8.empty()) return 0;
        scratch_.assign(utf8);
        scratch_ += '\0';
        scratch_ += std::to_string(px);
        if (auto it = widths_.find(scratch_); it != widths_.end()) return it->second;
        TTF_Font* f = fonts_.Open(file_, px);
        int w = 0, h = 0;
        if (f) TTF_SizeUTF8(f, scratch_.c_str(), &w, &h);  // stops at the '\0'
        widths_.emplace(scratch_, w);
        return w;
    }
    int LineSkip(int px) override {
        TTF_Font* f = fonts_.Open(file_, px);
        return f ? TTF_FontLineSkip(f) : px;
    }
    int LineHeight(int px) override {
        TTF_Font* f = fonts_.Open(file_, px);
        return f ? TTF_FontHeight(f) : px;
    }

  private:
    SdlFonts& fonts_;
    const std::string& file_;
    std::string scratch_;
    std::unordered_map<std::string, int> widths_;
};

// Horizontal place of a line (or the block) of `width` in `span`: 0 left, 1 centre, 2 right.
int HorizontalOf(TextAlign a) {
    switch (a) {
        case TextAlign::TopLeft:
        case TextAlign::Left:
        case TextAlign::BottomLeft:
            return 0;
        case TextAlign::TopRight:
        case TextAlign::Right:
        case TextAlign::BottomRight:
            return 2;
        default:
            return 1;
    }
}

int Place(int h, int span, int width) {
    return h == 0 ? 0 : h == 2 ? span - width : (span - width) / 2;
}

uint8_t Byte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

}  // namespace

SdlFonts::SdlFonts(std::vector<std::string> folders) : folders_(std::move(folders)) {
    if (TTF_Init() == 0) {
        ttfStarted_ = true;
    } else {
        Log::Error(std::string("Fonts unavailable: ") + TTF_GetError());
    }
}

SdlFonts::~SdlFonts() {
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (ttfStarted_) TTF_Quit();
}

const std::string& SdlFonts::FileFor(std::string_view name, bool bold) {
    std::string wanted = std::string(name) + (bold ? "-Bold" : "");
    auto it = files_.find(wanted);
    if (it != files_.end()) return it->second;
    std::string found;
    for (const std::string& candidate :
         {wanted, std::string(bold ? "DejaVuSans-Bold" : "DejaVuSans")}) {
        for (const std::string& folder : folders_) {
            std::string file = folder + "/" + candidate + ".ttf";
            if (Files::Exists(file)) {
                found = file;
                break;
            }
        }
        if (!found.empty()) break;
    }
    if (found.empty()) Log::Error("Font not found: " + wanted);
    return files_.emplace(std::move(wanted), std::move(found)).first->second;
}

TTF_Font* SdlFonts::Open(const std::string& file, int pixelSize) {
    if (!ttfStarted_ || file.empty()) return nullptr;
    auto key = std::make_pair(file, pixelSize);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
    if (!font) Log::Error("Font could not be opened: " + file + ": " + TTF_GetError());
    fonts_.emplace(std::move(key), font);
    return font;
}

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, std::vector<std::string> fontFolders,
                           int keepFrames, size_t keepBytes)
    : renderer_(renderer),
      fonts_(std::move(fontFolders)),
      keepFrames_(keepFrames),
      keepBytes_(keepBytes) {}

SdlTextCache::~SdlTextCache() {
    while (!used_.empty()) Drop(std::prev(used_.end()));
}

void SdlTextCache::SetSoftwareCopies(bool on) {
    if (on == softwareCopies_) return;
    softwareCopies_ = on;
    while (!used_.empty()) Drop(std::prev(used_.end()));
}

void SdlTextCache::Drop(std::list<Entry>::iterator it) {
    Block& b = it->block;
    if (b.texture) SDL_DestroyTexture(b.texture);
    if (b.pixels) SDL_FreeSurface(b.pixels);
    bytes_ -= it->bytes;
    index_.erase(it->key);
    used_.erase(it);
}

size_t SdlTextCache::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<std::string_view>{}(k.text);
    auto mix = [&h](uint64_t v) { h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2); };
    mix(std::hash<std::string_view>{}(k.font));
    mix(uint64_t(k.bold) | uint64_t(k.wrap) << 1 | uint64_t(k.shrinkToFit) << 2 |
        uint64_t(k.horizontal) << 3 | uint64_t(uint32_t(k.fontSize)) << 8 |
        uint64_t(uint32_t(k.minFontSize)) << 32);
    mix(uint64_t(k.pixelsPerMille) ^ uint64_t(k.rgb) << 32);
    mix(uint64_t(uint32_t(k.width)) | uint64_t(uint32_t(k.height)) << 32);
    return h;
}

const SdlTextCache::Block& SdlTextCache::Get(const DrawCommand& c, const PixelRect& box,
                                             float pixelsPerUnit) {
    Key key;
    key.text = c.text;
    key.font = c.font;
    key.bold = c.bold;
    key.wrap = c.wrap;
    key.shrinkToFit = c.shrinkToFit;
    key.horizontal = static_cast<uint8_t>(HorizontalOf(c.alignment));
    key.fontSize = c.fontSize;
    key.minFontSize = c.minFontSize;
    key.pixelsPerMille = std::lround(pixelsPerUnit * 1000);
    key.rgb = uint32_t(Byte(c.color.r)) << 16 | uint32_t(Byte(c.color.g)) << 8 | Byte(c.color.b);
    key.width = box.w;
    key.height = box.h;
    auto found = index_.find(key);
    if (found != index_.end()) {
        used_.splice(used_.begin(), used_, found->second);
        Entry& e = used_.front();
        // Runs pay off for a text that stays; one that changes in every frame is blended whole.
        if (e.block.pixels && e.block.runs.height() == 0 && e.block.lastFrame < frame_) {
            e.block.runs = PixelRuns::Of(static_cast<const uint32_t*>(e.block.pixels->pixels),
                                         e.block.width, e.block.height, e.block.pixels->pitch / 4);
            e.bytes += e.block.runs.Bytes();
            bytes_ += e.block.runs.Bytes();
        }
    } else {
        used_.emplace_front();
        Entry& e = used_.front();
        e.text.assign(c.text);
        e.font.assign(c.font);
        e.key = key;
        e.key.text = e.text;
        e.key.font = e.font;
        e.block = Make(c, box, pixelsPerUnit);
        e.bytes = size_t(e.block.width) * e.block.height * 4;
        bytes_ += e.bytes;
        index_.emplace(e.key, used_.begin());
    }
    Block& b = used_.front().block;
    b.lastFrame = frame_;
    return b;
}

SdlTextCache::Block SdlTextCache::Make(const DrawCommand& c, const PixelRect& box,
                                       float pixelsPerUnit) {
    Block block;
    const std::string& file = fonts_.FileFor(c.font, c.bold);
    if (file.empty()) return block;
    FontMeasure measure(fonts_, file);
    TextBox tb;
    tb.width = static_cast<float>(box.w);
    tb.height = static_cast<float>(box.h);
    tb.fontSize = c.fontSize;
    tb.minFontSize = c.minFontSize;
    tb.pixelsPerUnit = pixelsPerUnit;
    tb.wrap = c.wrap;
    tb.shrinkToFit = c.shrinkToFit;
    TextLines laid = LayoutText(c.text, tb, measure);
    TTF_Font* font = fonts_.Open(file, laid.pixelSize);
    if (!font) return block;

    SDL_Color ink{Byte(c.color.r), Byte(c.color.g), Byte(c.color.b), 255};
    std::vector<SDL_Surface*> rendered;
    int width = 0;
    for (const std::string& line : laid.lines) {
        SDL_Surface* s = line.empty() ? nullptr : TTF_RenderUTF8_Blended(font, line.c_str(), ink);
        rendered.push_back(s);
        if (s) width = std::max(width, s->w);
    }
    int height = laid.BlockHeight();
    if (width > 0 && height > 0) {
        SDL_Surface* sheet = nullptr;
        SDL_Surface* only = rendered.size() == 1 ? rendered[0] : nullptr;
        if (only && only->w == width && only->h == height &&
            only->format->format == SDL_PIXELFORMAT_ARGB8888) {
            // Most texts are one line: that line's pixels are the block as they stand.
            sheet = only;
            rendered[0] = nullptr;
        } else {
            sheet = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        }
        if (sheet && sheet != only) {
            SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, ink.r, ink.g, ink.b, 0));
            int h = HorizontalOf(c.alignment);
            for (size_t i = 0; i < rendered.size(); ++i) {
                if (!rendered[i]) continue;
                SDL_SetSurfaceBlendMode(rendered[i], SDL_BLENDMODE_NONE);
                SDL_Rect at{Place(h, width, rendered[i]->w), static_cast<int>(i) * laid.lineSkip,
                            rendered[i]->w, rendered[i]->h};
                SDL_BlitSurface(rendered[i], nullptr, sheet, &at);
            }
        }
        if (sheet) {
            if (softwareCopies_) {
                block.pixels = sheet;
                block.width = width;
                block.height = height;
            } else {
                block.texture = SDL_CreateTextureFromSurface(renderer_, sheet);
                if (block.texture) {
                    SDL_SetTextureBlendMode(block.texture, SDL_BLENDMODE_BLEND);
                    block.width = width;
                    block.height = height;
                }
                SDL_FreeSurface(sheet);
            }
        }
    }
    for (SDL_Surface* s : rendered)
        if (s) SDL_FreeSurface(s);
    return block;
}

void SdlTextCache::EndFrame() {
    ++frame_;
    // A text that changes in every frame (a counter running up) would otherwise keep a block
    // for each of its values until keepFrames had gone by.
    while (!used_.empty()) {
        auto oldest = std::prev(used_.end());
        int64_t idle = frame_ - oldest->block.lastFrame;
        if (idle > keepFrames_ || (idle > 1 && bytes_ > keepBytes_))
            Drop(oldest);
        else
            break;
    }
}

}  // namespace eng
