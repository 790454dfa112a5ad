/*
 * Draws the scenery on show with its cats and places the golden cat. OnStart finds the player,
 * hides the position groups, does the first draw and starts the golden cat check; later redraws
 * are requested through the static showCats, which OnFrame serves. ShowCats removes the old
 * figures, has TakeActiveGroup reread the positions, and calls DrawCat for each cat of this
 * scenery. A cat's catPosId is an index into scenePos, so scenePos must be refreshed before any
 * figure is drawn.
 */
#include "cats/scene_display_control.h"

#include <string>

#include "cats/cat_gold.h"
#include "cats/catalogue/cat_helper_dictionary.h"
#include "cats/catalogue/scene_dictionary.h"
#include "cats/free_position.h"
#include "cats/scenery_view.h"
#include "core/player_data_component.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/widgets.h"
#include "wardrobe/catalogue/roupas_dictionary.h"

eng::Ref<SceneDisplayControl> SceneDisplayControl::Instance;
bool SceneDisplayControl::showCats = false;
int SceneDisplayControl::catToShow = -1;

namespace {

// The record that holds a cat's identity, name and clothes: the last one in the all-cats list
// with its id, or the at-home record itself when the list has none.
PlayerCatPtr IdentityOf(const gatolar::PlayerData& player, const PlayerCatPtr& atHome) {
    PlayerCatPtr found;
    for (const PlayerCatPtr& cat : player.playerAllCats)
        if (cat && cat->catId == atHome->catId) found = cat;
    return found ? found : atHome;
}

// One worn item on the child `slot` of a figure: shown with the item's picture, or hidden when
// not worn or when the catalogue has no such item (a save from elsewhere).
bool DressSlot(eng::Object& figure, const char* slot, bool worn, int category, int itemId,
               bool asleep, int catId) {
    eng::Object* child = figure.FindChild(slot);
    if (!child) return false;
    const RoupinhaClass* item = worn ? RoupasDictionary::Find(category, itemId) : nullptr;
    if (worn && !item)
        eng::Log::Error("SceneDisplayControl: cat " + std::to_string(catId) + " wears " + slot +
                        " " + std::to_string(itemId) + ", which the catalogue does not have");
    child->SetActive(item != nullptr);
    if (item)
        if (auto* image = child->GetComponent<eng::Image>())
            image->sprite = asleep ? item->sleepSprite : item->idleSprite;
    // DrawCat uses this result for the tail, which may wag only when an item is really shown.
    return item != nullptr;
}

}  // namespace

void SceneDisplayControl::OnCreate() {
    Instance = this;
}

void SceneDisplayControl::OnStart() {
    if (auto* p = eng::Object::FindComponent<gatolar::PlayerData>("PlayerData")) player = p;
    scenePositions.clear();
    scenePosList.clear();
    // The order found here matters: TakeActiveGroup picks a group by its index in scenePosList.
    // Every group is hidden now, and the one in use is switched on later.
    for (eng::Object* group : eng::Object::FindAllWithTag("ScenePositions")) {
        scenePositions.push_back(group);
        scenePosList.push_back(group);
        group->SetActive(false);
    }
    ShowScenery();
    if (!scenePosList.empty()) activeScene = scenePosList.front();
    ShowCats();
    // The room opens where the first cat stands.
    if (!catHelpers.empty() && catHelpers.front()) BringIntoView(*catHelpers.front(), true);
    // The check can call back into DisplayOneCat, so it runs last, when the player and the
    // position groups are in place.
    if (CatGold::Instance) CatGold::Instance->CheckGoldCat();
}

void SceneDisplayControl::OnFrame() {
    // However many requests were made since the last frame, they lead to one redraw.
    if (showCats) {
        ShowCats();
        showCats = false;
    }
}

void SceneDisplayControl::ShowScenery() {
    if (!player) return;
    auto* picture = GetComponent<eng::Image>();
    const SceneClass* scene = SceneDictionary::Find(player->playerActiveScene);
    if (!scene)
        eng::Log::Error("SceneDisplayControl: no scenery " +
                        std::to_string(player->playerActiveScene));
    // An unknown scenery id leaves the previous picture in place.
    if (picture && scene) picture->sprite = scene->sceneSprite;
}

