#include "scenes/game.h"

#include "app/menu_button_control.h"
#include "app/message_panel.h"
#include "app/translation.h"
#include "cats/cat_gold.h"
#include "cats/cat_helper_dictionary.h"
#include "cats/scene_dictionary.h"
#include "core/player_data_component.h"
#include "quests/quest_menu_control.h"
#include "quests/quest_panel_builder.h"
#include "quests/quests_dictionary.h"
#include "scenes/game_parts.h"
#include "scenes/ui_parts.h"
#include "wardrobe/roupas_dictionary.h"

using eng::Object;

void BuildGameScene(eng::Scene& /*scene*/) {
    // The order of the roots is the order of their hooks: the player state loads the save
    // before anything reads it, and the scenery catalogue is built before the display draws.
    auto* player = Object::Create("PlayerData")->AddComponent<gatolar::PlayerData>();
    Object::Create("CatHelperDictionary")->AddComponent<CatHelperDictionary>();
    Object::Create("RoupasDictionary")->AddComponent<RoupasDictionary>();
    Object::Create("SceneDictionary")->AddComponent<SceneDictionary>();
    Object::Create("QuestsDictionary")->AddComponent<QuestsDictionary>();
    Object::Create("CatGold")->AddComponent<CatGold>();
    auto* menus = Object::Create("MenuButtonControl")->AddComponent<MenuButtonControl>();

    Object* canvas = Object::Create("Canvas");
    canvas->layout.Stretch();
    ui::AddImage(canvas, "", ui::kBackground, false);

    Object* catTemplate = game_scene::BuildCatTemplate(BuildVehicleTemplate());
    Object* goldTemplate = game_scene::BuildGoldCatTemplate();
    Object* scenery = game_scene::BuildScenery(canvas, catTemplate, goldTemplate);
    Object* bar = game_scene::BuildTopBar(canvas);
    player->coinsText = bar->FindChild("CoinsText")->GetComponent<eng::Text>();
    player->rubyText = bar->FindChild("RubyText")->GetComponent<eng::Text>();

    // Until the main menu exists, a button of the bar opens and closes the quest panel.
    eng::Button* quests = ui::AddButton(bar, "QuestMenuButton", Translate("MENU_QUESTS"),
                                        ui::kPrimary, {1, 0.5f}, {-112, 0}, {176, 96});
    quests->onClick.AddListener("QuestMenu", menus, &MenuButtonControl::QuestMenu);
    menus->sceneryScroll = scenery->GetComponent<eng::ScrollView>();

    BuildQuestPanel(canvas);
    if (auto* questPanel = canvas->GetComponentInChildren<QuestMenuControl>(true))
        menus->questMenu = questPanel->objectPtr();

    player->messageMenu = game_scene::BuildCatMessagePanel(canvas);
    BuildMessagePanel(canvas);
    player->tutorialMenu = game_scene::BuildTutorialPanel(canvas);
}
