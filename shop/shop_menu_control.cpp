/*
 * Runs the shop screen: its sections, the paged grid of clothes and the confirm dialog. A section
 * button leads to ChooseShopMenu, which shows the right containers and, for a grid section, has
 * ChangeShopContainer fetch the offer and UpdateShopGallery draw one page of it. Pressing an item
 * opens the dialog through ShopConfirm, and confirming goes through ShopConfirmBuy to the rules,
 * the save file and a fresh grid. Two static flags are shared with other code: confirmMenuActive
 * allows one dialog at a time, and resetShopMenu asks for a return to the main section.
 */
#include "shop/shop_menu_control.h"

#include <string>
#include <utility>

#include "cards/catalogue/gallery.h"
#include "core/player_data_component.h"
#include "core/save_data.h"
#include "localization/localization_manager.h"
#include "shop/catalogue/shop_rules.h"
#include "ui/button_bind.h"
#include "ui/send_text_message.h"

bool ShopMenuControl::confirmMenuActive = false;
bool ShopMenuControl::resetShopMenu = false;

namespace {

constexpr const char* kRubyIcon = "Sprites/UI/rubyIcon";
constexpr const char* kCoinIcon = "Sprites/UI/Coin";

// An empty reference is skipped, so a scene that lacks one of the parts still works; the lookups
// below likewise pass a null parent on as a null result.
void SetShown(const eng::Ref<eng::Object>& o, bool shown) {
    if (eng::Object* p = o.Get()) p->SetActive(shown);
}

eng::Object* Child(const eng::Ref<eng::Object>& parent, const char* path) {
    return parent ? parent->FindChild(path) : nullptr;
}

eng::Image* ImageAt(eng::Object* parent, const char* path) {
    eng::Object* o = parent ? parent->FindChild(path) : nullptr;
    return o ? o->GetComponent<eng::Image>() : nullptr;
}

void SetText(eng::Object* parent, const char* path, std::string text) {
    eng::Object* o = parent ? parent->FindChild(path) : nullptr;
    if (eng::Text* t = o ? o->GetComponent<eng::Text>() : nullptr) t->text = std::move(text);
}

eng::Button* ButtonOf(eng::Object* o) {
    return o ? o->GetComponent<eng::Button>() : nullptr;
}

}  // namespace

void ShopMenuControl::VisitRefs(eng::RefVisitor& v) {
    v(setaLeft);
    v(setaRight);
    v(shopItemContainer);
    v(shopItem);
    v(shopConfirmMenu);
    v(shopBooster);
    v(shopBoosterGold);
    v(shopKeys);
    v(buttonsContainer);
    v(boosterContainer);
    v(roupaButtonsContainer);
    v(setaBack);
    v(cashContainer);
    v(sBoosterBut);
    v(sRoupasBut);
    v(sObjetosBut);
    v(sSceneryBut);
    v(sCashBut);
    v(sHatBut);
    v(sBodyBut);
    v(sFaceBut);
    v(sTailBut);
    v(pageText);
    v(emptyText);
    v(player);
    // shopPages is not visited as a whole, so the references to the arrows that it holds are
    // passed on one by one.
    v(shopPages.setaRight);
    v(shopPages.setaLeft);
}

