#pragma once
// A plain panel: a rounded rectangle of one colour, optionally outlined. Sheets, dialogs, cards of
// message pop-ups and the outlined "cancel" buttons are panels, so they need no picture. Like every
// Graphic it takes presses unless raycastTarget is cleared.
#include "platform/widgets.h"

namespace eng {

class Panel : public ComponentOf<Panel, Graphic> {
  public:
    Panel() { color = Color::FromBytes(0xFF, 0xF6, 0xE5); }
    // In reference pixels; clamped to half the shorter side when drawn.
    float cornerRadius = 32.0f;
    // 0: no outline. The outline is drawn inside the rectangle.
    float outlineWidth = 0.0f;
    Color outlineColor = Color::FromBytes(0x3D, 0x2C, 0x29);
};

}  // namespace eng
