#pragma once
// Lines of text drawn from the font files by FreeType and shaped by HarfBuzz, with the settings
// SDL2_ttf gives its blended texts (size at 72 dpi, normal hinting, kerning on, left to right),
// so the pixels are those of TTF_RenderUTF8_Blended: the ink's colour everywhere, the glyphs'
// coverage in the alpha byte. Unlike it, a line goes into the caller's pixels, and each glyph is
// rendered once per font and size and kept, so a text that changes (a timer) is drawn again
// without allocating. This header names FreeType's and HarfBuzz's types without including them.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class FontRaster {
  public:
    FontRaster();
    ~FontRaster();
    FontRaster(const FontRaster&) = delete;
    FontRaster& operator=(const FontRaster&) = delete;

    // False when FreeType cannot start: no text is drawn then.
    bool ok() const { return library_ != nullptr; }

    struct Face;
    // A font file at a pixel size, opened once; nullptr (and one error line) when it cannot be.
    Face* Open(const std::string& file, int pixelSize);
    static int Height(const Face& face);    // of a line's glyphs
    static int LineSkip(const Face& face);  // from one line's top to the next one's

    // A line laid out: its box in pixels, as TTF_SizeUTF8 gives it (0 wide: nothing to draw),
    // and where its pen starts inside the box.
    struct Line {
        int width = 0;
        int height = 0;
        int xStart = 0;
        int yStart = 0;
    };
    Line Measure(Face& face, std::string_view utf8);
    // Draws the line into ARGB8888 pixels (`pitch` pixels a row) with its box's top-left at
    // (x, y): the box, cut to width x height, becomes `rgb` with the glyphs' coverage as alpha,
    // as the line's own surface would be copied there.
    void Draw(Face& face, std::string_view utf8, uint32_t rgb, uint32_t* pixels, int width,
              int height, int pitch, int x, int y);

  private:
    struct Glyph;
    struct Placed {
        const Glyph* glyph;
        int x;  // pen position, 26.6 fixed point
        int y;
    };
    Line Shape(Face& face, std::string_view utf8);
    const Glyph& GlyphOf(Face& face, unsigned index);

    void* library_ = nullptr;  // FT_Library
    void* buffer_ = nullptr;   // hb_buffer_t, kept from one line to the next
    std::vector<std::unique_ptr<Face>> faces_;
    std::vector<Placed> placed_;
};

}  // namespace eng
