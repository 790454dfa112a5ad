// A new cat joins the household: a catalogue row the player does not own yet, standing on a free
// position of the scenery on show.
#include <algorithm>
#include <memory>

#include "cats/cat_helper_dictionary.h"
#include "cats/free_position.h"
#include "cats/scene_display_control.h"
#include "core/player_data_component.h"
#include "platform/random.h"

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
    OpenCatMessage(row.catId, row.catName);
}

}  // namespace gatolar
