/*
 * Builds the static scenery map in two passes: the first loads a picture and makes a shop entry
 * for each name, the second joins them by index into rows. Ids follow the order of the names, so a
 * new name belongs at the end; elsewhere it would shift the ids that player records hold.
 */
#include "cats/catalogue/scene_dictionary.h"

#include <string>

std::map<int, SceneClass> SceneDictionary::sceneList;

void SceneDictionary::OnStart() {
    sceneList.clear();
    sceneShopList.clear();
    sceneSpriteList.clear();
    auxId = 0;
    for (const char* name : {"Quarto", "Jardim"}) {
        auxSprite = eng::Assets::LoadSprite(std::string("Sprites/Scenery/") + name);
        sceneSpriteList.push_back(auxSprite);
        sceneShop = ShopItemClass(auxId, SCENECATEGORY, name, "Desc", 12, "coin", auxSprite);
        ++auxId;
        sceneShopList.push_back(sceneShop);
    }
    for (size_t i = 0; i < sceneShopList.size(); ++i) {
        scene = SceneClass(static_cast<int>(i), sceneShopList[i].itemName, sceneSpriteList[i],
                           sceneShopList[i]);
        sceneList[static_cast<int>(i)] = scene;
    }
}

const SceneClass* SceneDictionary::Find(int sceneId) {
    auto it = sceneList.find(sceneId);
    return it == sceneList.end() ? nullptr : &it->second;
}
