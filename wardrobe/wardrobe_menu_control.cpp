/*
 * Runs the wardrobe screen: it shows one cat with its clothes and a paged grid of owned items for
 * one slot. OnStart finds the player data and binds the buttons, then shows the first cat and the
 * hats; OnFrame repeats that opening view on request. CatDisplay picks the cat, while
 * ChangeRoupasContainer picks the slot and has UpdateRoupasView build the cells. A tap on a cell
 * reaches TrocarRoupa, which changes the cat and refreshes its figure, the rings and the scenery.
 * The cat and the slot change independently, and MarkWorn brings the two together after either one
 * changes.
 */
#include "wardrobe/wardrobe_menu_control.h"

#include <string>
#include <utility>

#include "cards/catalogue/gallery.h"
#include "cats/catalogue/cat_helper_dictionary.h"
#include "cats/scene_display_control.h"
#include "core/player_data_component.h"
#include "ui/button_bind.h"
#include "wardrobe/catalogue/roupas_dictionary.h"
#include "wardrobe/catalogue/wardrobe_rules.h"

bool WardrobeMenuControl::updateRoupas = false;

namespace {

// Twelve cells to a page. The panel builder sizes the grid and the cell template for these counts,
// so change them together.
constexpr int kColumns = 4;
constexpr int kRows = 3;

// Indexed by slot number minus 1; the names must match the children the panel builder puts under
// CatObj.
constexpr const char* kSlotChild[] = {"Hat", "Body", "Face", "Tail"};

// The child of catObj for a slot; any value but 2, 3 or 4 is the hat.
const char* SlotChild(int category) {
    return category >= 2 && category <= 4 ? kSlotChild[category - 1] : kSlotChild[0];
}

// The catalogue's slot number for a wardrobe slot (the hat for anything else).
int CatalogueSlot(int category) {
    // Needed because the catalogue returns nullptr for an unknown slot, while wardrobe_rules falls
    // back to the hat. Slot 7 becomes 1 here, so both sides speak of the same clothes.
    return category >= 2 && category <= 4 ? category : RoupasDictionary::HATCATEGORY;
}

void SetShown(const eng::Ref<eng::Object>& o, bool shown) {
    if (eng::Object* p = o.Get()) p->SetActive(shown);
}

eng::Image* ImageOf(eng::Object* o) {
    return o ? o->GetComponent<eng::Image>() : nullptr;
}

eng::Button* ButtonOf(const eng::Ref<eng::Object>& o) {
    return o ? o->GetComponent<eng::Button>() : nullptr;
}

}  // namespace

// Covers the references held inside roupasPage and cells_ as well as the panel's own; a new Ref
// field belongs in this list too.
void WardrobeMenuControl::VisitRefs(eng::RefVisitor& v) {
    v(player);
    v(sceneDisplay);
    v(roupasContainer);
    v(roupaItem);
    v(catObj);
    v(catSetaRight);
    v(catSetaLeft);
    v(containerSetaRight);
    v(containerSetaLeft);
    v(inputCatName);
    v(hatButton);
    v(bodyButton);
    v(faceButton);
    v(tailButton);
    v(pageText);
    v(emptyText);
    v(roupasPage.setaRight);
    v(roupasPage.setaLeft);
    for (auto& cell : cells_) v(cell.first);
}

void WardrobeMenuControl::OnStart() {
    if (auto* p = eng::Object::FindComponent<gatolar::PlayerData>("PlayerData")) player = p;
    if (auto* d = eng::Object::FindComponent<SceneDisplayControl>("SceneryBG")) sceneDisplay = d;
    currentCatI = 0;

    // The order of the buttons gives the slot numbers 1 to 4. Each handler captures its own copy
    // c, as the shared counter has moved on by the time a button is pressed.
    int category = 0;
    for (eng::Button* b : {hatButton.Get(), bodyButton.Get(), faceButton.Get(), tailButton.Get()}) {
        const int c = ++category;
        ui::BindWhileAlive(b, "ChangeRoupasContainer", this,
                           [c](WardrobeMenuControl& w) { w.ChangeRoupasContainer(c); });
    }
    if (eng::Button* b = ButtonOf(catSetaLeft))
        b->onClick.AddListener("CatSetaLeft", this, &WardrobeMenuControl::CatSetaLeft);
    if (eng::Button* b = ButtonOf(catSetaRight))
        b->onClick.AddListener("CatSetaRight", this, &WardrobeMenuControl::CatSetaRight);
    if (eng::EditableText* field = inputCatName.Get()) {
        eng::Ref<WardrobeMenuControl> self = this;
        // Keeps the latest typed text, because ChangeName gets no text from the end of editing and
        // reads nameInput instead. The handle is tested first, so typing does nothing once this
        // component is gone.
        field->onValueChanged.AddListener("nameInput", [self](std::string typed) {
            if (self) self->nameInput = std::move(typed);
        });
        field->onEndEdit.AddListener("ChangeName", this, &WardrobeMenuControl::ChangeName);
    }

    // The cat comes first, so that currentCat is set when the new cells get their rings.
    CatDisplay(0);
    ChangeRoupasContainer(1);
}

