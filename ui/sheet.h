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
// The sheet of the full screens (album, boosters, forge, wardrobe, shop): from just under the top
// bar to the bottom margin, so the wallet stays in view.
inline constexpr eng::Vec2 kScreenSheetSize{672, 1128};
inline constexpr eng::Vec2 kScreenSheetAt{0, -52};

enum class SheetPlace {
    Centre,  // a card over the scenery, at `position` from the canvas centre
    Top,     // full width, coming down to `position.y` from the top edge (the quest panel's
             // strip, under the top bar); it stays active, hidden above the edge, and only
             // "menuActive" shows it
    Card,    // a centred card that is its own panel (the message pop-ups), whose own picture
             // its screen may colour; modal puts its dimmer ("<name>Shade") just before it
             // among its siblings, shown while the card is (ui/modal_shade.h)
};

struct SheetSpec {
    std::string name;  // the panel object
    std::string sheetName = "Sheet";
    std::string titleKey;       // localization key; "" leaves out the title
    eng::Vec2 size{672, 1080};  // the sheet; Top sheets span the canvas whatever size.x says
    eng::Vec2 position{0, -40};
    SheetPlace place = SheetPlace::Centre;
    eng::Color color = kSheet;
    bool modal = true;  // a dimmer ("Shield") over everything beneath that takes every press
    // Not modal, and still no press reaches what is beneath: a clear "Shield" under the sheet,
    // for screens that leave the wallet above them as readable as on the scenery.
    bool clearShield = false;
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

// The plan of a full screen's sheet (kScreenSheetSize at kScreenSheetAt). Not `dimmed`: the
// wallet above stays as readable as on the scenery (the wardrobe, the shop, where a purchase
// shows the new balance) and a clear shield keeps presses off the scenery instead.
SheetSpec ScreenSheetPlan(std::string name, std::string titleKey, bool dimmed = true);

}  // namespace ui
