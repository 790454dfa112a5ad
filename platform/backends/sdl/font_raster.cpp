/*
 * Turns UTF-8 text into coloured pixels, with HarfBuzz placing the glyphs and FreeType rendering
 * them. Open gives a face for one file and pixel size, and the other calls take that face. Shape
 * lays a line out, fetches each glyph through GlyphOf, which renders it on first use, and leaves
 * the positions in placed_. Measure returns just the resulting box, while Draw shapes again and
 * then paints from placed_. Positions stay in 26.6 fixed point until they are floored to whole
 * pixels.
 */
#include "platform/backends/sdl/font_raster.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <unordered_map>

#include "platform/log.h"

namespace eng {
namespace {

// 26.6 fixed point to whole pixels, as FreeType's own macros round.
int Floor26(long v) {
    // Clearing the low six bits rounds down for negative values too: -1 becomes -64 and gives -1,
    // where plain division would give 0.
    return static_cast<int>((v & -64) / 64);
}
// 64 gives 1 and 65 gives 2.
int Ceil26(long v) {
    return Floor26(v + 63);
}

FT_Library Library(void* p) {
    return static_cast<FT_Library>(p);
}

// The Unicode map a font offers: the full one first, then the basic plane.
void ChooseCharmap(FT_Face face) {
    // Two passes, so that a full map wins even when a basic one stands before it in the font. If
    // neither pass finds one, the face keeps the map it had.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < face->num_charmaps; ++i) {
            FT_CharMap m = face->charmaps[i];
            bool wanted =
                pass == 0 ? (m->platform_id == 3 && m->encoding_id == 10)
                          : ((m->platform_id == 3 && m->encoding_id == 1) ||
                             (m->platform_id == 3 && m->encoding_id == 0) ||
                             (m->platform_id == 2 && m->encoding_id == 1) || m->platform_id == 0);
            if (wanted) {
                FT_Set_Charmap(face, m);
                return;
            }
        }
    }
}

constexpr FT_Int32 kLoadFlags = FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL | FT_LOAD_COLOR;

// Rendered when a size is opened: the figures and marks of numbers and timers, so that a value
// that counts never meets a glyph it has to render mid-game.
constexpr std::string_view kFigures = "0123456789,.:/ ";

}  // namespace

struct FontRaster::Glyph {
    // The glyph's box before rendering, which sizes a line, and the rendered coverage's.
    int boxLeft = 0, boxTop = 0, boxWidth = 0, boxRows = 0;
    int left = 0, top = 0, width = 0, rows = 0;
    std::vector<uint8_t> coverage;  // width x rows
};

// One font file at one pixel size, with its rendered glyphs. A null face marks a file that could
// not be opened.
struct FontRaster::Face {
    std::string file;
    int pixelSize = 0;
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;
    int ascent = 0;
    int height = 0;
    int lineSkip = 0;
    std::unordered_map<unsigned, Glyph> glyphs;

    // The shaper uses the FreeType face without owning it, so it is released first.
    ~Face() {
        if (shaper) hb_font_destroy(shaper);
        if (face) FT_Done_Face(face);
    }
};

FontRaster::FontRaster() {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) == 0) {
        library_ = lib;
    } else {
        Log::Error("Fonts unavailable: FreeType could not start");
    }
    buffer_ = hb_buffer_create();
}

FontRaster::~FontRaster() {
    // The faces must go before the library, since FT_Done_FreeType destroys any still open and
    // ~Face would then release them again.
    faces_.clear();
    hb_buffer_destroy(static_cast<hb_buffer_t*>(buffer_));
    if (library_) FT_Done_FreeType(Library(library_));
}

