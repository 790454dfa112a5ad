/*
 * Turns draw commands into ready-to-blend blocks of ink, one per distinct text key. A lookup that
 * misses finds a font file, lays the text out, measures its lines and rasterises them into a pixel
 * buffer. That buffer then either stays with the block or is uploaded to a texture and goes back
 * to the pool. Dropped blocks return their buffers through the same pool, so ending each frame is
 * what feeds later texts.
 */
#include "platform/backends/sdl/sdl_text.h"

#include <algorithm>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/render/command_painter.h"

namespace eng {
namespace {

// Offset of a line within the block: 0 is left, 2 is right, anything else is centred. With span
// 100 and width 40 that gives 0, 60 and 30.
int Place(int h, int span, int width) {
    return h == 0 ? 0 : h == 2 ? span - width : (span - width) / 2;
}

}  // namespace

SdlFonts::SdlFonts(std::vector<std::string> folders) : folders_(std::move(folders)) {}

// The outcome is remembered per name and weight, failure included, so the folders are probed and
// an error is logged once for each. The reference stays valid because map nodes don't move, which
// the measure relies on when it keeps a pointer to it.
const std::string& SdlFonts::FileFor(std::string_view name, bool bold) {
    auto& files = files_[bold ? 1 : 0];
    auto it = files.find(name);
    if (it != files.end()) return it->second;
    std::string wanted = std::string(name) + (bold ? "-Bold" : "");
    std::string found;
    // The wanted font is looked for in every folder before the fallback is tried in any.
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
    return files.emplace(std::string(name), std::move(found)).first->second;
}

int SdlTextCache::Measure::MeasureWidth(std::string_view utf8, int px) {
    FontRaster::Face* f = fonts_.Open(*file_, px);
    return f ? fonts_.raster().Measure(*f, utf8).width : 0;
}

// Without a face, the pixel size stands in for the line metrics, so layout still gets a usable
// number.
int SdlTextCache::Measure::LineSkip(int px) {
    FontRaster::Face* f = fonts_.Open(*file_, px);
    return f ? FontRaster::LineSkip(*f) : px;
}

int SdlTextCache::Measure::LineHeight(int px) {
    FontRaster::Face* f = fonts_.Open(*file_, px);
    return f ? FontRaster::Height(*f) : px;
}

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, std::vector<std::string> fontFolders,
                           int keepFrames, size_t keepBytes)
    : renderer_(renderer),
      fonts_(std::move(fontFolders)),
      cache_(keepFrames, keepBytes),
      measure_(fonts_) {}

// Textures belong to the renderer, so this must run while the renderer still exists.
SdlTextCache::~SdlTextCache() {
    cache_.Clear([this](Block& b) { Free(b); });
}

void SdlTextCache::SetSoftwareCopies(bool on) {
    if (on == softwareCopies_) return;
    softwareCopies_ = on;
    cache_.Clear([this](Block& b) { Free(b); });
}

// Handles both kinds of block and leaves it empty, so a second call does nothing.
void SdlTextCache::Free(Block& b) {
    if (b.texture) SDL_DestroyTexture(b.texture);
    if (b.pixels) {
        b.pixels->runs.Clear();
        // Back to the pool, whose room is kept for the next text of about its size.
        for (auto& p : spare_) {
            if (!p) {
                p.reset(b.pixels);
                b.pixels = nullptr;
                break;
            }
        }
        if (b.pixels) spare_.emplace_back(b.pixels);
    }
    b = Block{};
}

// The caller owns the result until Free takes it back; the emptied slot stays in the pool for
// that. With spares of 100, 400 and 900, a request for 300 takes the 400 and one for 1000 grows
// the 900. Reused elements keep their old values.
SdlTextCache::Pixels* SdlTextCache::TakePixels(size_t count) {
    // The smallest spare that holds them, else the largest (it grows).
    std::unique_ptr<Pixels>* best = nullptr;
    for (auto& p : spare_) {
        if (!p) continue;
        size_t room = p->data.capacity();
        if (!best) {
            best = &p;
            continue;
        }
        size_t bestRoom = (*best)->data.capacity();
        bool fits = room >= count, bestFits = bestRoom >= count;
        if ((fits && (!bestFits || room < bestRoom)) || (!fits && !bestFits && room > bestRoom))
            best = &p;
    }
    Pixels* out = best ? best->release() : new Pixels;
    out->data.resize(count);
    return out;
}

