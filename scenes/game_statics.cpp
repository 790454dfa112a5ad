/*
 * Puts the static fields of the main scene's components back to their starting values. Statics
 * outlive the objects of a scene, so without this a request or an open-dialog mark from one scene
 * would still be set in the next. The wider reset runs the narrower one first and then clears what
 * has to survive a mere change of scene. The list is kept by hand: a new static flag on a screen
 * has to be added here as well.
 */
#include "scenes/game_statics.h"

#include "cards/album_menu_control.h"
#include "cards/booster_menu_control.h"
#include "cards/card_view.h"
#include "cats/scene_display_control.h"
#include "core/player_data_component.h"
#include "core/save_data.h"
#include "localization/localization_manager.h"
#include "quests/cat_menu.h"
#include "quests/catalogue/quests_dictionary.h"
#include "quests/quest_busy_update.h"
#include "quests/quest_menu_control.h"
#include "shop/shop_menu_control.h"
#include "ui/send_text_message.h"
#include "wardrobe/wardrobe_menu_control.h"

void ResetGameStatics() {
    gatolar::PlayerData::catMessage = false;
    QuestsDictionary::updateQuestDictionary = false;
    SceneDisplayControl::showCats = false;
    SceneDisplayControl::catToShow = -1;
    CatMenu::clearCatMenus = false;
    QuestBusyUpdate::coinsMessage = false;
    QuestBusyUpdate::oneCompleteControl = false;
    QuestMenuControl::adOn = false;
    QuestMenuControl::updateQuests = false;
    WardrobeMenuControl::updateRoupas = false;
    ShopMenuControl::confirmMenuActive = false;
    ShopMenuControl::resetShopMenu = false;
    CardView::cardBigView = false;
    BoosterMenuControl::boosterOpening = false;
    // This one starts true and the album page below starts at 1, so the block cannot be replaced
    // by clearing everything to zero.
    BoosterMenuControl::boosterFinished = true;
    BoosterMenuControl::allMenuBooster = false;
    AlbumMenuControl::albumCurrentPage = 1;
    AlbumMenuControl::updateAlbum = false;
}

void ResetGameStaticsForNewProcess() {
    ResetGameStatics();
    SendTextMessage::msgText.clear();
    // 1 is the notice type, as in shop_rules::Purchase, where 0 marks a refusal.
    SendTextMessage::msgType = 1;
    SendTextMessage::msgCurrency = 0;
    SendTextMessage::msgCoinValue = 0;
    SendTextMessage::messageActive = false;
    SendTextMessage::coinMessageActive = false;
    SendTextMessage::closeCoinMSG = false;
    SaveData::NewRun();
    // The store stays loaded, but a new program reads its language from the preferences again:
    // a language chosen in an earlier game would otherwise outlive that game's data folder.
    if (Quillane::LocalizationManager::instance)
        Quillane::LocalizationManager::instance->currentLanguage = Quillane::Language::empty;
}