void ShopMenuControl::OnStart() {
    // When no player is found the reference is not set here; the grid and the purchase each check
    // it before use.
    if (auto* p = eng::Object::FindComponent<gatolar::PlayerData>("PlayerData")) player = p;
    rubySprite = eng::Assets::LoadSprite(kRubyIcon);

    // The tiles' price lines and the items below are both made from these fields, so the price
    // shown is the price charged.
    boosterPrice = 200;
    boosterGoldPrice = 150;
    keysPrice = 500;
    SetText(shopBooster.Get(), "SBPrice", shop_rules::PriceText(boosterPrice));
    SetText(shopBoosterGold.Get(), "SBPrice", shop_rules::PriceText(boosterGoldPrice));
    SetText(shopKeys.Get(), "SBPrice", shop_rules::PriceText(keysPrice));

    // Takes the picture already on the tile, so the dialog shows the same one without naming the
    // asset again.
    auto tilePicture = [](const eng::Ref<eng::Object>& tile) {
        eng::Image* image = ImageAt(tile.Get(), "SBImage");
        return image ? image->sprite : eng::Sprite();
    };
    // The names are left empty for TranslateFixedItems to fill. shop_rules::Buy tells the two
    // packs apart by the ids 0 and 1, but knows the key by its category.
    booster = ShopItemClass(0, shop_rules::PACKCATEGORY, "", "", boosterPrice, "coin",
                            tilePicture(shopBooster));
    boosterGold = ShopItemClass(1, shop_rules::PACKCATEGORY, "", "", boosterGoldPrice, "ruby",
                                tilePicture(shopBoosterGold));
    keysShop =
        ShopItemClass(3, shop_rules::KEYCATEGORY, "", "", keysPrice, "coin", tilePicture(shopKeys));
    TranslateFixedItems();

    // The item is read from the control at the moment of the press and after the translation, so
    // the dialog gets the names of the current language.
    ui::BindWhileAlive(ButtonOf(shopBooster.Get()), "ShopConfirm", this, [](ShopMenuControl& s) {
        s.TranslateFixedItems();
        s.ShopConfirm(s.booster);
    });
    ui::BindWhileAlive(ButtonOf(shopBoosterGold.Get()), "ShopConfirm", this,
                       [](ShopMenuControl& s) {
                           s.TranslateFixedItems();
                           s.ShopConfirm(s.boosterGold);
                       });
    ui::BindWhileAlive(ButtonOf(shopKeys.Get()), "ShopConfirm", this, [](ShopMenuControl& s) {
        s.TranslateFixedItems();
        s.ShopConfirm(s.keysShop);
    });

    // The place in this list is the section number that SectionOf expects: packs 1, clothes 2, hat
    // 3, body 4, face 5, tail 6, objects 7, sceneries 8, cash 9. Reordering the list would open
    // the wrong sections.
    int section = 0;
    for (eng::Button* b :
         {sBoosterBut.Get(), sRoupasBut.Get(), sHatBut.Get(), sBodyBut.Get(), sFaceBut.Get(),
          sTailBut.Get(), sObjetosBut.Get(), sSceneryBut.Get(), sCashBut.Get()}) {
        // The count goes up for every entry, even an empty one, so a missing button does not shift
        // the numbers of those after it.
        const int s = ++section;
        ui::BindWhileAlive(b, "ChooseShopMenu", this,
                           [s](ShopMenuControl& shop) { shop.ChooseShopMenu(s); });
    }
    if (eng::Button* b = ButtonOf(setaBack.Get()))
        b->onClick.AddListener("SetaBack", this, &ShopMenuControl::SetaBack);
}

// Other code asks for the reset by setting the flag; it is cleared here once served, so one
// request resets the shop once.
void ShopMenuControl::OnFrame() {
    if (!resetShopMenu) return;
    ChooseShopMenu(0);
    resetShopMenu = false;
}

void ShopMenuControl::ChooseShopMenu(int cShopMenu) {
    currentShopMenu = cShopMenu;
    const shop_rules::SectionView view = shop_rules::SectionOf(cShopMenu);
    SetShown(buttonsContainer, view.sectionButtons);
    SetShown(shopItemContainer, view.grid);
    SetShown(boosterContainer, view.packs);
    SetShown(roupaButtonsContainer, view.slotButtons);
    SetShown(cashContainer, view.cash);
    SetShown(setaBack, view.backArrow);
    // Sections without a grid leave shopCategory and shopList as they were. A pack bought there
    // therefore refills the grid last opened, although it is hidden.
    if (view.fillCategory >= 0) ChangeShopContainer(view.fillCategory);
}

