/*
 * Decides what the shop lists, which parts each section shows and what a purchase does to the
 * player state. Nothing here touches a screen: ShopMenuControl asks for an offer, a grid shape or
 * a section view and applies the answer, and it hands Buy the player to change. Offer and Buy look
 * up the owned clothes through the same function, so a garment that is bought drops out of the
 * next offer. Saving is left to the caller.
 */
#include "shop/catalogue/shop_rules.h"

#include <algorithm>

#include "localization/localization_manager.h"
#include "wardrobe/catalogue/roupas_dictionary.h"

namespace shop_rules {

namespace {

std::string Tr(const char* key) {
    return Quillane::LocalizationManager::GetTranslationText(key);
}

// Only the id is compared, so the list passed in has to be that of the item's own slot.
bool Owns(const std::vector<PlayerRoupaClass>& owned, int id) {
    return std::any_of(owned.begin(), owned.end(),
                       [id](const PlayerRoupaClass& r) { return r.roupaId == id; });
}

// The owned list of a clothes slot (const or not, as the player is), or nullptr.
template <class Player>
auto OwnedOf(Player& p, int category) -> decltype(&p.playerHats) {
    switch (category) {
        case RoupasDictionary::HATCATEGORY:
            return &p.playerHats;
        case RoupasDictionary::BODYCATEGORY:
            return &p.playerBodys;
        case RoupasDictionary::FACECATEGORY:
            return &p.playerFaces;
        case RoupasDictionary::TAILCATEGORY:
            return &p.playerTails;
        default:
            return nullptr;
    }
}

bool Holds(const std::vector<int>& packs, int group) {
    return std::find(packs.begin(), packs.end(), group) != packs.end();
}

}  // namespace

// A category needs both a clothes table and an owned list; one that lacks either gives an empty
// offer and not an error.
std::vector<ShopItemClass> Offer(const PlayerState& player, int category) {
    std::vector<ShopItemClass> list;
    const auto* table = RoupasDictionary::ListOf(category);
    const auto* owned = OwnedOf(player, category);
    if (!table || !owned) return list;
    for (const auto& [id, item] : *table)
        if (!Owns(*owned, id)) list.push_back(item.roupaShop);
    return list;
}

GridShape GridOf(int category) {
    // No cells means PerPage is 0, which UpdateShopGallery checks for before it divides by the
    // shape.
    if (category == OBJECTCATEGORY) return {0, 0};
    return {2, 2};
}

// The section numbers follow the order in which ShopMenuControl::OnStart wires its buttons, with 0
// for the main menu. Flags a case does not set stay false, and fillCategory stays -1.
SectionView SectionOf(int section) {
    SectionView v;
    switch (section) {
        case 0:
            v.sectionButtons = true;
            return v;
        case 1:
            v.packs = v.backArrow = true;
            return v;
        case 2:
            v.slotButtons = v.backArrow = true;
            return v;
        case 3:
        case 4:
        case 5:
        case 6:
            v.grid = v.backArrow = true;
            // Sections 3 to 6 become categories 1 to 4, so section 3 fills category 1 and section
            // 6 category 4. The clothes category numbers have to stay in step with this.
            v.fillCategory = section - 2;
            return v;
        case 7:
            v.grid = v.backArrow = true;
            v.fillCategory = OBJECTCATEGORY;
            return v;
        case 8:
            v.grid = v.backArrow = true;
            v.fillCategory = SCENERYCATEGORY;
            return v;
        case 9:
            v.cash = v.backArrow = true;
            return v;
        default:
            // A section the shop does not have hides everything but the way back.
            v.backArrow = true;
            return v;
    }
}

int BackTarget(int section) {
    return section >= 3 && section <= 6 ? 2 : 0;
}

// Takes the price first and then delivers. Any currency other than "coin" is paid in rubies. The
// balance is a reference into the player, so the subtraction changes the state at once.
Purchase Buy(PlayerState& player, std::string_view currency, int price, const ShopItemClass& item) {
    const bool coins = currency == "coin";
    int& balance = coins ? player.playerCoins : player.playerRuby;
    // A balance equal to the price is enough: 200 coins buy a pack of 200 and leave 0.
    if (balance < price) return {false, Tr(coins ? "SCR_NOCOIN" : "SCR_NORUBY") + " ", 0};
    balance -= price;

    if (item.itemCategory == KEYCATEGORY) {
        // A key opens the first group the player lacks. With 700 coins, a price of 500 and group 6
        // already held, the player ends with 200 coins and group 7.
        const bool has6 = Holds(player.playerPacks, kFirstKeyGroup);
        if (has6 && Holds(player.playerPacks, kSecondKeyGroup)) {
            // The price was already taken above, so it is given back to leave a refused purchase
            // without effect.
            balance += price;
            return {false, Tr("SCR_NOKEYS"), 0};
        }
        const int group = has6 ? kSecondKeyGroup : kFirstKeyGroup;
        player.playerPacks.push_back(group);
        return {true, Tr("SCR_LOCK") + " " + std::to_string(group) + "!", 1};
    }

    if (item.itemCategory == PACKCATEGORY) {
        // The ids 0 and 1 are those ShopMenuControl::OnStart gives the common and the gold pack.
        if (item.itemId == 0) ++player.playerBooster;
        if (item.itemId == 1) ++player.playerBoosterGold;
    } else if (auto* owned = OwnedOf(player, item.itemCategory)) {
        owned->emplace_back(item.itemId, item.itemCategory, false);
    }
    return {true, Tr("SCR_COMPROU") + " " + item.itemName + "!", 1};
}

std::string PriceText(int price) {
    return std::to_string(price);
}

std::string DialogPriceText(int price) {
    return std::to_string(price) + " ?";
}

}  // namespace shop_rules
