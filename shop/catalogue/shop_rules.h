#pragma once
// What the shop offers and what a purchase does to the player state: pure rules, so that every
// case of the price list, the key and the sections is tested without a screen.
#include <string>
#include <string_view>
#include <vector>

#include "core/player_state.h"
#include "core/shop_item_class.h"

namespace shop_rules {

inline constexpr int PACKCATEGORY = 0;
inline constexpr int SCENERYCATEGORY = 5;
inline constexpr int OBJECTCATEGORY = 6;
inline constexpr int KEYCATEGORY = 10;
// The card groups a key unlocks, in this order.
inline constexpr int kFirstKeyGroup = 6;
inline constexpr int kSecondKeyGroup = 7;

// The grid's items for a category: the clothes of that slot not owned yet, in id order; nothing
// for the sceneries, the objects or anything else.
std::vector<ShopItemClass> Offer(const PlayerState& player, int category);

struct GridShape {
    int columns = 0;
    int rows = 0;
    int PerPage() const { return columns * rows; }
};
// Two by two for the clothes and the sceneries; the objects' grid has no cells at all.
GridShape GridOf(int category);

// Which parts of the shop a section shows, and the grid it fills (-1: none).
struct SectionView {
    bool sectionButtons = false;
    bool packs = false;
    bool slotButtons = false;
    bool grid = false;
    bool cash = false;
    bool backArrow = false;
    int fillCategory = -1;
};
SectionView SectionOf(int section);
// Where the back arrow goes from a section: from a clothes grid to the slot buttons, from
// anywhere else to the main menu.
int BackTarget(int section);

// The outcome of a confirmed purchase. Bought: paid, delivered, to be saved at once, and the
// dialog closes. Refused: the state is as it was and the dialog stays open.
struct Purchase {
    bool bought = false;
    std::string message;
    int type = 0;  // SystemMessage's: 0 a refusal, 1 a notice
};
Purchase Buy(PlayerState& player, std::string_view currency, int price, const ShopItemClass& item);

// The tile and dialog line of a price: the number in decimal, and the dialog's form of it.
std::string PriceText(int price);
std::string DialogPriceText(int price);

}  // namespace shop_rules