// From the hat grid, section 3, the first press goes to the slot buttons, section 2, and the next
// to the main menu, section 0.
void ShopMenuControl::SetaBack() {
    setaBackMenu = shop_rules::BackTarget(currentShopMenu);
    ChooseShopMenu(setaBackMenu);
}

// Rebuilds the grid for a category from the player's present state, so it serves both for opening
// a section and for refreshing it after a purchase.
void ShopMenuControl::ChangeShopContainer(int category) {
    shopCategory = category;
    eng::Button* left = ButtonOf(setaLeft.Get());
    eng::Button* right = ButtonOf(setaRight.Get());
    // The arrows are bound again further down on every call. Without this removal, a second fill
    // would leave two listeners on each arrow and one press would turn two pages.
    if (left) left->onClick.RemoveAllListeners();
    if (right) right->onClick.RemoveAllListeners();
    shopList.clear();
    // Without a player the list stays empty, and the grid shows its empty text.
    if (player) shopList = shop_rules::Offer(*player, category);

    const shop_rules::GridShape grid = shop_rules::GridOf(category);
    shopPages = Pagination(setaRight, setaLeft, grid.PerPage(), static_cast<int>(shopList.size()));
    shopPages.PageChanged();
    const int col = grid.columns;
    const int row = grid.rows;
    // The page has to turn before the redraw, because UpdateShopGallery reads the current page
    // from shopPages. The shape is captured by value, since the locals are gone by the time of a
    // press.
    ui::BindWhileAlive(right, "ClickSetaRight", this, [col, row](ShopMenuControl& s) {
        s.shopPages.ClickSetaRight();
        s.UpdateShopGallery(col, row);
    });
    ui::BindWhileAlive(left, "ClickSetaLeft", this, [col, row](ShopMenuControl& s) {
        s.shopPages.ClickSetaLeft();
        s.UpdateShopGallery(col, row);
    });
    // An empty list has no next page, so the right arrow is hidden whatever PageChanged decided.
    if (shopList.empty()) SetShown(setaRight, false);
    UpdateShopGallery(col, row);
}

void ShopMenuControl::DestroyShopItems() {
    for (eng::Object* cell : eng::Object::FindAllWithTag("ShopItem")) eng::Object::Destroy(cell);
    // Cells made while the grid was hidden behind another section are not live, so the search
    // above misses them.
    if (eng::Object* container = shopItemContainer.Get())
        for (size_t i = 0; i < container->ChildCount(); ++i)
            if (eng::Object* cell = container->Child(i); cell->CompareTag("ShopItem"))
                eng::Object::Destroy(cell);
}

// Draws the current page from nothing: the old cells are destroyed, and a new one is made from the
// shopItem template for each item on the page.
void ShopMenuControl::UpdateShopGallery(int col, int row) {
    DestroyShopItems();
    // Reads like "2/3", and is blank when everything fits on one page.
    if (pageText)
        pageText->text = shopPages.totalPages > 1 ? std::to_string(shopPages.currentPage) + "/" +
                                                        std::to_string(shopPages.totalPages)
                                                  : "";
    SetShown(emptyText, shopList.empty());
    // The test on the shape also guards the divisions and the remainder below, which a grid of no
    // cells would turn into divisions by zero.
    if (shopList.empty() || !shopItemContainer || !shopItem || col * row <= 0) return;
    Gallery gallery(col, row);
    const float w = shopItemContainer->Width();
    const float h = shopItemContainer->Height();
    for (int index = shopPages.InitalElement(); index < shopPages.FinalElement(); ++index) {
        // A copy, because the cell's press handler keeps the item, while shopList is cleared at
        // the next fill.
        const ShopItemClass item = shopList[static_cast<size_t>(index)];
        eng::Object* cell = eng::Object::Instantiate(*shopItem, shopItemContainer.Get());
        SetText(cell, "SItemName", item.itemName);
        SetText(cell, "SItemPrice", shop_rules::PriceText(item.itemPrice));
        if (eng::Image* image = ImageAt(cell, "SItemImage/Image")) image->sprite = item.itemSprite;
        // The template's own currency picture is left in place for every other currency.
        if (item.itemCurrency == "ruby")
            if (eng::Image* coin = ImageAt(cell, "SItemCoin")) coin->sprite = rubySprite;
        // The item's slot within its page: in a grid of two by two, item 5 of the list takes slot
        // 5 % 4 = 1, the second on page two.
        const int k = index % (col * row);
        cell->layout.anchoredPosition = {gallery.GetPosX(k, w / static_cast<float>(col)),
                                         gallery.GetPosY(k, h / static_cast<float>(row))};
        ui::BindWhileAlive(ButtonOf(cell), "ShopConfirm", this,
                           [item](ShopMenuControl& s) { s.ShopConfirm(item); });
    }
}