void SceneDisplayControl::TakeActiveGroup() {
    // Scenery 1 takes the second group; any other id, or no player, takes the first. If the list
    // is too short, activeScene becomes null and scenePos stays empty, so no cat can be drawn.
    const size_t index = player && player->playerActiveScene == 1 ? 1 : 0;
    activeScene = index < scenePosList.size() ? scenePosList[index].Get() : nullptr;
    scenePos.clear();
    if (!activeScene) return;
    activeScene->SetActive(true);
    for (size_t i = 0; i < activeScene->ChildCount(); ++i) {
        eng::Object* child = activeScene->Child(i);
        // Cat figures are children of this group too, so the tag tells positions from figures.
        // Child order gives each position its index in scenePos.
        if (child->CompareTag("scenePosDef") && !child->IsDestroying())
            scenePos.push_back(child->layout.anchoredPosition);
    }
}

void SceneDisplayControl::ShowCats() {
    if (!player) return;
    ShowScenery();
    std::vector<PlayerCatPtr> atHome;
    for (const auto& [id, cat] : player->playerActiveCats) atHome.push_back(cat);
    // The old group has to be hidden while activeScene still names it, because TakeActiveGroup
    // replaces that reference and shows the new group.
    if (activeScene) activeScene->SetActive(false);
    for (const eng::Ref<eng::Object>& figure : catHelpers)
        if (figure) eng::Object::Destroy(figure.Get());
    catHelpers.clear();
    TakeActiveGroup();
    // Cats of another scenery stay in the player's at-home map but get no figure here.
    for (const PlayerCatPtr& cat : atHome)
        if (cat && cat->catSceneId == player->playerActiveScene) DrawCat(cat, cat->catPosId);
    // A negative catToShow means no cat was asked for. AddCatHelper sets it to the new cat's id,
    // so the view moves to that cat after the redraw.
    if (catToShow >= 0)
        for (const eng::Ref<eng::Object>& figure : catHelpers)
            if (auto* var = figure ? figure->GetComponent<CatVar>() : nullptr;
                var && var->catId == catToShow)
                BringIntoView(*figure, false);
    // Cleared even when no figure matched, so a request counts for one redraw only.
    catToShow = -1;
}

void SceneDisplayControl::DrawCat(const PlayerCatPtr& atHome, int p) {
    // Name and clothes come from this record, while the position comes from the at-home record
    // through p.
    const PlayerCatPtr cat = IdentityOf(*player, atHome);
    const CatHelperclass* row = CatHelperDictionary::Find(cat->catId);
    // A save from elsewhere may name a cat or a position this scene does not have: the cat is
    // not drawn, and its record stays as it is.
    if (!row) {
        eng::Log::Error("SceneDisplayControl: cat " + std::to_string(cat->catId) +
                        " is not in the catalogue");
        return;
    }
    if (p < 0 || p >= static_cast<int>(scenePos.size())) {
        eng::Log::Error("SceneDisplayControl: cat " + std::to_string(cat->catId) +
                        " stands on position " + std::to_string(p) + " of " +
                        std::to_string(scenePos.size()));
        return;
    }
    if (!catPrefab || !activeScene) return;

    eng::Object* figure = eng::Object::Instantiate(*catPrefab, activeScene.Get());
    // Listed here so that the next ShowCats can destroy it.
    catHelpers.push_back(figure);
    // Kept in a member because DisplayOneCat reads it after the call to find the figure just
    // drawn.
    currentCat = figure->GetComponent<CatVar>();
    // The figure moves in among the position children. Their order relative to each other does not
    // change, so the next TakeActiveGroup reads the same indexes.
    figure->SetSiblingIndex(p);
    if (currentCat) {
        currentCat->catId = cat->catId;
        currentCat->catName = cat->catName.value_or("");
    }
    if (auto* picture = figure->GetComponent<eng::Image>()) picture->sprite = row->catSprite;
    catAnimator = figure->GetComponent<eng::AnimationController>();
    if (catAnimator) catAnimator->SetInt("catId", cat->catId);

    const float r = eng::Random::Range(0.0f, 1.0f);
    // With two or more cats and debug mode off, about one draw in four makes a cat tired: r = 0.2
    // does, r = 0.6 does not. A lone cat stays awake. The chance is taken anew at each draw, so a
    // redraw can change it.
    const bool tired = player->playerAllCats.size() > 1 && r <= 0.25f && !player->debugMode;
    if (currentCat) currentCat->tiredOut = tired;
    if (catAnimator) catAnimator->SetInt("catState", tired ? 3 : 0);

    DressSlot(*figure, "Hat", cat->cHat, RoupasDictionary::HATCATEGORY, cat->cHatId, tired,
              cat->catId);
    DressSlot(*figure, "Body", cat->cBody, RoupasDictionary::BODYCATEGORY, cat->cBodyId, tired,
              cat->catId);
    DressSlot(*figure, "Face", cat->cFace, RoupasDictionary::FACECATEGORY, cat->cFaceId, tired,
              cat->catId);
    const bool tail = DressSlot(*figure, "Tail", cat->cTail, RoupasDictionary::TAILCATEGORY,
                                cat->cTailId, tired, cat->catId);
    if (eng::Object* tailObj = figure->FindChild("Tail"))
        if (auto* wag = tailObj->GetComponent<eng::AnimationController>()) {
            // A sleeping cat's tail lies still; an awake one wags its own way.
            wag->SetEnabled(tail && !tired);
            if (tail && !tired) wag->SetInt("tailID", cat->cTailId);
        }

    figure->layout.anchoredPosition = scenePos[p];
}

