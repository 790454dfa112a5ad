/*
 * Builds the clothing tables from fixed rows and looks items up in them. OnCreate hands each
 * slot's rows and picture paths to BuildSlot, which loads the pictures, makes the shop entries and
 * fills that slot's map. The maps are static, so ListOf and Find need no instance, but they find
 * no items until OnCreate has run. Item ids are row positions and start again at 0 in each slot,
 * so a lookup needs both the slot and the id.
 */
#include "wardrobe/catalogue/roupas_dictionary.h"

#include <string>

#include "localization/localization_manager.h"

std::map<int, RoupinhaClass> RoupasDictionary::hatList;
std::map<int, RoupinhaClass> RoupasDictionary::bodyList;
std::map<int, RoupinhaClass> RoupasDictionary::faceList;
std::map<int, RoupinhaClass> RoupasDictionary::tailList;

namespace {

// A row's position in its array becomes the item's id, so inserting or reordering rows changes
// which item a stored id means; new rows go at the end. The viking hat is id 9, the viking body id
// 7.
struct ItemRow {
    const char* nameKey;
    const char* picture;
    int price;
    const char* currency;
};

// Where a slot's pictures live: folder and suffix of the worn pictures and of the shop icon.
struct SlotPaths {
    const char* folder;
    const char* idleSuffix;
    const char* sleepSuffix;
    const char* iconSuffix;
};

constexpr ItemRow kHats[] = {
    {"HAT_ASTRONAUTA", "astronauta", 120, "coin"}, {"HAT_CHIFREBODE", "chifreBode", 80, "ruby"},
    {"HAT_CHIFRE", "chifre", 120, "coin"},         {"HAT_DISCO", "disco", 100, "coin"},
    {"HAT_GAUCHO", "gaucho", 100, "coin"},         {"HAT_GREGO", "grego", 150, "coin"},
    {"HAT_MEXICANO", "mexicano", 200, "coin"},     {"HAT_PIRATA", "pirata", 55, "ruby"},
    {"HAT_PIZZA", "pizzaiolo", 150, "coin"},       {"HAT_VIKING", "viking", 55, "ruby"},
};
constexpr ItemRow kFaces[] = {
    {"FACE_BIGODE", "bigode", 50, "ruby"},
    {"FACE_TAPAOLHO", "tapaOlho", 200, "coin"},
};
constexpr ItemRow kBodies[] = {
    {"BODY_ASTRONAUTA", "astronauta", 150, "coin"}, {"BODY_DISCO", "disco", 100, "coin"},
    {"BODY_GAUCHO", "gaucho", 40, "ruby"},          {"BODY_GREGO", "grego", 50, "coin"},
    {"BODY_MEXICANO", "mexicano", 55, "ruby"},      {"BODY_PIRATA", "pirata", 220, "coin"},
    {"BODY_PIZZAIOLO", "pizzaiolo", 180, "coin"},   {"BODY_VIKING", "viking", 120, "coin"},
};
constexpr ItemRow kTails[] = {
    {"TAIL_GRAVATAAZUL", "gravataAzul", 120, "coin"},
    {"TAIL_GRAVATAVERMELHA", "gravataVermelha", 120, "coin"},
    {"TAIL_LACOAZUL", "lacoAzul", 150, "coin"},
    {"TAIL_LACOVERMELHO", "lacoVermelho", 150, "coin"},
    {"TAIL_SINO", "sino", 60, "ruby"},
};

// The tail's worn picture is frame 4 of its wagging, its icon frame 1.
constexpr SlotPaths kHatPaths{"Roupas/Chapeus/", "HI", "HSL", "HI"};
constexpr SlotPaths kFacePaths{"Roupas/Face/", "FI", "FSL", "FI"};
constexpr SlotPaths kBodyPaths{"Roupas/Corpo/", "CI", "CSL", "CI"};
constexpr SlotPaths kTailPaths{"Roupas/Rabo/", "RI_4", "RSL", "RI_1"};

// Fills one slot's table under the keys 0 to N - 1. For the viking hat it loads
// Roupas/Chapeus/vikingHI, Roupas/Chapeus/vikingHSL and the icon Roupas/Icones/vikingHI. Both
// picture lists must be empty on entry: the last loop reads them by row number, and leftovers
// would shift the pictures.
template <size_t N>
void BuildSlot(std::map<int, RoupinhaClass>& table, int category, const ItemRow (&rows)[N],
               const SlotPaths& paths, std::vector<eng::Sprite>& idle,
               std::vector<eng::Sprite>& sleep) {
    std::vector<ShopItemClass> shop;
    for (size_t i = 0; i < N; ++i) {
        const ItemRow& row = rows[i];
        idle.push_back(
            eng::Assets::LoadSprite(std::string(paths.folder) + row.picture + paths.idleSuffix));
        sleep.push_back(
            eng::Assets::LoadSprite(std::string(paths.folder) + row.picture + paths.sleepSuffix));
        eng::Sprite icon =
            eng::Assets::LoadSprite(std::string("Roupas/Icones/") + row.picture + paths.iconSuffix);
        // The name is translated here, while the table is built; the row holds only its key.
        shop.emplace_back(static_cast<int32_t>(i), category,
                          Quillane::LocalizationManager::GetTranslationText(row.nameKey), "",
                          row.price, row.currency, icon);
    }
    for (size_t i = 0; i < shop.size(); ++i)
        table[static_cast<int>(i)] =
            RoupinhaClass(shop[i].itemId, category, shop[i], idle[i], sleep[i]);
}

}  // namespace

void RoupasDictionary::OnCreate() {
    // The maps outlive the component and BuildSlot reads the lists from index 0, so all are
    // emptied before a new build. Pointers that Find gave into the old tables end here.
    hatList.clear();
    bodyList.clear();
    faceList.clear();
    tailList.clear();
    roupaIdleList.clear();
    roupaSleepList.clear();
    // The hats fill the component's own picture lists; every later slot starts lists of its own,
    // so the lists left on the component are the hats'.
    BuildSlot(hatList, HATCATEGORY, kHats, kHatPaths, roupaIdleList, roupaSleepList);
    std::vector<eng::Sprite> idle, sleep;
    BuildSlot(faceList, FACECATEGORY, kFaces, kFacePaths, idle, sleep);
    // Without this the bodies would be given the faces' pictures.
    idle.clear();
    sleep.clear();
    BuildSlot(bodyList, BODYCATEGORY, kBodies, kBodyPaths, idle, sleep);
    idle.clear();
    sleep.clear();
    BuildSlot(tailList, TAILCATEGORY, kTails, kTailPaths, idle, sleep);
}

const std::map<int, RoupinhaClass>* RoupasDictionary::ListOf(int category) {
    switch (category) {
        case HATCATEGORY:
            return &hatList;
        case BODYCATEGORY:
            return &bodyList;
        case FACECATEGORY:
            return &faceList;
        case TAILCATEGORY:
            return &tailList;
        default:
            return nullptr;
    }
}

// The pointer leads into the static map and holds until OnCreate next clears it.
const RoupinhaClass* RoupasDictionary::Find(int category, int roupaId) {
    const auto* list = ListOf(category);
    if (!list) return nullptr;
    auto it = list->find(roupaId);
    return it == list->end() ? nullptr : &it->second;
}
