// Our text lines are SDL2_ttf's blended ones to the pixel: the same box, the same ink colour in
// every pixel, the same coverage in the alpha byte, for every text of the game in both languages
// at the sizes the screens use, in both weights; and they go into the caller's pixels where they
// are asked to, cut to them.
#include "platform/backends/sdl/font_raster.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/files.h"
#include "platform/json.h"

using namespace eng;

namespace {

std::string FontFile(bool bold) {
    return Assets::Root() + (bold ? "/Fonts/DejaVuSans-Bold.ttf" : "/Fonts/DejaVuSans.ttf");
}

// Every translation of the localization file, and texts the screens make up.
std::vector<std::string> GameTexts() {
    std::vector<std::string> texts = {"99,999",       "1/4", "12:05:33", "…",
                                      "Zé Gata",      " ",   "a  b",     "Senhor Bigodes da Silva…",
                                      "\xE2\x96\xB6", "Ok"};
    auto file = Files::Read(Assets::Root() + "/Quillane/LocalizationManager.json");
    if (!file) return texts;
    auto json = Json::Parse(*file);
    if (!json) return texts;
    if (const Json* keys = json->Find("localizationKeys"))
        for (const Json& key : keys->AsArray())
            if (const Json* t = key.Find("translations"))
                for (const auto& [language, text] : t->AsObject())
                    if (text.IsString() && text.AsString().find('\n') == std::string::npos)
                        texts.push_back(text.AsString());
    return texts;
}

// The first pixel of the line that differs from SDL_ttf's, "" when none does.
std::string Compare(FontRaster& raster, FontRaster::Face& face, TTF_Font* ttf,
                    const std::string& text, SDL_Color ink) {
    int w = 0, h = 0;
    TTF_SizeUTF8(ttf, text.c_str(), &w, &h);
    FontRaster::Line line = raster.Measure(face, text);
    if (line.width != w) return "width " + std::to_string(line.width) + " vs " + std::to_string(w);
    if (w == 0) return "";
    SDL_Surface* theirs = TTF_RenderUTF8_Blended(ttf, text.c_str(), ink);
    if (!theirs) return "SDL_ttf drew nothing";
    std::string out;
    if (theirs->h != line.height) {
        out = "height " + std::to_string(line.height) + " vs " + std::to_string(theirs->h);
    } else {
        uint32_t rgb = uint32_t(ink.r) << 16 | uint32_t(ink.g) << 8 | ink.b;
        std::vector<uint32_t> ours(size_t(line.width) * line.height, 0x12345678u);
        raster.Draw(face, text, rgb, ours.data(), line.width, line.height, line.width, 0, 0);
        for (int y = 0; y < line.height && out.empty(); ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(
                static_cast<uint8_t*>(theirs->pixels) + y * theirs->pitch);
            for (int x = 0; x < line.width; ++x) {
                if (ours[size_t(y) * line.width + x] != row[x]) {
                    char at[80];
                    std::snprintf(at, sizeof at, "pixel %d,%d: %08X vs %08X", x, y,
                                  ours[size_t(y) * line.width + x], row[x]);
                    out = at;
                    break;
                }
            }
        }
    }
    SDL_FreeSurface(theirs);
    return out;
}

TEST(FontRaster, EveryTextOfTheGameIsSdlTtfsBlendedLineToThePixel) {
    ASSERT_EQ(TTF_Init(), 0);
    FontRaster raster;
    ASSERT_TRUE(raster.ok());
    const std::vector<std::string> texts = GameTexts();
    ASSERT_GT(texts.size(), 100u);
    const SDL_Color ink{0x3D, 0x2C, 0x29, 255};
    int compared = 0;
    for (bool bold : {false, true}) {
        for (int px : {22, 24, 30, 44, 61}) {
            FontRaster::Face* face = raster.Open(FontFile(bold), px);
            ASSERT_NE(face, nullptr);
            TTF_Font* ttf = TTF_OpenFont(FontFile(bold).c_str(), px);
            ASSERT_NE(ttf, nullptr);
            EXPECT_EQ(FontRaster::Height(*face), TTF_FontHeight(ttf)) << px;
            EXPECT_EQ(FontRaster::LineSkip(*face), TTF_FontLineSkip(ttf)) << px;
            for (const std::string& text : texts) {
                EXPECT_EQ(Compare(raster, *face, ttf, text, ink), "")
                    << '"' << text << "\" at " << px << " px" << (bold ? " bold" : "");
                ++compared;
            }
            TTF_CloseFont(ttf);
        }
    }
    EXPECT_GT(compared, 1000);
    TTF_Quit();
}

TEST(FontRaster, ALineGoesWhereItIsAskedCutToThePixelsAndClearsItsBox) {
    FontRaster raster;
    FontRaster::Face* face = raster.Open(FontFile(false), 30);
    ASSERT_NE(face, nullptr);
    const std::string text = "Gatolar";
    FontRaster::Line line = raster.Measure(*face, text);
    ASSERT_GT(line.width, 40);
    std::vector<uint32_t> alone(size_t(line.width) * line.height, 0);
    raster.Draw(*face, text, 0x00FF00, alone.data(), line.width, line.height, line.width, 0, 0);

    // In a sheet full of something else, half out of its left edge.
    const int w = line.width + 10, h = line.height + 6, dx = -line.width / 2, dy = 3;
    std::vector<uint32_t> sheet(size_t(w) * h, 0xAB000000u);
    raster.Draw(*face, text, 0x00FF00, sheet.data(), w, h, w, dx, dy);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            int lx = x - dx, ly = y - dy;
            bool inside = lx >= 0 && lx < line.width && ly >= 0 && ly < line.height;
            uint32_t want = inside ? alone[size_t(ly) * line.width + lx] : 0xAB000000u;
            ASSERT_EQ(sheet[size_t(y) * w + x], want) << x << "," << y;
        }
    }
    // A missing font file is no face, and says so once.
    EXPECT_EQ(raster.Open(Assets::Root() + "/Fonts/NoSuchFont.ttf", 30), nullptr);
}

}  // namespace
