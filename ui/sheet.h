#pragma once
// The sheet every panel of the game is built on (STYLE.md, "Panels"): a rounded sheet with a
// title bar of 96 px holding the localized title, the round close picture at its top right, a
// back arrow at its top left where the screen has sections, a dimmer over the scenery where the
// sheet is modal, and an animation controller whose bool "menuActive" plays the opening (the
// sheet slides up and the dimmer fades in, 0.25 s, eased out) and the closing.
//
// How a screen uses it, in its builder:
//
//   eng::Object* BuildShopMenu(eng::Object* canvas) {
//       ui::SheetSpec plan;
//       plan.name = "ShopMenu";                 // the panel, as the scene names it
//       plan.titleKey = "MENU_SHOP";            // localized title; "" for no title bar
//       plan.size = kShop.sheet.size;           // the screen's layout boxes (ui/layout.h)
//       ui::Sheet s = ui::BuildSheet(canvas, plan);
//       ... content under s.body (the sheet below its title bar), listeners on s.back ...
//       return s.panel;                         // inactive; the navigation opens it
//   }
//
// The close button is "CloseButton" under the sheet ("ShopMenu/Sheet/CloseButton"); the main
// scene's navigation (ui/navigation.h) binds it to the screen's close operation, so a screen's
// builder leaves it alone. The panel starts inactive. MenuButtonControl activates it and sets
// "menuActive" as its operations say; with opensWhenActivated the sheet slides in whenever it is
// activated, for panels that are shown without going through "menuActive" (the tutorial).
#include <string>

#include "platform/animation.h"
#include "platform/geometry.h"
#include "platform/object.h"
#include "platform/widgets.h"
#include "ui/ui_parts.h"

namespace ui {

inline constexpr float kTitleBarHeight = 96.0f;
inline constexpr float kSheetOpenSeconds = 0.25f;

enum class SheetPlace {
    Centre,  // a card over the scenery, at `position` from the canvas centre
    Bottom,  // full width, rising from the bottom edge (the quest panel's strip); it stays
             // active, hidden below the edge, and only "menuActive" shows it
    Card,    // a centred card that is its own panel (the message pop-ups), whose own picture
             // its screen may colour; modal puts its dimmer ("<name>Shade") just before it
             // among its siblings, shown while the card is (ui/modal_shade.h)
};

struct SheetSpec {
    std::string name;  // the panel object
    std::string sheetName = "Sheet";
    std::string titleKey;       // localization key; "" leaves out the title
    eng::Vec2 size{672, 1080};  // the sheet; Bottom sheets span the canvas whatever size.x says
    eng::Vec2 position{0, -40};
    SheetPlace place = SheetPlace::Centre;
    eng::Color color = kSheet;
    bool modal = true;  // a dimmer ("Shield") over everything beneath that takes every press
    bool closeButton = true;
    bool backArrow = false;  // "BackButton" at the top left
    bool animated = true;    // the "menuActive" controller on the panel
    bool opensWhenActivated = false;
};

struct Sheet {
    eng::Object* panel = nullptr;  // what opens and closes: the dimmer's parent, or the sheet
    eng::Object* sheet = nullptr;  // the rounded sheet
    eng::Object* body = nullptr;   // "Body": the sheet below its title bar, for the content
    eng::Text* title = nullptr;
    eng::Button* close = nullptr;
    eng::Button* back = nullptr;
    eng::AnimationController* anim = nullptr;
};

Sheet BuildSheet(eng::Object* parent, const SheetSpec& plan);

// The slide of a Bottom sheet: from below the edge (hiddenY) to its place (0) and back.
std::shared_ptr<eng::AnimationGraph> BottomSlideGraph(float hiddenY);

}  // namespace ui
