#pragma once
// Breaking a text into lines that fit a box, shrinking it and cutting it with "…" when it is too
// long. Independent of any font library: the caller measures.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class TextMeasure {
  public:
    virtual ~TextMeasure() = default;
    // Width in pixels of one line of UTF-8 text at a font size in pixels.
    virtual int Width(std::string_view utf8, int pixelSize) = 0;
    // Distance from one line's top to the next line's.
    virtual int LineSkip(int pixelSize) = 0;
    // Height of one line's glyphs.
    virtual int LineHeight(int pixelSize) = 0;
};

// A measure that remembers the widths it has taken until Forget: laying a text out measures the
// same lines again as it shrinks and cuts, and each measure of a font library shapes the whole
// line anew.
class RememberingMeasure : public TextMeasure {
  public:
    int Width(std::string_view utf8, int pixelSize) final;
    void Forget();

  protected:
    // The width of a line not measured before.
    virtual int MeasureWidth(std::string_view utf8, int pixelSize) = 0;

  private:
    struct Known {
        size_t hash = 0;
        size_t at = 0;
        size_t size = 0;
        int pixelSize = 0;
        int width = 0;
    };
    std::string bytes_;  // the lines measured, end to end
    std::vector<Known> known_;
};

struct TextBox {
    float width = 0;   // pixels
    float height = 0;  // pixels
    // Font sizes in reference pixels, and how many target pixels one reference pixel covers.
    int fontSize = 30;
    int minFontSize = 22;
    float pixelsPerUnit = 1.0f;
    bool wrap = true;
    // Shrink to fit down to minFontSize, then cut with "…". Without it, lines are wrapped (when
    // `wrap`) and may run past the box, as the layout asked for.
    bool shrinkToFit = false;
};

struct TextLines {
    int pixelSize = 0;
    int lineSkip = 0;
    int lineHeight = 0;
    std::vector<std::string> lines;
    bool cut = false;  // an ellipsis was put in
    std::string work;  // room for measuring a cut line

    int BlockHeight() const {
        return lines.empty() ? 0 : lineSkip * static_cast<int>(lines.size() - 1) + lineHeight;
    }
};

inline constexpr std::string_view kEllipsis = "\xE2\x80\xA6";  // "…"

TextLines LayoutText(std::string_view text, const TextBox& box, TextMeasure& measure);
// The same into `out`, reusing its room: a renderer that keeps one allocates nothing for a text
// laid out like the last.
void LayoutText(std::string_view text, const TextBox& box, TextMeasure& measure, TextLines& out);

}  // namespace eng
