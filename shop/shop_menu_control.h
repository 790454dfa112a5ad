#pragma once
// The shop: a main menu of sections, the packs area with its three fixed items (the common and
// the gold pack, the key), the four clothes slots, and a paged grid of the clothes not owned yet.
// A purchase is confirmed in a dialog, paid, delivered, saved at once and announced.
#include <string>
#include <vector>

#include "cards/catalogue/pagination.h"
#include "core/shop_item_class.h"
#include "platform/assets.h"
#include "platform/handle.h"
#include "platform/object.h"
#include "platform/widgets.h"

namespace gatolar {
class PlayerData;
}

class ShopMenuControl : public eng::ComponentOf<ShopMenuControl> {
  public:
    // The dialog is open; the navigation does not close the shop meanwhile.
    static bool confirmMenuActive;
    // A request to show the main menu of sections; the navigation sets it when the shop closes.
    static bool resetShopMenu;

    eng::Ref<eng::Object> setaLeft;
    eng::Ref<eng::Object> setaRight;
    eng::Ref<eng::Object> shopItemContainer;
    // The cell template, tagged "ShopItem": "SItemImage/Image", "SItemName", "SItemPrice",
    // "SItemCoin".
    eng::Ref<eng::Object> shopItem;
    // "SCItemName", "SCItemImage/Image", "SCItemDescription", "SCItemPrice", "SCItemCoin" and
    // the button "SCConfirm".
    eng::Ref<eng::Object> shopConfirmMenu;
    // The three tiles of the packs area, each with "SBImage" and "SBPrice".
    eng::Ref<eng::Object> shopBooster;
    eng::Ref<eng::Object> shopBoosterGold;
    eng::Ref<eng::Object> shopKeys;
    eng::Ref<eng::Object> buttonsContainer;
    eng::Ref<eng::Object> boosterContainer;
    eng::Ref<eng::Object> roupaButtonsContainer;
    eng::Ref<eng::Object> setaBack;
    eng::Ref<eng::Object> cashContainer;
    eng::Ref<eng::Button> sBoosterBut;
    eng::Ref<eng::Button> sRoupasBut;
    eng::Ref<eng::Button> sObjetosBut;
    eng::Ref<eng::Button> sSceneryBut;
    eng::Ref<eng::Button> sCashBut;
    eng::Ref<eng::Button> sHatBut;
    eng::Ref<eng::Button> sBodyBut;
    eng::Ref<eng::Button> sFaceBut;
    eng::Ref<eng::Button> sTailBut;
    // The page under the grid ("1/3") and the line shown over an empty grid; optional.
    eng::Ref<eng::Text> pageText;
    eng::Ref<eng::Object> emptyText;

    ShopItemClass booster;
    ShopItemClass boosterGold;
    ShopItemClass keysShop;
    int boosterPrice = 0;
    int boosterGoldPrice = 0;
    int keysPrice = 0;
    std::vector<ShopItemClass> shopList;
    eng::Sprite rubySprite;
    int shopCategory = 3;
    eng::Ref<gatolar::PlayerData> player;
    Pagination shopPages;
    int currentShopMenu = 0;
    int setaBackMenu = 0;

    void ChooseShopMenu(int cShopMenu);
    void SetaBack();
    void ChangeShopContainer(int category);
    void UpdateShopGallery(int col, int row);
    void ShopConfirm(const ShopItemClass& item);
    void TranslateFixedItems();
    void ShopConfirmBuy(const std::string& currency, int price, const ShopItemClass& item);
    void ShopConfirmCancel();
    void DestroyShopItems();

    void OnStart() override;
    void OnFrame() override;
    void VisitRefs(eng::RefVisitor& v) override;
};
