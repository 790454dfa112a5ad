/*
 * Builds the shop panel as one object tree and stores the parts its logic needs in a
 * ShopMenuControl. BuildShopPanel makes the sheet, adds that component, then passes both to the
 * builders, which write references to what they made into it. Child names matter too: the dialog's
 * texts and a cell's picture are stored nowhere else. Captions get their text through localization
 * keys, while prices, item names and descriptions stay blank here. The sections overlap on the
 * sheet, so all but the first are hidden at the end.
 */
#include "shop/shop_panel_builder.h"

#include "localization/localize.h"
#include "shop/shop_menu_control.h"
#include "ui/sheet.h"
#include "ui/ui_parts.h"

namespace {

using ui::kInk;
using ui::kPrimary;
using ui::kSheet;

// Anchors are fractions of the parent counted from its bottom left corner, and y grows upwards.
// Offsets from kTop are therefore negative to go down, and those from {0.5f, 0} positive to stay
// inside the parent.
constexpr eng::Vec2 kTop{0.5f, 1.0f};
constexpr eng::Vec2 kCentre{0.5f, 0.5f};
constexpr float kTitleBar = ui::kTitleBarHeight;
// The sections fill the sheet under its title bar.
constexpr eng::Vec2 kBodySize{ui::kScreenSheetSize.x, ui::kScreenSheetSize.y - kTitleBar};
// Room for two cells by two with 32 units between them: 2 x 208 + 32 = 448 across, 2 x 384 + 32 =
// 800 down. It has to follow any change of the cell size.
constexpr eng::Vec2 kGridSize{448, 800};
constexpr eng::Vec2 kCellSize{208, 384};

// The area of a section: the sheet below the title bar.
eng::Object* Section(eng::Object* sheet, const char* name) {
    // Anchor and pivot are both at the bottom centre, so the section rests on the sheet's lower
    // edge and its smaller height leaves the title bar free.
    return ui::Place(sheet, name, {0.5f, 0}, {0, 0}, kBodySize, {0.5f, 0});
}

// A big picture button with its caption under the picture.
eng::Button* AddTileButton(eng::Object* parent, const char* name, const char* picture,
                           const char* key, eng::Vec2 at, eng::Vec2 size) {
    eng::Object* tile = ui::Place(parent, name, kTop, at, size);
    auto* card = ui::AddPanel(tile, eng::Color::White(), 28);
    card->outlineWidth = 6;
    card->outlineColor = kInk;
    auto* button = tile->AddComponent<eng::Button>();
    // The square picture gets the height less 96: 16 above it and 80 below for the caption. In a
    // tile 300 high it is 204, centred 16 + 102 = 118 below the top, and ends at 220; the label
    // begins at 228.
    const float pictureSize = size.y - 96;
    ui::AddPicture(
        ui::Place(tile, "Picture", kTop, {0, -16 - pictureSize / 2}, {pictureSize, pictureSize}),
        picture);
    eng::Text* label =
        ui::AddLabel(tile, "Label", "", {0.5f, 0}, {0, 40}, {size.x - 32, 64}, 30, true);
    label->wrap = false;
    Quillane::BindText(&label->object(), key);
    return button;
}

void BuildSectionButtons(eng::Object* sheet, ShopMenuControl* shop) {
    eng::Object* area = Section(sheet, "ButtonsContainer");
    shop->buttonsContainer = area;
    // Columns 156 either side of the middle leave 16 between tiles 296 wide. Rows start 24, 340
    // and 656 below the section's top, a step of 316 for tiles 300 high; the 150 is half a tile,
    // because positions are those of the centre.
    const eng::Vec2 size{296, 300};
    shop->sBoosterBut = AddTileButton(area, "SBoosterBut", "Sprites/UI/BoosterSprites/BoosterComum",
                                      "SHOP_PACKS", {-156, -24 - 150}, size);
    shop->sRoupasBut = AddTileButton(area, "SRoupasBut", "Roupas/Icones/pirataHI", "SHOP_CLOTHES",
                                     {156, -24 - 150}, size);
    shop->sObjetosBut = AddTileButton(area, "SObjetosBut", "Objetos/yarnball", "SHOP_OBJECTS",
                                      {-156, -340 - 150}, size);
    shop->sSceneryBut = AddTileButton(area, "SSceneryBut", "Sprites/Scenery/Jardim",
                                      "SHOP_SCENERIES", {156, -340 - 150}, size);
    shop->sCashBut =
        AddTileButton(area, "SCashBut", "Sprites/UI/rubyIcon", "SHOP_CASH", {0, -656 - 150}, size);
}

// One of the packs area's fixed items: its picture, its caption and its price.
eng::Object* AddPackTile(eng::Object* area, const char* name, const char* picture, const char* key,
                         const char* currency, float y) {
    eng::Object* tile = ui::Place(area, name, kTop, {0, y}, {600, 280});
    auto* card = ui::AddPanel(tile, eng::Color::White(), 28);
    card->outlineWidth = 6;
    card->outlineColor = kInk;
    tile->AddComponent<eng::Button>();
    ui::AddPicture(ui::Place(tile, "SBImage", {0, 0.5f}, {140, 0}, {220, 220}), picture);
    eng::Text* caption =
        ui::AddLabel(tile, "SBName", "", {0, 0.5f}, {410, 48}, {292, 72}, 34, true);
    caption->wrap = false;
    Quillane::BindText(&caption->object(), key);
    ui::AddPicture(ui::Place(tile, "SBCoin", {0, 0.5f}, {312, -48}, {64, 64}), currency);
    eng::Text* price =
        ui::AddLabel(tile, "SBPrice", "", {0, 0.5f}, {356, -48}, {200, 64}, 40, true);
    // With the pivot on the left edge, x 356 is where the price begins, so it keeps its distance
    // of 12 from the coin however many digits it has.
    price->object().layout.pivot = {0, 0.5f};
    price->alignment = eng::TextAlign::Left;
    return tile;
}

void BuildPacks(eng::Object* sheet, ShopMenuControl* shop) {
    eng::Object* area = Section(sheet, "BoosterContainer");
    shop->boosterContainer = area;
    // Tiles 280 high, 304 apart, leave 24 between them; the 140 is half a tile.
    shop->shopBooster = AddPackTile(area, "ShopBooster", "Sprites/UI/BoosterSprites/BoosterComum",
                                    "BOOSTER_COMMON", "Sprites/UI/Coin", -24 - 140);
    shop->shopBoosterGold =
        AddPackTile(area, "ShopBoosterGold", "Sprites/UI/BoosterSprites/BoosterGold",
                    "BOOSTER_GOLD", "Sprites/UI/rubyIcon", -24 - 140 - 304);
    shop->shopKeys = AddPackTile(area, "ShopKeys", "Sprites/UI/Key", "SHOP_KEY", "Sprites/UI/Coin",
                                 -24 - 140 - 608);
}

void BuildSlotButtons(eng::Object* sheet, ShopMenuControl* shop) {
    eng::Object* area = Section(sheet, "RoupaButtonsContainer");
    shop->roupaButtonsContainer = area;
    const eng::Vec2 size{296, 340};
    shop->sHatBut = AddTileButton(area, "SHatBut", "Roupas/Icones/gauchoHI", "SLOT_HAT",
                                  {-156, -24 - 170}, size);
    shop->sBodyBut = AddTileButton(area, "SBodyBut", "Roupas/Icones/discoCI", "SLOT_BODY",
                                   {156, -24 - 170}, size);
    shop->sFaceBut = AddTileButton(area, "SFaceBut", "Roupas/Icones/bigodeFI", "SLOT_FACE",
                                   {-156, -380 - 170}, size);
    shop->sTailBut = AddTileButton(area, "STailBut", "Roupas/Icones/lacoVermelhoRI_1", "SLOT_TAIL",
                                   {156, -380 - 170}, size);
}

eng::Object* BuildCellTemplate() {
    eng::Object* cell = eng::Object::CreateTemplate("ShopItem");
    cell->SetTag("ShopItem");
    cell->layout.size = kCellSize;
    auto* card = ui::AddPanel(cell, eng::Color::White(), 28);
    card->outlineWidth = 6;
    card->outlineColor = kInk;
    cell->AddComponent<eng::Button>();
    eng::Object* frame = ui::Place(cell, "SItemImage", kTop, {0, -108}, {176, 176});
    // The frame is no target for the pointer, so a tap on it is left to the button on the cell.
    ui::AddPanel(frame, kSheet, 24)->raycastTarget = false;
    ui::AddPicture(ui::Place(frame, "Image", kCentre, {0, 0}, {160, 160}));
    // Between the picture and the price; a name of three lines shrinks to fit there.
    ui::AddLabel(cell, "SItemName", "", kCentre, {0, -48}, {184, 80}, 28, true);
    ui::AddPicture(ui::Place(cell, "SItemCoin", {0.5f, 0}, {-52, 56}, {56, 56}), "Sprites/UI/Coin");
    eng::Text* price =
        ui::AddLabel(cell, "SItemPrice", "", {0.5f, 0}, {-16, 56}, {110, 56}, 34, true);
    price->object().layout.pivot = {0, 0.5f};
    price->alignment = eng::TextAlign::Left;
    return cell;
}

void BuildGrid(eng::Object* sheet, ShopMenuControl* shop) {
    // The grid hangs on the sheet itself, not in a Section, so it steps over the title bar on its
    // own: its top is 24 below the bar, and half its height, 400, leads from there to its centre.
    eng::Object* grid = ui::Place(sheet, "ShopItemContainer", kTop,
                                  {0, -kTitleBar - 24 - kGridSize.y / 2}, kGridSize);
    shop->shopItemContainer = grid;
    shop->shopItem = BuildCellTemplate();
    // The arrows sit on the sheet's edges, beside the grid, at its mid-height.
    const float edge = ui::kScreenSheetSize.x / 2 - 48;
    // Arrows, page number and empty line are children of the grid, so hiding the grid hides them
    // too. The 48 in edge is half an arrow, which puts its outer side flush with the sheet's.
    shop->setaLeft = &ui::AddPictureButton(grid, "SetaLeft", "Sprites/UI/ArrowLeft", kCentre,
                                           {-edge, 0}, {96, 96})
                          ->object();
    shop->setaRight = &ui::AddPictureButton(grid, "SetaRight", "Sprites/UI/ArrowRight", kCentre,
                                            {edge, 0}, {96, 96})
                           ->object();
    shop->pageText = ui::AddLabel(grid, "PageText", "", {0.5f, 0}, {0, -36}, {200, 48}, 28);
    eng::Text* empty = ui::AddLabel(grid, "EmptyText", "", kCentre, {0, 0}, {420, 200}, 30);
    Quillane::BindText(&empty->object(), "SHOP_EMPTY");
    shop->emptyText = &empty->object();
}

void BuildDialog(eng::Object* sheet, ShopMenuControl* shop) {
    eng::Object* dialog = ui::Fill(sheet, "ShopConfirmMenu");
    ui::AddShield(dialog, ui::kShade);
    // The name, picture, price and buttons are children of the dialog, not of this card, so the
    // card's shift of 40 is repeated in their y offsets. Moving the card means changing them all.
    eng::Object* card = ui::Place(dialog, "Card", kCentre, {0, 40}, {600, 800});
    ui::AddPanel(card, kSheet);
    shop->shopConfirmMenu = dialog;

    eng::Text* name =
        ui::AddLabel(dialog, "SCItemName", "", kCentre, {0, 40 + 400 - 72}, {536, 96}, 40, true);
    name->wrap = false;
    eng::Object* frame = ui::Place(dialog, "SCItemImage", kCentre, {0, 40 + 128}, {260, 260});
    auto* back = ui::AddPanel(frame, eng::Color::White(), 28);
    back->outlineWidth = 6;
    back->outlineColor = kInk;
    back->raycastTarget = false;
    ui::AddPicture(ui::Place(frame, "Image", kCentre, {0, 0}, {220, 220}));
    ui::AddLabel(dialog, "SCItemDescription", "", kCentre, {0, 40 - 88}, {536, 128}, 28);
    ui::AddPicture(ui::Place(dialog, "SCItemCoin", kCentre, {-64, 40 - 196}, {72, 72}),
                   "Sprites/UI/Coin");
    eng::Text* price =
        ui::AddLabel(dialog, "SCItemPrice", "", kCentre, {-16, 40 - 196}, {220, 72}, 44, true);
    price->object().layout.pivot = {0, 0.5f};
    price->alignment = eng::TextAlign::Left;

    // The card's lower edge is at 40 - 400 = -360; a margin of 40 and half a button, 56, bring the
    // centres to -264.
    const float buttonsY = 40 - 400 + 40 + 56;
    eng::Button* cancel =
        ui::AddButton(dialog, "SCCancel", "", kSheet, kCentre, {-140, buttonsY}, {248, 112});
    auto* outline = cancel->object().GetComponent<eng::Panel>();
    outline->outlineWidth = 6;
    outline->outlineColor = kInk;
    eng::Object* cancelLabel = cancel->object().FindChild("Label");
    Quillane::BindText(cancelLabel, "SHOP_CANCEL");
    cancel->onClick.AddListener("ShopConfirmCancel", shop, &ShopMenuControl::ShopConfirmCancel);

    eng::Button* confirm =
        ui::AddButton(dialog, "SCConfirm", "", kPrimary, kCentre, {140, buttonsY}, {248, 112});
    // Unlike Cancel, this button gets no listener here: ShopConfirmBuy needs a currency, a price
    // and an item, and none is known while the panel is built.
    Quillane::BindText(confirm->object().FindChild("Label"), "SHOP_BUY");

    dialog->SetActive(false);
}

}  // namespace

