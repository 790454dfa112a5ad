/*
 * On closing the panel, draws a random catalogue row and a random one of the player's sceneries,
 * builds a cat from them, files it in the player's data and opens its message.
 */
#include "app/tutorial_control.h"

#include <memory>

#include "cats/catalogue/cat_helper_dictionary.h"
#include "core/player_data_component.h"
#include "platform/log.h"
#include "platform/random.h"

eng::Ref<TutorialControl> TutorialControl::Instance;

void TutorialControl::OnCreate() {
    Instance = this;
}

void TutorialControl::CloseTutorialMessage() {
    // Hidden first, so the panel closes even when the player data or the catalogue row is missing
    // below.
    object().SetActive(false);
    gatolar::PlayerData* player = gatolar::PlayerData::Instance.Get();
    if (!player) return;
    const int key =
        eng::Random::Range(0, static_cast<int>(CatHelperDictionary::catHelperList.size()));
    const CatHelperclass* row = CatHelperDictionary::Find(key);
    if (!row) {
        eng::Log::Error("TutorialControl: the cat catalogue is empty");
        return;
    }
    const int scene = eng::Random::Range(0, static_cast<int>(player->playerScenes.size()));
    // The first cat stands on the position numbered like its catalogue row, which every scenery
    // has since it offers a position per row.
    auto cat = std::make_shared<PlayerCat>(row->catId, scene, key, row->catName, false, false,
                                           false, false, false, 0, 0, 0, 0);
    // Both collections are given the same PlayerCat, the second under its catId.
    player->playerAllCats.push_back(cat);
    player->playerActiveCats.Set(row->catId, cat);
    player->OpenCatMessage(row->catId, row->catName);
}