const SdlTextCache::Block& SdlTextCache::Get(const DrawCommand& c, const PixelRect& box,
                                             float pixelsPerUnit) {
    auto found = cache_.Find(TextKey::Of(c, box, pixelsPerUnit));
    Block& b = found.block;
    if (found.fresh) {
        Make(b, c, box, pixelsPerUnit);
        // Four bytes per pixel: a 200 by 20 block counts 16000. A block that could not be made
        // counts 0.
        cache_.AddBytes(found.slot, size_t(b.width) * b.height * 4);
    } else if (b.pixels && b.pixels->runs.height() == 0 && found.drawnEarlier) {
        // Runs pay off for a text that stays; one that changes in every frame is blended whole.
        b.pixels->runs.Remake(b.pixels->data.data(), b.width, b.height, b.width);
        cache_.AddBytes(found.slot, b.pixels->runs.Bytes());
    }
    return b;
}

void SdlTextCache::Make(Block& block, const DrawCommand& c, const PixelRect& box,
                        float pixelsPerUnit) {
    block = Block{};
    const std::string& file = fonts_.FileFor(c.font, c.bold);
    if (file.empty()) return;
    // Must come before the layout, which measures through this file and must not see widths from
    // another font.
    measure_.Use(file);
    LayoutText(c.text, TextBoxOf(c, box, pixelsPerUnit), measure_, laid_);
    FontRaster::Face* face = fonts_.Open(file, laid_.pixelSize);
    if (!face) return;

    lines_.clear();
    int width = 0;
    for (const std::string& line : laid_.lines) {
        FontRaster::Line l = fonts_.raster().Measure(*face, line);
        lines_.push_back(l);
        width = std::max(width, l.width);
    }
    int height = laid_.BlockHeight();
    if (width <= 0 || height <= 0) return;
    // The alpha byte stays 0, so pixels without a glyph are transparent: red 255, green 128, blue
    // 0 gives 0x00FF8000.
    const uint32_t ink = uint32_t(ColorByte(c.color.r)) << 16 |
                         uint32_t(ColorByte(c.color.g)) << 8 | ColorByte(c.color.b);
    Pixels* pixels = TakePixels(size_t(width) * height);
    std::fill(pixels->data.begin(), pixels->data.end(), ink);
    int h = HorizontalOf(c.alignment);
    for (size_t i = 0; i < laid_.lines.size(); ++i) {
        // An empty line draws nothing but keeps its row, since the offset below comes from the
        // index.
        if (lines_[i].width <= 0) continue;
        fonts_.raster().Draw(*face, laid_.lines[i], ink, pixels->data.data(), width, height, width,
                             Place(h, width, lines_[i].width),
                             static_cast<int>(i) * laid_.lineSkip);
    }
    if (softwareCopies_) {
        block.pixels = pixels;
        block.width = width;
        block.height = height;
        return;
    }
    block.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                      width, height);
    // The pitch is in bytes, so a width of 200 passes 800. The size is set only on success,
    // leaving a failed block empty.
    if (block.texture && SDL_UpdateTexture(block.texture, nullptr, pixels->data.data(),
                                           width * int(sizeof(uint32_t))) == 0) {
        SDL_SetTextureBlendMode(block.texture, SDL_BLENDMODE_BLEND);
        block.width = width;
        block.height = height;
    } else if (block.texture) {
        SDL_DestroyTexture(block.texture);
        block.texture = nullptr;
    }
    // The upload copied the pixels, so a temporary block hands the buffer back to the pool.
    Block spare;
    spare.pixels = pixels;
    Free(spare);
}

void SdlTextCache::EndFrame() {
    cache_.EndFrame([this](Block& b) { Free(b); });
}

}  // namespace eng
