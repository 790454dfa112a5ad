#include "platform/render/text_layout.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

// Every character (code point) is half the font size wide; lines are 1.25 sizes apart.
class FixedMeasure : public TextMeasure {
  public:
    int Width(std::string_view s, int px) override {
        int chars = 0;
        for (unsigned char c : s)
            if ((c & 0xC0) != 0x80) ++chars;
        return chars * px / 2;
    }
    int LineSkip(int px) override { return px * 5 / 4; }
    int LineHeight(int px) override { return px; }
};

TextBox Box(float w, float h, int size, bool shrink) {
    TextBox b;
    b.width = w;
    b.height = h;
    b.fontSize = size;
    b.shrinkToFit = shrink;
    return b;
}

}  // namespace

TEST(TextLayout, WrapsAtSpacesAndBreaksWordsWiderThanTheBox) {
    FixedMeasure m;
    // 20 px font: 10 px a character, 60 px is 6 characters.
    TextLines t = LayoutText("um gato preto\nlonguissimo", Box(60, 500, 20, false), m);
    EXPECT_EQ(t.lines, (std::vector<std::string>{"um", "gato", "preto", "longui", "ssimo"}));
    EXPECT_EQ(t.pixelSize, 20);
    EXPECT_FALSE(t.cut);

    TextBox oneLine = Box(60, 500, 20, false);
    oneLine.wrap = false;
    EXPECT_EQ(LayoutText("um gato preto", oneLine, m).lines,
              (std::vector<std::string>{"um gato preto"}));
}

TEST(TextLayout, ShrinksUntilItFitsThenCutsWithEllipsisAtTheSmallest) {
    FixedMeasure m;
    // "Bigode" (6 characters) in 120 x 40: fits at 30 px on one line? 6 * 15 = 90 wide, 30 high.
    EXPECT_EQ(LayoutText("Bigode", Box(120, 40, 30, true), m).pixelSize, 30);
    // 10 characters need 120/10*2 = 24 px to fit one line of 120.
    TextLines shrunk = LayoutText("Bigodinhos", Box(120, 40, 30, true), m);
    EXPECT_EQ(shrunk.pixelSize, 24);
    EXPECT_EQ(shrunk.lines, (std::vector<std::string>{"Bigodinhos"}));
    EXPECT_FALSE(shrunk.cut);

    // Too long even at 22 px: wrapped into three lines of which one fits the height; it ends
    // with "…" to show that the rest was dropped.
    TextLines cut = LayoutText("Senhor Bigodes da Silva", Box(120, 30, 30, true), m);
    EXPECT_EQ(cut.pixelSize, 22);
    ASSERT_EQ(cut.lines.size(), 1u);
    EXPECT_TRUE(cut.cut);
    EXPECT_EQ(cut.lines[0], "Senhor…");

    // Without wrapping the one line is cut to the width (11 px a character: 10 fit in 120).
    TextBox line = Box(120, 30, 30, true);
    line.wrap = false;
    EXPECT_EQ(LayoutText("Senhor Bigodes da Silva", line, m).lines,
              (std::vector<std::string>{"Senhor Bi…"}));
}

TEST(TextLayout, CutKeepsEveryLineThatFitsAndNeverSplitsACodePoint) {
    FixedMeasure m;
    // Two lines of 22 px fit in 50 px (22 + 27); the third is dropped and the second cut.
    TextLines t = LayoutText("ação ação ação ação ação", Box(55, 50, 22, true), m);
    ASSERT_EQ(t.lines.size(), 2u);
    EXPECT_EQ(t.lines[0], "ação");
    EXPECT_EQ(t.lines[1], "ação…");
    EXPECT_TRUE(t.cut);

    // A box smaller than one line still shows one line, cut to the width.
    TextLines tiny = LayoutText("gatinho", Box(33, 5, 22, true), m);
    EXPECT_EQ(tiny.lines, (std::vector<std::string>{"ga…"}));
}

TEST(TextLayout, ScalesSizesToTargetPixelsAndKeepsEmptyParagraphs) {
    FixedMeasure m;
    TextBox b = Box(1000, 1000, 30, false);
    b.pixelsPerUnit = 0.5f;
    TextLines t = LayoutText("a\n\nb", b, m);
    EXPECT_EQ(t.pixelSize, 15);
    EXPECT_EQ(t.lines, (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(t.BlockHeight(), 2 * 18 + 15);
}
