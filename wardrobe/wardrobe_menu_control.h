#pragma once
// The wardrobe: one owned cat at a time, large and dressed, with arrows to step through the cats,
// its name field, and a paged grid of the owned clothes of one slot. Tapping an item puts it on
// the cat on show or takes it off; the scenery shows the change at once. Neither dressing nor
// renaming saves: the next save writes them.
#include <utility>
#include <vector>

#include "cards/catalogue/pagination.h"
#include "core/player_cat.h"
#include "core/player_roupa_class.h"
#include "platform/handle.h"
#include "platform/object.h"
#include "platform/widgets.h"

namespace gatolar {
class PlayerData;
}
class SceneDisplayControl;

class WardrobeMenuControl : public eng::ComponentOf<WardrobeMenuControl> {
  public:
    // A request to open on the first cat, the hat slot and page 1; the navigation sets it each
    // time the wardrobe opens.
    static bool updateRoupas;

    eng::Ref<gatolar::PlayerData> player;
    eng::Ref<SceneDisplayControl> sceneDisplay;
    eng::Ref<eng::Object> roupasContainer;
    eng::Ref<eng::Object> roupaItem;  // the cell template, tagged "WDitem", with "Image"
    eng::Ref<eng::Object> catObj;     // with "Hat", "Body", "Face" and "Tail"
    eng::Ref<eng::Object> catSetaRight;
    eng::Ref<eng::Object> catSetaLeft;
    eng::Ref<eng::Object> containerSetaRight;
    eng::Ref<eng::Object> containerSetaLeft;
    eng::Ref<eng::EditableText> inputCatName;
    std::string nameInput;
    eng::Ref<eng::Button> hatButton;
    eng::Ref<eng::Button> bodyButton;
    eng::Ref<eng::Button> faceButton;
    eng::Ref<eng::Button> tailButton;
    // The page under the grid ("1/2") and the line shown when the slot holds nothing; optional.
    eng::Ref<eng::Text> pageText;
    eng::Ref<eng::Object> emptyText;

    Pagination roupasPage;
    std::vector<PlayerRoupaClass> roupasList;
    PlayerCatPtr currentCat;
    int currentCatI = 0;
    // The slot on show (1 hat, 2 body, 3 face, 4 tail).
    int roupasCategory = 1;

    void CatDisplay(int i);
    void CatSetaRight();
    void CatSetaLeft();
    void ChangeRoupasContainer(int roupaCategory);
    void UpdateRoupasView(int col, int row, int roupaCategory);
    void TrocarRoupa(const PlayerRoupaClass& roupa);
    void ChangeName();
    void DestroyRoupas();

    void OnStart() override;
    void OnFrame() override;
    void VisitRefs(eng::RefVisitor& v) override;

  private:
    // Shows the slot's child of catObj as the cat on show wears it.
    void DressSlot(int category);
    // Rings the cells of what the cat on show wears.
    void MarkWorn();

    // The cells of the page on show, with the owned item each stands for.
    std::vector<std::pair<eng::Ref<eng::Object>, PlayerRoupaClass>> cells_;
};