// Several requests before one frame cause a single rebuild. The request is dropped afterwards even
// when there is no player and both calls did nothing.
void WardrobeMenuControl::OnFrame() {
    if (!updateRoupas) return;
    CatDisplay(0);
    ChangeRoupasContainer(1);
    updateRoupas = false;
}

// May ask for a place past the end; ChooseCat brings the index back into range.
void WardrobeMenuControl::CatSetaRight() {
    CatDisplay(currentCatI + 1);
}

void WardrobeMenuControl::CatSetaLeft() {
    CatDisplay(currentCatI - 1);
}

// Shows cat i, clamped to the owned cats, and refreshes all that depends on it: arrows, figure,
// name, clothes and rings. The grid's cells stay as they are, since the owned clothes belong to
// the player and not to the cat.
void WardrobeMenuControl::CatDisplay(int i) {
    if (!player) return;
    const auto& cats = player->playerAllCats;
    const wardrobe_rules::CatChoice choice =
        wardrobe_rules::ChooseCat(i, static_cast<int>(cats.size()));
    SetShown(catSetaLeft, choice.leftArrow);
    SetShown(catSetaRight, choice.rightArrow);
    currentCatI = choice.index;
    // With no cats the index is still 0, so the empty list must be tested before it is read.
    currentCat = cats.empty() ? nullptr : cats[static_cast<size_t>(currentCatI)];

    // Without a cat there is nothing to dress or name; the figure stays away, the field empty.
    SetShown(catObj, currentCat != nullptr);
    if (eng::EditableText* field = inputCatName.Get()) field->interactable = currentCat != nullptr;
    if (!currentCat) {
        if (eng::EditableText* field = inputCatName.Get()) field->SetText("");
        // Takes the rings off the cells, as no cat wears anything now.
        MarkWorn();
        return;
    }
    if (eng::Image* picture = ImageOf(catObj.Get())) {
        const CatHelperclass* row = CatHelperDictionary::Find(currentCat->catId);
        picture->sprite = row ? row->catSprite : eng::Sprite();
    }
    if (eng::EditableText* field = inputCatName.Get())
        field->SetText(currentCat->catName.value_or(""));
    // All four slots are set, also the bare ones, or clothes of the cat shown before would stay on
    // this one.
    for (int category = 1; category <= 4; ++category) DressSlot(category);
    MarkWorn();
}

void WardrobeMenuControl::DressSlot(int category) {
    eng::Object* child = catObj ? catObj->FindChild(SlotChild(category)) : nullptr;
    if (!child || !currentCat) return;
    PlayerCat& cat = *currentCat;
    // Stays null when the slot's flag is off or the catalogue lacks the id; either way the child
    // is cleared and hidden below.
    const RoupinhaClass* item =
        wardrobe_rules::WornFlag(cat, category)
            ? RoupasDictionary::Find(CatalogueSlot(category), wardrobe_rules::WornId(cat, category))
            : nullptr;
    eng::Image* image = ImageOf(child);
    if (image) image->sprite = item ? item->idleSprite : eng::Sprite();
    child->SetActive(item != nullptr);
}

void WardrobeMenuControl::ChangeRoupasContainer(int roupaCategory) {
    if (!player) return;
    roupasCategory = roupaCategory;
    int slot = 0;
    for (eng::Button* b : {hatButton.Get(), bodyButton.Get(), faceButton.Get(), tailButton.Get()})
        if (eng::Object* ring = b ? b->object().FindChild("Selected") : nullptr)
            ring->SetActive(++slot == CatalogueSlot(roupaCategory));
    // A copy of the owned list: clothes gained later appear only when this method runs again. The
    // page object is made anew with the list's size, so its range fits the list that
    // UpdateRoupasView indexes.
    roupasList = wardrobe_rules::OwnedList(*player, roupaCategory);
    roupasPage = Pagination(containerSetaRight, containerSetaLeft, kColumns * kRows,
                            static_cast<int>(roupasList.size()));
    roupasPage.PageChanged();

    // Each arrow holds exactly one handler, so a press moves one page however often the slots
    // were switched.
    const int c = roupaCategory;
    if (eng::Button* b = ButtonOf(containerSetaLeft)) {
        b->onClick.RemoveAllListeners();
        ui::BindWhileAlive(b, "ClickSetaLeft", this, [c](WardrobeMenuControl& w) {
            // The page must move before the view is rebuilt, because the rebuild reads the page's
            // element range.
            w.roupasPage.ClickSetaLeft();
            w.UpdateRoupasView(kColumns, kRows, c);
        });
    }
    if (eng::Button* b = ButtonOf(containerSetaRight)) {
        b->onClick.RemoveAllListeners();
        ui::BindWhileAlive(b, "ClickSetaRight", this, [c](WardrobeMenuControl& w) {
            w.roupasPage.ClickSetaRight();
            w.UpdateRoupasView(kColumns, kRows, c);
        });
    }
    UpdateRoupasView(kColumns, kRows, roupaCategory);
}

