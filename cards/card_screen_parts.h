#pragma once
// Pieces the card screens share: the face of a card (picture, frame, name, number, copies label,
// chain number) laid out on the frame pictures' own proportions, the screens' sheet, and the page
// arrows.
#include "platform/geometry.h"
#include "platform/object.h"
#include "platform/widgets.h"
#include "ui/sheet.h"

namespace card_screens {

// Cards are 2 : 3.
inline constexpr eng::Vec2 kGridCard{152, 228};

// Gives `card` (already sized) the children every card screen fills: "CardImage", "CardFrame",
// "CardName", "CardNumber", and hidden "CardCopiesBG", "CardCopiesNumber", "CardChainNumber".
void BuildCardFace(eng::Object* card);

// The sheet of a card screen: the size of every full screen of the game, under the top bar.
// `opensWhenActivated` for the screens the main menu shows without "menuActive".
ui::Sheet BuildCardSheet(eng::Object* canvas, const char* name, const char* titleKey,
                         bool opensWhenActivated, bool backArrow = false);

// A page arrow at the left (`left`) or right edge of `parent`, at `y` from its centre.
eng::Button* AddArrow(eng::Object* parent, const char* name, bool left, float y);

}  // namespace card_screens