FontRaster::Face* FontRaster::Open(const std::string& file, int pixelSize) {
    // A failed open is remembered as well: asking again returns null without touching the file or
    // logging twice.
    for (auto& f : faces_)
        if (f->pixelSize == pixelSize && f->file == file) return f->face ? f.get() : nullptr;
    auto f = std::make_unique<Face>();
    f->file = file;
    f->pixelSize = pixelSize;
    Face* out = nullptr;
    FT_Error error = library_ ? FT_New_Face(Library(library_), file.c_str(), 0, &f->face) : -1;
    // The size is in 26.6 units, so 32 pixels is passed as 2048. With both resolutions 0 FreeType
    // assumes 72 dpi, where a point equals a pixel.
    if (error == 0 && FT_IS_SCALABLE(f->face) &&
        FT_Set_Char_Size(f->face, 0, FT_F26Dot6(pixelSize) * 64, 0, 0) == 0) {
        ChooseCharmap(f->face);
        FT_Fixed scale = f->face->size->metrics.y_scale;
        // The font's design units times y_scale give 26.6 pixels, which are rounded up so that a
        // line is not cut short.
        f->ascent = Ceil26(FT_MulFix(f->face->ascender, scale));
        f->height = Ceil26(FT_MulFix(f->face->ascender - f->face->descender, scale));
        f->lineSkip = Ceil26(FT_MulFix(f->face->height, scale));
        f->shaper = hb_ft_font_create(f->face, nullptr);
        // HarfBuzz measures unhinted unless told: the advances must be those of the rendering.
        hb_ft_font_set_load_flags(f->shaper, FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL);
        hb_ft_font_changed(f->shaper);
        f->glyphs.reserve(128);
        out = f.get();
    } else {
        if (f->face) FT_Done_Face(f->face);
        // Keeps ~Face from releasing the same face a second time.
        f->face = nullptr;
        Log::Error("Font could not be opened: " + file + ": FreeType error " +
                   std::to_string(error));
    }
    faces_.push_back(std::move(f));
    // Called for its side effect: shaping the figures renders them into the glyph cache.
    if (out) Measure(*out, kFigures);
    return out;
}

int FontRaster::Height(const Face& face) {
    return face.height;
}

int FontRaster::LineSkip(const Face& face) {
    return face.lineSkip;
}

const FontRaster::Glyph& FontRaster::GlyphOf(Face& face, unsigned index) {
    auto it = face.glyphs.find(index);
    if (it != face.glyphs.end()) return it->second;
    // Inserted before loading, so a glyph that fails stays in the map as an empty one and is not
    // tried again. References into an unordered_map survive later insertions, which placed_ relies
    // on.
    Glyph& g = face.glyphs[index];
    FT_Face ft = face.face;
    if (FT_Load_Glyph(ft, index, kLoadFlags) != 0) return g;
    FT_GlyphSlot slot = ft->glyph;
    g.boxLeft = slot->bitmap_left;
    g.boxTop = slot->bitmap_top;
    g.boxRows = static_cast<int>(slot->bitmap.rows);
    g.boxWidth = static_cast<int>(slot->bitmap.width);
    if (g.boxLeft == 0 && g.boxTop == 0 && g.boxRows == 0 && g.boxWidth == 0) {
        // Older FreeType leaves the box unset before rendering: from the metrics.
        const FT_Glyph_Metrics& m = slot->metrics;
        int minx = Floor26(m.horiBearingX), maxx = Ceil26(m.horiBearingX + m.width);
        int maxy = Floor26(m.horiBearingY), miny = maxy - Ceil26(m.height);
        g.boxLeft = minx;
        g.boxTop = maxy;
        g.boxRows = maxy - miny;
        g.boxWidth = maxx - minx;
    }
    // On failure the box is kept without coverage: the glyph still takes its room in the line but
    // draws nothing.
    if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
        return g;
    const FT_Bitmap& b = slot->bitmap;
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    g.width = static_cast<int>(b.width);
    g.rows = g.width == 0 ? 0 : static_cast<int>(b.rows);
    // Starts at zero, so a pixel mode that neither branch below handles stays blank.
    g.coverage.assign(size_t(g.width) * g.rows, 0);
    for (int y = 0; y < g.rows; ++y) {
        // Source rows are pitch bytes apart and may be padded; the rows of coverage are packed.
        const uint8_t* in = b.buffer + ptrdiff_t(y) * b.pitch;
        uint8_t* out = g.coverage.data() + size_t(y) * g.width;
        if (b.pixel_mode == FT_PIXEL_MODE_MONO) {
            // One bit per pixel, the highest bit leftmost: x = 10 reads byte 1 shifted right by 5.
            for (int x = 0; x < g.width; ++x) out[x] = (in[x / 8] >> (7 - x % 8)) & 1 ? 255 : 0;
        } else if (b.pixel_mode == FT_PIXEL_MODE_GRAY) {
            std::copy(in, in + g.width, out);
        }
    }
    return g;
}

