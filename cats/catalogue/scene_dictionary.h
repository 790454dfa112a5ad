#pragma once
// The catalogue of sceneries: the bedroom (0) and the garden (1).
#include <map>
#include <vector>

#include "cats/catalogue/scene_class.h"
#include "platform/object.h"

class SceneDictionary : public eng::ComponentOf<SceneDictionary> {
  public:
    static constexpr int SCENECATEGORY = 5;
    static std::map<int, SceneClass> sceneList;

    std::vector<ShopItemClass> sceneShopList;
    std::vector<eng::Sprite> sceneSpriteList;
    SceneClass scene;
    ShopItemClass sceneShop;
    eng::Sprite auxSprite;
    int auxId = 0;

    void OnStart() override;

    // The scenery of an id, or nullptr when a save names one the catalogue does not have.
    static const SceneClass* Find(int sceneId);
};
