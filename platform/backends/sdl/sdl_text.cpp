#include "platform/backends/sdl/sdl_text.h"

#include <algorithm>
#include <cmath>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/render/command_painter.h"

namespace eng {
namespace {

class FontMeasure : public RememberingMeasure {
  public:
    FontMeasure(SdlFonts& fonts, const std::string& file) : fonts_(fonts), file_(file) {}
    int MeasureWidth(std::string_view utf8, int px) override {
        scratch_.assign(utf8);
        TTF_Font* f = fonts_.Open(file_, px);
        int w = 0, h = 0;
        if (f) TTF_SizeUTF8(f, scratch_.c_str(), &w, &h);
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
};

int Place(int h, int span, int width) {
    return h == 0 ? 0 : h == 2 ? span - width : (span - width) / 2;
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
    : renderer_(renderer), fonts_(std::move(fontFolders)), cache_(keepFrames, keepBytes) {}

SdlTextCache::~SdlTextCache() {
    cache_.Clear(Free);
}

void SdlTextCache::SetSoftwareCopies(bool on) {
    if (on == softwareCopies_) return;
    softwareCopies_ = on;
    cache_.Clear(Free);
}

void SdlTextCache::Free(Block& b) {
    if (b.texture) SDL_DestroyTexture(b.texture);
    if (b.pixels) SDL_FreeSurface(b.pixels);
    b = Block{};
}

const SdlTextCache::Block& SdlTextCache::Get(const DrawCommand& c, const PixelRect& box,
                                             float pixelsPerUnit) {
    auto found = cache_.Find(TextKey::Of(c, box, pixelsPerUnit));
    Block& b = found.block;
    if (found.fresh) {
        b = Make(c, box, pixelsPerUnit);
        cache_.AddBytes(found.slot, size_t(b.width) * b.height * 4);
    } else if (b.pixels && b.runs.height() == 0 && found.drawnEarlier) {
        // Runs pay off for a text that stays; one that changes in every frame is blended whole.
        b.runs = PixelRuns::Of(static_cast<const uint32_t*>(b.pixels->pixels), b.width, b.height,
                               b.pixels->pitch / 4);
        cache_.AddBytes(found.slot, b.runs.Bytes());
    }
    return b;
}

SdlTextCache::Block SdlTextCache::Make(const DrawCommand& c, const PixelRect& box,
                                       float pixelsPerUnit) {
    Block block;
    const std::string& file = fonts_.FileFor(c.font, c.bold);
    if (file.empty()) return block;
    FontMeasure measure(fonts_, file);
    TextLines laid = LayoutText(c.text, TextBoxOf(c, box, pixelsPerUnit), measure);
    TTF_Font* font = fonts_.Open(file, laid.pixelSize);
    if (!font) return block;

    SDL_Color ink{ColorByte(c.color.r), ColorByte(c.color.g), ColorByte(c.color.b), 255};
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
    cache_.EndFrame(Free);
}

}  // namespace eng