bool SceneDisplayControl::DisplayOneCat(int catId, bool /*changePos*/, bool catGold) {
    if (!player) return false;
    ShowScenery();
    TakeActiveGroup();
    const int positions = static_cast<int>(scenePos.size());
    if (catGold) {
        // Without a free position the result is false, and CheckGoldCat then leaves goldCatActive
        // off.
        std::optional<int> index = DrawFreePosition(player->playerActiveCats, positions, "CatGold");
        if (!index || !catGoldPrefab || !activeScene) return false;
        // This figure is not added to catHelpers, so ShowCats does not destroy it on a redraw;
        // ShowAd removes it when it is pressed.
        eng::Object* figure = eng::Object::Instantiate(*catGoldPrefab, activeScene.Get());
        figure->layout.anchoredPosition = scenePos[*index];
        // The listener runs long after this method returns, so it captures a handle it can test at
        // the press instead of the raw pointer.
        eng::Ref<eng::Object> self = figure;
        if (auto* button = figure->GetComponentInChildren<eng::Button>(true))
            button->onClick.AddListener("ShowAd", [self] {
                if (self && CatGold::Instance) CatGold::Instance->ShowAd(self.Get());
            });
        return true;
    }
    eng::Random::Range(0, positions);  // drawn and unused: where the cat stands is in its record
    PlayerCatPtr* atHome = player->playerActiveCats.Find(catId);
    if (!atHome || !*atHome) {
        eng::Log::Error("SceneDisplayControl: cat " + std::to_string(catId) + " is not at home");
        return false;
    }
    const int p = (*atHome)->catPosId;
    // The at-home record and those in the all-cats list may be separate objects, so the position
    // is copied to every record with this id to keep them in step.
    for (const PlayerCatPtr& cat : player->playerAllCats)
        if (cat && cat->catId == catId) cat->catPosId = p;
    DrawCat(*atHome, p);
    // DrawCat can return early and leave currentCat on an earlier figure, hence the comparison of
    // ids before the view moves.
    if (currentCat && currentCat->catId == catId) BringIntoView(currentCat->object(), false);
    return true;
}

void SceneDisplayControl::VisitRefs(eng::RefVisitor& v) {
    v(catPrefab);
    v(catGoldPrefab);
    v(scenePositions);
    v(activeScene);
    v(scenePosList);
    v(catHelpers);
    v(player);
    v(catAnimator);
    v(currentCat);
}
