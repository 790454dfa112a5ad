#pragma once
// What the renderer draws, as plain commands in reference space: the bridge between the tree of
// screen objects and a drawing backend. The commands point into the components they came from
// (texts, picture paths), so a list is valid until the tree changes: build it and draw it in one
// go, at the end of a frame.
#include <string_view>
#include <vector>

#include "platform/engine.h"
#include "platform/geometry.h"
#include "platform/widgets.h"

namespace eng {

enum class DrawKind { Picture, Text, Panel };

struct DrawCommand {
    DrawKind kind = DrawKind::Panel;
    Rect rect;  // reference space, min.x <= max.x and min.y <= max.y
    Rect clip{{-1e30f, -1e30f}, {1e30f, 1e30f}};
    Color color = Color::White();
    // The object's scale on the screen, for what does not stretch with the rectangle: font sizes,
    // corner radii and outline widths.
    float scale = 1.0f;
    // A negative scale mirrors the picture.
    bool flipX = false;
    bool flipY = false;

    // Picture: cached by path, loaded from file.
    std::string_view picturePath;
    std::string_view pictureFile;
    int pictureWidth = 0;
    int pictureHeight = 0;
    bool preserveAspect = false;
    float fillAmount = 1.0f;

    // Text.
    std::string_view text;
    std::string_view font;
    bool bold = false;
    int fontSize = 30;
    int minFontSize = 22;
    TextAlign alignment = TextAlign::Center;
    bool wrap = true;
    bool shrinkToFit = false;

    // Panel.
    float cornerRadius = 0.0f;
    float outlineWidth = 0.0f;
    Color outlineColor = Color::Black();
};

// Appends the commands for the engine's active objects in drawing order. Disabled graphics,
// fully transparent ones and empty texts add nothing. An Image without a sprite is a plain
// rectangle of its colour; one whose picture is missing (Sprite::missing) or whose picture file
// cannot be read draws nothing. A pressed
// Selectable draws itself and its children at Selectable::kPressedScale around its centre.
void BuildDrawList(const Engine& engine, std::vector<DrawCommand>& out);
// The same from a draw list the caller collected (tests, or a caller that filters it).
void BuildDrawList(const std::vector<Engine::DrawItem>& items, std::vector<DrawCommand>& out);

}  // namespace eng
