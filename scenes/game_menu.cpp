#include "scenes/game_menu.h"

#include "app/main_menu_builder.h"
#include "localization/localize.h"
#include "minigame/minigame_panel_builder.h"
#include "quests/quest_panel_builder.h"
#include "ui/ui_parts.h"

namespace game_scene {

namespace {

struct PanelBuilder {
    int index;
    eng::Object* (*build)(eng::Object* canvas);
};

// The screens of the main menu, one line each, in drawing order (later ones above). A screen's
// builder returns its panel inactive, on a sheet (ui/sheet.h); see ui/navigation.h.
constexpr PanelBuilder kPanels[] = {
    {MenuButtonControl::QUESTMENUINDEX, BuildQuestPanel},
    {MenuButtonControl::MINIGAMEMENUINDEX, BuildMinigameMenu},
};

constexpr ui::Box kQuestButton{{1, 0}, {-24, 24}, {200, 104}, {1, 0}};
constexpr ui::Box kMenuButton{{1, 0.5f}, {-72, 0}, {96, 96}};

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

    for (const PanelBuilder& p : kPanels) RegisterMenuPanel(p.index, p.build(canvas), menus);
    BuildMainMenu(canvas, menus);

    ui::AddPictureButton(topBar, "MenuButton", "Sprites/UI/MenuButton", kMenuButton)
        ->onClick.AddListener("OpenAllMenu", menus, &MenuButtonControl::OpenAllMenu);
    return menus;
}

}  // namespace game_scene
