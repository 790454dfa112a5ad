#include "scenes/game_menu.h"

#include "app/main_menu_builder.h"
#include "cards/album_menu_builder.h"
#include "cards/booster_menu_builder.h"
#include "cards/craft_menu_builder.h"
#include "localization/localize.h"
#include "minigame/minigame_panel_builder.h"
#include "options/options_panel_builder.h"
#include "quests/quest_panel_builder.h"
#include "scenes/game_parts.h"
#include "shop/shop_panel_builder.h"
#include "ui/navigation.h"
#include "ui/ui_parts.h"
#include "wardrobe/wardrobe_panel_builder.h"

namespace game_scene {

namespace {

// A screen's builder takes the canvas, and MenuButtonControl if it binds buttons of its own.
struct PanelBuilder {
    using Plain = eng::Object* (*)(eng::Object* canvas);
    using WithMenus = eng::Object* (*)(eng::Object* canvas, MenuButtonControl* menus);
    constexpr PanelBuilder(int i, Plain b) : index(i), plain(b) {}
    constexpr PanelBuilder(int i, WithMenus b) : index(i), withMenus(b) {}
    eng::Object* Build(eng::Object* canvas, MenuButtonControl* menus) const {
        return plain ? plain(canvas) : withMenus(canvas, menus);
    }
    int index;
    Plain plain = nullptr;
    WithMenus withMenus = nullptr;
};

// The screens of the main menu, one line each, in drawing order (later ones above). A screen's
// builder returns its panel inactive, on a sheet (ui/sheet.h); see ui/navigation.h.
constexpr PanelBuilder kPanels[] = {
    {MenuButtonControl::QUESTMENUINDEX, BuildQuestPanel},
    {MenuButtonControl::WARDROBEMENUINDEX, BuildWardrobePanel},
    {MenuButtonControl::SHOPMENUINDEX, BuildShopPanel},
    {MenuButtonControl::MINIGAMEMENUINDEX, BuildMinigameMenu},
    {MenuButtonControl::ALBUMMENUINDEX, BuildAlbumMenu},
    {MenuButtonControl::BOOSTERMENUINDEX, BuildBoosterMenu},
    {MenuButtonControl::CRAFTMENUINDEX, BuildCraftMenu},
    {MenuButtonControl::OPTIONSMENUINDEX, BuildOptionsMenu},
};

constexpr ui::Box kQuestButton{{1, 0}, {-24, 24}, {200, 104}, {1, 0}};
// Its top and right edges on the safe margin; the bar being shorter than margin and button, it
// hangs 8 px under the bar.
constexpr ui::Box kMenuButton{{1, 1}, {-72, -72}, {96, 96}};

}  // namespace

MenuButtonControl* BuildNavigation(eng::Object* canvas, eng::Object* topBar) {
    auto* menus =
        eng::Object::Create("MenuButtonControl", canvas)->AddComponent<MenuButtonControl>();

    // The quest panel's own button, beneath the panel, beside the main menu's way to it.
    eng::Object* quest = ui::Place(canvas, "QuestButton", kQuestButton);
    ui::AddPanel(quest, ui::kPrimary);
    quest->AddComponent<eng::Button>()->onClick.AddListener("QuestMenu", menus,
                                                            &MenuButtonControl::QuestMenu);
    eng::Object* caption = ui::Fill(quest, "Label");
    ui::AddText(caption, 30, true)->color = ui::kInk;
    Quillane::BindText(caption, "MENU_QUESTS");

    for (const PanelBuilder& p : kPanels) RegisterMenuPanel(p.index, p.Build(canvas, menus), menus);
    // The quest strip comes down from under the top bar, which stays drawn over it.
    if (eng::Object* quests = ui::Navigation::Panel(MenuButtonControl::QUESTMENUINDEX))
        quests->SetSiblingIndex(topBar->SiblingIndex());
    BuildMainMenu(canvas, menus);

    ui::AddPictureButton(topBar, "MenuButton", "Sprites/UI/MenuButton", kMenuButton)
        ->onClick.AddListener("OpenAllMenu", menus, &MenuButtonControl::OpenAllMenu);
    return menus;
}

}  // namespace game_scene