void WardrobeMenuControl::DestroyRoupas() {
    // Finds the cells by tag rather than through cells_, so other objects must not carry the tag
    // WDitem.
    for (eng::Object* cell : eng::Object::FindAllWithTag("WDitem")) eng::Object::Destroy(cell);
    cells_.clear();
}

// Switches rings on the existing cells without rebuilding them, which is enough after a change of
// cat or a tap.
void WardrobeMenuControl::MarkWorn() {
    for (auto& [cell, roupa] : cells_)
        if (eng::Object* ring = cell ? cell->FindChild("Worn") : nullptr)
            ring->SetActive(currentCat &&
                            wardrobe_rules::Wears(*currentCat, roupa.roupaCategory, roupa.roupaId));
}

// Rebuilds the page on show from roupasList and roupasPage, which must already belong to the slot
// passed in. The old cells go first; the page text and the empty line are updated even when there
// is no container or template to build cells with.
void WardrobeMenuControl::UpdateRoupasView(int col, int row, int roupaCategory) {
    DestroyRoupas();
    if (pageText)
        pageText->text = roupasPage.totalPages > 1 ? std::to_string(roupasPage.currentPage) + "/" +
                                                         std::to_string(roupasPage.totalPages)
                                                   : "";
    SetShown(emptyText, roupasList.empty());
    if (!roupasContainer || !roupaItem) return;
    Gallery gallery(col, row);
    const float w = roupasContainer->Width();
    const float h = roupasContainer->Height();
    const int slot = CatalogueSlot(roupaCategory);
    for (int index = roupasPage.InitalElement(); index < roupasPage.FinalElement(); ++index) {
        // Copied, so the cell's handler does not depend on roupasList, which the next slot switch
        // replaces.
        const PlayerRoupaClass roupa = roupasList[static_cast<size_t>(index)];
        eng::Object* cell = eng::Object::Instantiate(*roupaItem, roupasContainer.Get());
        // An owned item missing from the catalogue still gets its cell and its handler, only
        // without an icon.
        if (const RoupinhaClass* item = RoupasDictionary::Find(slot, roupa.roupaId))
            if (eng::Image* image = ImageOf(cell->FindChild("Image")))
                image->sprite = item->roupaShop.itemSprite;
        // The index counts through the whole owned list, k only within the page: index 17 with 12
        // cells to a page is k = 5. A grid of 448 x 372 gives steps of 448 / 4 = 112 and 372 / 3 =
        // 124.
        const int k = index % (col * row);
        cell->layout.anchoredPosition = {gallery.GetPosX(k, w / static_cast<float>(col)),
                                         gallery.GetPosY(k, h / static_cast<float>(row))};
        ui::BindWhileAlive(cell->GetComponent<eng::Button>(), "TrocarRoupa", this,
                           [roupa](WardrobeMenuControl& self) { self.TrocarRoupa(roupa); });
        cells_.emplace_back(cell, roupa);
    }
    MarkWorn();
}

void WardrobeMenuControl::TrocarRoupa(const PlayerRoupaClass& roupa) {
    if (!player || currentCatI < 0 ||
        static_cast<size_t>(currentCatI) >= player->playerAllCats.size())
        return;
    // Fetched again by index, so the item goes on the cat that stands at this place in the
    // player's list now.
    currentCat = player->playerAllCats[static_cast<size_t>(currentCatI)];
    if (!currentCat) return;
    wardrobe_rules::TrocarRoupa(*currentCat, roupa);
    // Only the tapped slot can have changed on the figure, but every ring is checked, since the
    // item just replaced must lose its own.
    DressSlot(roupa.roupaCategory);
    MarkWorn();
    if (sceneDisplay) sceneDisplay->ShowCats();
}

// Runs when editing ends and stores what the field's change handler last put in nameInput; without
// a cat there is nothing to name.
void WardrobeMenuControl::ChangeName() {
    if (!currentCat) return;
    wardrobe_rules::ChangeName(*currentCat, nameInput);
}