FontRaster::Line FontRaster::Shape(Face& face, std::string_view utf8) {
    // placed_ holds the last shaped line only, and is emptied even when nothing can be shaped.
    placed_.clear();
    Line line;
    if (!face.shaper || utf8.empty()) return line;
    auto* buffer = static_cast<hb_buffer_t*>(buffer_);
    hb_buffer_clear_contents(buffer);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, HB_SCRIPT_UNKNOWN);
    hb_buffer_guess_segment_properties(buffer);
    hb_buffer_add_utf8(buffer, utf8.data(), static_cast<int>(utf8.size()), 0,
                       static_cast<int>(utf8.size()));
    hb_feature_t kerning{HB_TAG('k', 'e', 'r', 'n'), 1, HB_FEATURE_GLOBAL_START,
                         HB_FEATURE_GLOBAL_END};
    hb_shape(face.shaper, buffer, &kerning, 1);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
    int x = 0, y = 0;
    // Starting from the origin and the face's height makes each shaped line at least that tall,
    // whatever its glyphs.
    int minx = 0, maxx = 0, miny = 0, maxy = face.height;
    for (unsigned i = 0; i < count; ++i) {
        const Glyph& g = GlyphOf(face, info[i].codepoint);
        int px = x + pos[i].x_offset;
        // HarfBuzz counts y upwards and the target downwards, so the offset is subtracted from the
        // baseline.
        int py = y + face.ascent * 64 - pos[i].y_offset;
        x += pos[i].x_advance;
        y += pos[i].y_advance;
        placed_.push_back({&g, px, py});
        int left = Floor26(px) + g.boxLeft, top = Floor26(py) - g.boxTop;
        minx = std::min(minx, left);
        maxx = std::max(maxx, left + g.boxWidth);
        miny = std::min(miny, top);
        maxy = std::max(maxy, top + g.boxRows);
    }
    // The pen's end counts too, so trailing spaces, which have no ink, still widen the line.
    maxx = std::max(maxx, Floor26(x));
    // Ink left of the origin moves the start right: with minx = -2 and maxx = 30, xStart is 2 and
    // the width 32.
    line.xStart = minx < 0 ? -minx : 0;
    line.yStart = miny < 0 ? -miny : 0;
    line.width = maxx - minx;
    line.height = maxy - miny;
    return line;
}

FontRaster::Line FontRaster::Measure(Face& face, std::string_view utf8) {
    return Shape(face, utf8);
}

// x and y are the top left corner of the line's box, and pitch counts pixels, not bytes. Whatever
// was inside that box is overwritten.
void FontRaster::Draw(Face& face, std::string_view utf8, uint32_t rgb, uint32_t* pixels, int width,
                      int height, int pitch, int x, int y) {
    Line line = Shape(face, utf8);
    if (line.width <= 0) return;
    // The line's box inside the target.
    int x0 = std::max(x, 0), y0 = std::max(y, 0);
    int x1 = std::min(x + line.width, width), y1 = std::min(y + line.height, height);
    if (x0 >= x1 || y0 >= y1) return;
    // The whole box gets the text's colour with a zero top byte; the glyphs below then add only
    // their coverage as alpha.
    const uint32_t clear = rgb & 0xFFFFFFu;
    for (int ty = y0; ty < y1; ++ty)
        std::fill(pixels + size_t(ty) * pitch + x0, pixels + size_t(ty) * pitch + x1, clear);
    for (const Placed& p : placed_) {
        const Glyph& g = *p.glyph;
        // left runs rightwards from the pen, but top is measured up from the baseline, hence the
        // minus below.
        int gx = x + line.xStart + Floor26(p.x) + g.left;
        int gy = y + line.yStart + Floor26(p.y) - g.top;
        int cx0 = std::max(gx, x0), cy0 = std::max(gy, y0);
        int cx1 = std::min(gx + g.width, x1), cy1 = std::min(gy + g.rows, y1);
        for (int ty = cy0; ty < cy1; ++ty) {
            // Skips the columns and rows that were clipped off: with gx = -3 and cx0 = 0, reading
            // starts three columns in.
            const uint8_t* in = g.coverage.data() + size_t(ty - gy) * g.width + (cx0 - gx);
            uint32_t* out = pixels + size_t(ty) * pitch + cx0;
            // Where glyphs overlap, OR keeps the coverage of both and cannot overflow the byte:
            // 0x80 and 0x40 give 0xC0.
            for (int i = 0; i < cx1 - cx0; ++i) out[i] |= uint32_t(in[i]) << 24;
        }
    }
}

}  // namespace eng
