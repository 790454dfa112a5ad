#pragma once
// How readable each text on the screen is: the contrast between the text as drawn and what is
// drawn under its glyphs, measured on the pixels of an offscreen frame rather than read off the
// colours of the objects, so that pictures, translucent fills and dimmers all count.
#include <string>
#include <vector>

#include "platform/backends/sdl/sdl_renderer.h"
#include "platform/engine.h"
#include "platform/geometry.h"

namespace gametest {

struct TextContrast {
    std::string path;  // the text's object
    std::string text;
    int fontSize = 30;
    bool bold = false;
    eng::Color ink;    // the text where a glyph covers its pixel fully
    eng::Color under;  // of what lies under the glyphs, the colour nearest to the ink
    float ratio = 21;  // ink against under
};

// Every text a player can see on the frame the engine draws now, measured where nothing drawn
// after it lies over it: a text wholly under a dimmer or another sheet is not read there and is
// left out. One whose glyphs change no pixel where it shows is kept, at a ratio of 1.
std::vector<TextContrast> MeasureTextContrast(const eng::Engine& engine,
                                              eng::OffscreenRenderer& renderer);

}  // namespace gametest
