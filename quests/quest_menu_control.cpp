/*
 * Builds the quest panel's rows from the player's running quests. A rebuild destroys the old rows,
 * then copies the template once per quest, adds a QuestBusyUpdate timer to it, dresses the
 * portrait and places the row. The static updateQuests flag requests a rebuild, which the next
 * frame of the panel carries out before it sets the empty-panel text. During a build adOn lets at
 * most one row offer the shortcut; after that each timer runs its own row.
 */
#include "quests/quest_menu_control.h"

#include <string>

#include "cats/catalogue/cat_helper_dictionary.h"
#include "cats/scene_display_control.h"
#include "core/player_data_component.h"
#include "platform/log.h"
#include "platform/widgets.h"
#include "quests/catalogue/quest_rules.h"
#include "quests/quest_busy_update.h"
#include "wardrobe/catalogue/roupas_dictionary.h"

bool QuestMenuControl::adOn = false;
bool QuestMenuControl::updateQuests = false;

namespace {

// A null object is accepted, so the result of FindChild can be passed in unchecked.
void SetPicture(eng::Object* o, const eng::Sprite& sprite) {
    if (!o) return;
    if (auto* image = o->GetComponent<eng::Image>()) image->sprite = sprite;
}

// A worn hat or face item on the row's portrait; hidden when not worn or not in the catalogue.
void WearOnPortrait(eng::Object* row, const char* child, bool worn, int category, int itemId,
                    int catId) {
    eng::Object* slot = row->FindChild(child);
    if (!slot) return;
    // An item that is not worn skips the lookup, so the id 0 passed for a cat without a record is
    // not reported as missing.
    const RoupinhaClass* item = worn ? RoupasDictionary::Find(category, itemId) : nullptr;
    if (worn && !item)
        eng::Log::Error("QuestMenuControl: cat " + std::to_string(catId) + " wears " + child + " " +
                        std::to_string(itemId) + ", which the catalogue does not have");
    slot->SetActive(item != nullptr);
    if (item) SetPicture(slot, item->idleSprite);
}

}  // namespace

void QuestMenuControl::OnStart() {
    if (!player) player = gatolar::PlayerData::Instance;
    if (auto* d = eng::Object::FindComponent<SceneDisplayControl>("SceneryBG")) sceneDisplay = d;
    // adOn is static, and UpdateQuestMenu can return before its own reset when the player,
    // template or container is missing, so a value left by an earlier panel is cleared here.
    adOn = false;
    UpdateQuestMenu();
}

void QuestMenuControl::OnFrame() {
    if (updateQuests) {
        UpdateQuestMenu();
        updateQuests = false;
    }
    // A collected row goes without a rebuild, so the empty panel is told by the rows left.
    eng::Object* empty = emptyText.Get();
    eng::Object* container = empty ? buscaContainer.Get() : nullptr;
    if (container) {
        bool anyRow = false;
        // Rows being destroyed may still be children of the container, so they do not count; the
        // first remaining row ends the search.
        for (size_t i = 0; i < container->ChildCount() && !anyRow; ++i)
            anyRow = !container->Child(i)->IsDestroying();
        // Equal values mean the text is in the wrong state, shown beside rows or hidden without
        // any, so SetActive is called only on a change.
        if (empty->activeSelf() == anyRow) empty->SetActive(!anyRow);
    }
}

void QuestMenuControl::ClearBuscas() {
    // Finding rows by tag needs no container, so UpdateQuestMenu can clear them before its null
    // checks.
    for (eng::Object* row : eng::Object::FindAllWithTag("BuscaPrefab")) eng::Object::Destroy(row);
}

void QuestMenuControl::UpdateQuestMenu() {
    ClearBuscas();
    if (!player) player = gatolar::PlayerData::Instance;
    if (!player || !buscaPrefab || !buscaContainer) return;
    gatolar::PlayerData& p = *player;

    const float width = buscaContainer->Width();
    const int count = p.playerQuests.Count();
    // The row that held the shortcut is gone; a value left at true would keep every new row from
    // offering it.
    adOn = false;
    int index = 0;
    for (const auto& [catId, busca] : p.playerQuests) {
        eng::Object* row = eng::Object::Instantiate(*buscaPrefab, buscaContainer.Get());
        auto* timer = row->AddComponent<QuestBusyUpdate>();
        timer->questId = catId;
        timer->messageMenu = messageMenu;
        adButtonObj = row->FindChild("AdButton");
        adVoltar = row->FindChild("AdBack");

        // The restart is stored on the player: 6 becomes 1 at the first row, and later rows find
        // it already changed.
        p.questAdCount = quest_rules::RestartAdCount(p.questAdCount);
        eng::Log::Info("ASS: " + std::to_string(p.questAdCount));
        // With 10 completed quests and a questAdCount of 5, the first row takes the shortcut and
        // adOn refuses it to the others. A new timer's questComplete is still false even if its
        // time has run out; CompletedQuest then hides the badge.
        if (quest_rules::OffersShortcut(p.totalQuests, p.questAdCount, adOn,
                                        timer->questComplete)) {
            adOn = true;
            if (adButtonObj) adButtonObj->SetActive(true);
            if (adVoltar) adVoltar->SetActive(true);
            timer->activeAd = true;
        }

        if (const CatHelperclass* cat = CatHelperDictionary::Find(catId))
            SetPicture(row->FindChild("CatImg"), cat->catHead);
        else
            eng::Log::Error("QuestMenuControl: cat " + std::to_string(catId) +
                            " is not in the catalogue");

        // Name and clothes live on the all-cats record: the last one with this id, or the
        // first of the list when none has it.
        PlayerCatPtr record;
        for (const PlayerCatPtr& c : p.playerAllCats)
            if (c && c->catId == catId) record = c;
        if (!record && !p.playerAllCats.empty()) record = p.playerAllCats.front();
        WearOnPortrait(row, "CatHat", record && record->cHat, RoupasDictionary::HATCATEGORY,
                       record ? record->cHatId : 0, catId);
        WearOnPortrait(row, "CatFace", record && record->cFace, RoupasDictionary::FACECATEGORY,
                       record ? record->cFaceId : 0, catId);

        // Rows follow the order of playerQuests, and index must rise once per quest to match
        // count: two rows over a width of 400 sit at -100 and 100.
        row->layout.anchoredPosition.x = quest_rules::RowX(width, count, index++);
    }
}