eng::Object* BuildShopPanel(eng::Object* canvas) {
    ui::SheetSpec plan = ui::ScreenSheetPlan("ShopMenu", "SHOP_TITLE", false);
    // The back arrow must be asked for before BuildSheet, since its button is dereferenced below
    // for setaBack.
    plan.backArrow = true;
    ui::Sheet s = ui::BuildSheet(canvas, plan);
    auto* shop = s.panel->AddComponent<ShopMenuControl>();
    shop->setaBack = &s.back->object();

    eng::Object* sheet = s.sheet;
    BuildSectionButtons(sheet, shop);
    BuildPacks(sheet, shop);
    BuildSlotButtons(sheet, shop);
    BuildGrid(sheet, shop);
    eng::Object* cash = Section(sheet, "CashContainer");
    shop->cashContainer = cash;
    // Above the reward tiles, which fill the section from its middle down.
    eng::Text* cashHint =
        ui::AddLabel(cash, "CashHint", "", kCentre, {0, 448}, {600, 80}, 30, true);
    cashHint->color = kInk;
    Quillane::BindText(&cashHint->object(), "SHOP_CASH_HINT");
    // The dialog is added after the sections it has to cover. It deactivates itself, so the list
    // below leaves it out.
    BuildDialog(sheet, shop);

    // The shop opens on its main menu of sections.
    for (eng::Object* hidden : {shop->boosterContainer.Get(), shop->roupaButtonsContainer.Get(),
                                shop->shopItemContainer.Get(), cash, shop->setaBack.Get()})
        hidden->SetActive(false);
    return s.panel;
}
