// A new cat joins the household: a catalogue row the player does not own yet, standing on a free
// position of the scenery on show.
#include <algorithm>
#include <memory>

#include "cats/recruiting.h"

#include "cats/catalogue/cat_helper_dictionary.h"
#include "cats/free_position.h"
#include "cats/scene_display_control.h"
#include "core/player_data_component.h"
#include "localization/localization_manager.h"
#include "platform/random.h"
#include "platform/widgets.h"

void NewCatRule::OnFrame() {
    gatolar::PlayerData* player = gatolar::PlayerData::Instance.Get();
    if (!player) return;
    if (gatolar::PlayerData::NewCatDue(static_cast<int>(player->playerAllCats.size()),
                                       player->totalQuests))
        player->AddCatHelper();
}

namespace gatolar {

void PlayerData::AddCatHelper() {
    const int rows = static_cast<int>(CatHelperDictionary::catHelperList.size());
    if (static_cast<int>(playerAllCats.size()) >= rows) return;

    std::vector<int> owned;
    for (const PlayerCatPtr& cat : playerAllCats)
        if (cat) owned.push_back(cat->catId);
    auto isOwned = [&](int key) {
        return std::find(owned.begin(), owned.end(), key) != owned.end();
    };
    // Fewer cats are owned than there are rows, but a save from elsewhere may own ids the
    // catalogue does not have; only a row that exists and is not owned can be drawn.
    bool anyLeft = false;
    for (const auto& [key, row] : CatHelperDictionary::catHelperList)
        if (!isOwned(key)) anyLeft = true;
    if (!anyLeft) return;
    int key = eng::Random::Range(0, rows);
    while (isOwned(key) || !CatHelperDictionary::Find(key)) key = eng::Random::Range(0, rows);

    const CatHelperclass& row = *CatHelperDictionary::Find(key);
    // The scenery may not have been live yet when this component was created.
    if (!sceneDisplay) sceneDisplay = eng::Object::FindComponent<SceneDisplayControl>("SceneryBG");
    const int positions = sceneDisplay ? static_cast<int>(sceneDisplay->scenePos.size()) : 0;
    const int pos = PositionForCat(playerActiveCats, positions, "AddCatHelper");

    auto cat = std::make_shared<PlayerCat>(row.catId, playerActiveScene, pos, row.catName, false,
                                           false, false, false, false, 0, 0, 0, 0);
    playerAllCats.push_back(cat);
    playerActiveCats.Set(row.catId, cat);
    SceneDisplayControl::catToShow = row.catId;
    OpenCatMessage(row.catId, row.catName);
}

void PlayerData::OpenCatMessage(int catId, const std::string& catName) {
    catMessage = true;
    if (messageMenu) {
        messageMenu->SetActive(true);
        if (auto* picture = messageMenu->GetComponent<eng::Graphic>())
            picture->color = eng::Color::FromBytes(22, 89, 186);
        if (eng::Object* message = messageMenu->FindChild("NewCatMessage")) {
            message->SetActive(true);
            if (eng::Object* text = message->FindChild("CMText"))
                if (auto* t = text->GetComponent<eng::Text>())
                    t->text = catName + " " +
                              Quillane::LocalizationManager::GetTranslationText("MSNMENU_NEWCAT");
            if (eng::Object* cat = message->FindChild("CMCat"))
                if (auto* image = cat->GetComponent<eng::Image>()) {
                    const CatHelperclass* row = CatHelperDictionary::Find(catId);
                    image->sprite = row ? row->catSprite : eng::Sprite();
                }
        }
    }
    SceneDisplayControl::showCats = true;
}

}  // namespace gatolar
