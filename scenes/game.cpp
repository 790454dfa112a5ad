#include "scenes/game.h"

#include "ads/ads_builder.h"
#include "ads/iap_manager.h"
#include "cats/cat_gold.h"
#include "cats/catalogue/cat_helper_dictionary.h"
#include "cats/catalogue/scene_dictionary.h"
#include "cats/recruiting.h"
#include "core/player_data_component.h"
#include "quests/catalogue/quests_dictionary.h"
#include "quests/quest_panel_builder.h"
#include "scenes/game_menu.h"
#include "scenes/game_parts.h"
#include "scenes/game_statics.h"
#include "shop/catalogue/objects_dictionary.h"
#include "shop/shop_menu_control.h"
#include "ui/message_panel.h"
#include "ui/navigation.h"
#include "ui/ui_parts.h"
#include "wardrobe/catalogue/roupas_dictionary.h"

using eng::Object;

void BuildGameScene(eng::Scene& /*scene*/) {
    ResetGameStatics();
    // The order of the roots is the order of their hooks: the player state loads the save
    // before anything reads it, and the scenery catalogue is built before the display draws.
    Object* playerObject = Object::Create("PlayerData");
    auto* player = playerObject->AddComponent<gatolar::PlayerData>();
    playerObject->AddComponent<NewCatRule>();
    Object::Create("CatHelperDictionary")->AddComponent<CatHelperDictionary>();
    Object::Create("RoupasDictionary")->AddComponent<RoupasDictionary>();
    Object::Create("SceneDictionary")->AddComponent<SceneDictionary>();
    Object::Create("QuestsDictionary")->AddComponent<QuestsDictionary>();
    Object::Create("ObjectsDictionary")->AddComponent<ObjectsDictionary>();
    Object::Create("CatGold")->AddComponent<CatGold>();
    auto* iap = Object::Create("IAPManager")->AddComponent<IAPManager>();

    Object* canvas = Object::Create("Canvas");
    canvas->layout.Stretch();
    ui::AddImage(canvas, "", ui::kBackground, false);

    Object* catTemplate = game_scene::BuildCatTemplate(BuildVehicleTemplate());
    Object* goldTemplate = game_scene::BuildGoldCatTemplate();
    game_scene::BuildScenery(canvas, catTemplate, goldTemplate);
    Object* bar = game_scene::BuildTopBar(canvas);
    player->coinsText = bar->FindChild("CoinsText")->GetComponent<eng::Text>();
    player->rubyText = bar->FindChild("RubyText")->GetComponent<eng::Text>();

    game_scene::BuildNavigation(canvas, bar);
    // The reward packs stand in the shop's cash section.
    if (Object* shop = ui::Navigation::Panel(ui::SHOPMENUINDEX))
        if (auto* control = shop->GetComponent<ShopMenuControl>();
            control && control->cashContainer)
            BuildRewardPackButtons(control->cashContainer.Get(), iap);

    player->messageMenu = game_scene::BuildCatMessagePanel(canvas);
    player->tutorialMenu = game_scene::BuildTutorialPanel(canvas);
    // Above the tutorial: a new game that began because the old save could not be read says so
    // while the tutorial is open.
    BuildMessagePanel(canvas);

    // Last, so that the no-video dialog lies over every panel; its first activation starts the
    // advertising.
    BuildDialogView();
}

void RegisterGameScene() {
    eng::Scenes::Register(kGameScene, BuildGameScene);
}