// The packs' and the key's names and descriptions are those of the current language (in
// Portuguese the shop's own texts), read again on each press since the language can change
// while the shop is open.
void ShopMenuControl::TranslateFixedItems() {
    auto tr = [](const char* key) {
        return Quillane::LocalizationManager::GetTranslationText(key);
    };
    booster.itemName = tr("BOOSTER_COMMON");
    booster.itemDescription = tr("BOOSTER_COMMON_DESC");
    boosterGold.itemName = tr("BOOSTER_GOLD");
    boosterGold.itemDescription = tr("BOOSTER_GOLD_DESC");
    keysShop.itemName = tr("SHOP_KEY");
    keysShop.itemDescription = tr("SHOP_KEY_DESC");
}

void ShopMenuControl::ShopConfirm(const ShopItemClass& item) {
    // While the dialog is open, presses on other items are ignored, so the item on show cannot
    // change under the confirm button.
    if (confirmMenuActive) return;
    confirmMenuActive = true;
    SetShown(shopConfirmMenu, true);
    eng::Object* dialog = shopConfirmMenu.Get();
    // The picture is set for both currencies because the one dialog is used again and may still
    // show that of the item before.
    if (eng::Image* coin = ImageAt(dialog, "SCItemCoin"))
        coin->sprite =
            item.itemCurrency == "coin" ? eng::Assets::LoadSprite(kCoinIcon) : rubySprite;
    SetText(dialog, "SCItemName", item.itemName);
    if (eng::Image* image = ImageAt(dialog, "SCItemImage/Image")) image->sprite = item.itemSprite;
    SetText(dialog, "SCItemDescription", item.itemDescription);
    SetText(dialog, "SCItemPrice", shop_rules::DialogPriceText(item.itemPrice));
    if (eng::Button* confirm = ButtonOf(Child(shopConfirmMenu, "SCConfirm"))) {
        // Removes the handler of the item shown before; otherwise one press would buy that one
        // too.
        confirm->onClick.RemoveAllListeners();
        // The handler keeps its own copy of the item, so it does not depend on the grid cell or
        // the list the item came from.
        ui::BindWhileAlive(confirm, "ShopConfirmBuy", this, [item](ShopMenuControl& s) {
            s.ShopConfirmBuy(item.itemCurrency, item.itemPrice, item);
        });
    }
}

// The outcome is announced either way. After a refusal the dialog stays open and nothing is saved;
// after a purchase the player is saved first, then the grid is refilled so that a bought garment
// leaves it, and the dialog closes last.
void ShopMenuControl::ShopConfirmBuy(const std::string& currency, int price,
                                     const ShopItemClass& item) {
    if (!player) return;
    const shop_rules::Purchase result = shop_rules::Buy(*player, currency, price, item);
    SendTextMessage::SystemMessage(result.message, result.type);
    if (!result.bought) return;
    SaveData::SavePlayer(*player);
    ChangeShopContainer(shopCategory);
    ShopConfirmCancel();
}

// Hiding the dialog and clearing the flag belong together: with the flag left set, ShopConfirm
// would ignore every later press.
void ShopMenuControl::ShopConfirmCancel() {
    SetShown(shopConfirmMenu, false);
    confirmMenuActive = false;
}
