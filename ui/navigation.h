#pragma once
// The panels of the main scene by menu index, and the main menu's buttons for them. At most one
// panel is open at a time; MenuButtonControl (app/menu_button_control.h) opens and closes them
// through this registry, and the main menu shows a button for every panel that is registered.
//
// How a screen joins the main menu: build the panel on a sheet (ui/sheet.h) in a function
// `eng::Object* BuildShopMenu(eng::Object* canvas)` that returns it inactive, and add one line to
// the table of scenes/game_menu.cpp:
//
//   {MenuButtonControl::SHOPMENUINDEX, BuildShopMenu},
//
// The scene then builds the panel, registers it here under its index, binds its
// "Sheet/CloseButton" to its close operation (CloseShopMenu), and the main menu shows its
// picture and label (kMenuButtons below) with the open operation (OpenShopMenu). The screen's own
// component finds the panel as usual; MenuButtonControl takes its animation controller from it.
#include <array>

#include "platform/animation.h"
#include "platform/handle.h"
#include "platform/object.h"

namespace ui {

// The menu indices (MenuButtonControl::NOMENUINDEX ... OPTIONSMENUINDEX are these).
inline constexpr int NOMENUINDEX = 0;
inline constexpr int ALLMENUINDEX = 1;
inline constexpr int ALBUMMENUINDEX = 2;
inline constexpr int QUESTMENUINDEX = 3;
inline constexpr int MINIGAMEMENUINDEX = 4;
inline constexpr int BOOSTERMENUINDEX = 5;
inline constexpr int WARDROBEMENUINDEX = 6;
inline constexpr int CRAFTMENUINDEX = 7;
inline constexpr int SHOPMENUINDEX = 8;
inline constexpr int OPTIONSMENUINDEX = 9;
inline constexpr int kMenuCount = 10;

// A button of the main menu's grid: its panel, the picture above its label, the label's key.
struct MenuButton {
    int index;
    const char* name;  // the button object ("Shop")
    const char* picture;
    const char* labelKey;
};

// The grid, two columns by four rows, in reading order.
inline constexpr std::array<MenuButton, 8> kMenuButtons{{
    {ALBUMMENUINDEX, "Album", "Sprites/UI/Menu/Album", "MENU_ALBUM"},
    {QUESTMENUINDEX, "Quests", "Sprites/UI/Menu/Quests", "MENU_QUESTS"},
    {MINIGAMEMENUINDEX, "Minigame", "Sprites/UI/Menu/Minigame", "MENU_MINIGAME"},
    {BOOSTERMENUINDEX, "Boosters", "Sprites/UI/Menu/Boosters", "MENU_BOOSTERS"},
    {WARDROBEMENUINDEX, "Wardrobe", "Sprites/UI/Menu/Wardrobe", "MENU_WARDROBE"},
    {CRAFTMENUINDEX, "Forge", "Sprites/UI/Menu/Forge", "MENU_FORGE"},
    {SHOPMENUINDEX, "Shop", "Sprites/UI/Menu/Shop", "MENU_SHOP"},
    {OPTIONSMENUINDEX, "Options", "Sprites/UI/Menu/Options", "MENU_OPTIONS"},
}};

class Navigation {
  public:
    // The live panel of a menu index in the scene being played; nullptr when none is registered
    // (or it is gone with its scene).
    static eng::Object* Panel(int index);
    static void SetPanel(int index, eng::Object* panel);
    // The panel's "menuActive" controller, if it has one.
    static eng::AnimationController* Anim(int index);

    // Activates or deactivates the panel; nothing when there is none.
    static void Activate(int index, bool active);
    // Plays the panel's opening (true) or closing (false): sets "menuActive" if its controller
    // is active and enabled.
    static void Animate(int index, bool open);

  private:
    static std::array<eng::Ref<eng::Object>, kMenuCount>& Panels();
};

}  // namespace ui
