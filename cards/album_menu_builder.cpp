#include "cards/album_menu_builder.h"

#include <string>
#include <vector>

#include "cards/album_menu_control.h"
#include "cards/album_scene_control.h"
#include "cards/card_obj.h"
#include "cards/card_screen_parts.h"
#include "cards/card_view.h"
#include "localization/localize.h"
#include "ui/ui_parts.h"

namespace {

constexpr eng::Vec2 kCentre{0.5f, 0.5f};
// Below the title bar and the tabs; above the toggle and the page text.
constexpr float kContentTop = -96 - 112;
constexpr eng::Vec2 kSpot{152, 228};
constexpr float kSpotColumn = 164;
constexpr float kSpotRow = 304;

struct Theme {
    const char* object;
    const char* titleKey;
    eng::Color color;
    std::vector<int> cards;
};

std::vector<int> Range(int from, int to) {
    std::vector<int> ids;
    for (int id = from; id <= to; ++id) ids.push_back(id);
    return ids;
}

// The page of each group 1 to 8, in its own colour. The elemental page keeps a spot for the
// Planet Cat, which stays invisible until it is granted.
std::vector<Theme> Themes() {
    std::vector<int> elemental = Range(8, 12);
    elemental.push_back(13);
    return {
        {"PirateAlbum", "ALBUM_THEME1", eng::Color::FromBytes(0x9F, 0xC5, 0xD8), Range(0, 7)},
        {"ElementalAlbum", "ALBUM_THEME2", eng::Color::FromBytes(0xC9, 0xB6, 0xE4), elemental},
        {"ZodiacAlbum", "ALBUM_THEME3", eng::Color::FromBytes(0xA9, 0xB8, 0xE8), Range(14, 25)},
        {"FoodAlbum", "ALBUM_THEME4", eng::Color::FromBytes(0xF6, 0xC8, 0x9F), Range(26, 34)},
        {"GregosAlbum", "ALBUM_THEME5", eng::Color::FromBytes(0xE8, 0xE1, 0xC4), Range(35, 45)},
        {"NordicAlbum", "ALBUM_THEME6", eng::Color::FromBytes(0xB5, 0xD3, 0xC6), Range(46, 53)},
        {"EgitoAlbum", "ALBUM_THEME7", eng::Color::FromBytes(0xEB, 0xD2, 0x8F), Range(54, 61)},
        {"TrabalhoAlbum", "ALBUM_THEME8", eng::Color::FromBytes(0xF2, 0xB5, 0xB0), Range(62, 76)},
    };
}

eng::Object* BuildSpot(eng::Object* page, int cardId, eng::Vec2 at) {
    eng::Object* spot = ui::Place(page, "Card" + std::to_string(cardId), {0.5f, 1}, at, kSpot);
    // The spot's own picture: a pale slot that a legendary card's gold replaces.
    ui::AddImage(spot, "", eng::Color::FromBytes(0xFF, 0xFF, 0xFF, 0x99), false);
    ui::AddImage(ui::Place(spot, "CardImage", kCentre, {0, 0}, kSpot), "", eng::Color::White(),
                 false);
    ui::AddImage(ui::Place(spot, "Frame", kCentre, {0, 0}, kSpot), "CardsFrames/FrameComum",
                 eng::Color::White(), false)
        ->preserveAspect = false;
    // The number in the frame's lower box and the name under the spot, as an album prints them:
    // at this size the box holds one line of the smallest type, and names take two.
    eng::Text* number = ui::AddLabel(spot, "CNumber", "", kCentre, {0, -78}, {112, 40}, 22, true);
    number->wrap = false;
    eng::Text* name = ui::AddLabel(spot, "CName", "", kCentre, {0, -144}, {156, 56}, 22, false);
    name->minFontSize = 22;
    spot->AddComponent<CardObj>()->cardId = cardId;
    return spot;
}

// A hand-laid page: three spots a row, a short last row centred, every other row nudged so the
// page reads like an album rather than a table.
eng::Object* BuildThemePage(eng::Object* viewport, const Theme& theme) {
    const int n = static_cast<int>(theme.cards.size());
    const int rows = (n + 2) / 3;
    // The title, the rows, and below the last row its names and a margin.
    const float height = 110 + rows * kSpotRow + 36;
    eng::Object* page =
        ui::Place(viewport, theme.object, {0.5f, 1}, {0, 0}, {600, height}, {0.5f, 1});
    ui::AddPanel(page, theme.color, 28);
    eng::Text* title = ui::AddLabel(page, "Title", "", {0.5f, 1}, {0, -50}, {520, 64}, 36, true);
    title->wrap = false;
    Quillane::BindText(&title->object(), theme.titleKey);
    for (int i = 0; i < n; ++i) {
        const int row = i / 3;
        const int inRow = std::min(3, n - row * 3);
        const float column = (i % 3) - (inRow - 1) / 2.0f;
        const float nudge = row % 2 ? -8.0f : 8.0f;
        BuildSpot(page, theme.cards[i],
                  {column * kSpotColumn + nudge, -110 - kSpotRow / 2 - row * kSpotRow});
    }
    return page;
}

eng::Object* BuildThemedPages(eng::Object* sheet) {
    eng::Object* pages = ui::Place(sheet, "AlbumPages", {0.5f, 1}, {0, kContentTop},
                                   {672, ui::kScreenSheetSize.y + kContentTop - 24}, {0.5f, 1});
    auto* control = pages->AddComponent<AlbumSceneControl>();
    eng::Object* scroll = ui::Place(pages, "AlbumScroll", kCentre, {0, 0}, {600, 880});
    ui::AddImage(scroll, "", eng::Color::Clear());  // where a drag takes hold
    auto* view = scroll->AddComponent<eng::ScrollView>();
    view->horizontal = false;
    scroll->AddComponent<eng::RectMask>();
    control->albumScroll = view;
    eng::Ref<eng::Object>* slots[] = {&control->pirateAlbum, &control->elementalAlbum,
                                      &control->zodiacAlbum, &control->foodAlbum,
                                      &control->gregosAlbum, &control->nordicAlbum,
                                      &control->egitoAlbum,  &control->trabalhoAlbum};
    int k = 0;
    for (const Theme& theme : Themes()) {
        eng::Object* page = BuildThemePage(scroll, theme);
        page->SetActive(k == 0);
        *slots[k++] = page;
    }
    eng::Button* right = card_screens::AddArrow(pages, "SetaR", false, 0);
    right->onClick.AddListener("SetaRight", control, &AlbumSceneControl::SetaRight);
    control->setaR = &right->object();
    eng::Button* left = card_screens::AddArrow(pages, "SetaL", true, 0);
    left->onClick.AddListener("SetaLeft", control, &AlbumSceneControl::SetaLeft);
    control->setaL = &left->object();
    left->object().SetActive(false);
    return pages;
}

eng::Object* BuildCardTemplate() {
    eng::Object* card = eng::Object::CreateTemplate("AlbumCard");
    card->SetTag("AlbumCard");
    card->layout.size = card_screens::kGridCard;
    ui::AddImage(card, "", eng::Color::Clear());  // the card's hit area
    card->AddComponent<eng::Button>();
    card_screens::BuildCardFace(card);
    card->AddComponent<CardView>();
    return card;
}

eng::Object* BuildGrid(eng::Object* sheet) {
    eng::Object* grid = ui::Place(sheet, "AlbumGrid", {0.5f, 1}, {0, kContentTop},
                                  {672, ui::kScreenSheetSize.y + kContentTop - 24}, {0.5f, 1});
    auto* control = grid->AddComponent<AlbumMenuControl>();
    control->cardPrefab = BuildCardTemplate();
    // Three columns a third of the width apart, three rows with a small gap.
    ui::Place(grid, "CardContainer", {0.5f, 1}, {0, -376}, {492, 720});
    eng::Button* right = card_screens::AddArrow(grid, "SetaRight", false, 72);
    right->onClick.AddListener("PagePlus", control, &AlbumMenuControl::PagePlus);
    control->setaRight = &right->object();
    eng::Button* left = card_screens::AddArrow(grid, "SetaLeft", true, 72);
    left->onClick.AddListener("PageMinus", control, &AlbumMenuControl::PageMinus);
    control->setaLeft = &left->object();

    eng::Text* page =
        ui::AddLabel(grid, "TextPage", "1/1", {0.5f, 0}, {0, 130}, {200, 48}, 30, true);
    page->wrap = false;
    // The toggle: a box with a tick and its caption, all one target.
    eng::Object* toggle = ui::Place(grid, "CollectedCards", {0.5f, 0}, {0, 56}, {440, 96});
    ui::AddImage(toggle, "", eng::Color::Clear());
    auto* t = toggle->AddComponent<eng::Toggle>();
    eng::Object* box = ui::Place(toggle, "Box", {0, 0.5f}, {36, 0}, {56, 56});
    auto* boxPanel = ui::AddPanel(box, eng::Color::White(), 12);
    boxPanel->outlineWidth = 5;
    boxPanel->raycastTarget = false;
    eng::Text* tick = ui::AddLabel(box, "Checkmark", "\u2714", kCentre, {0, 0}, {56, 56}, 40, true);
    tick->color = ui::kSecondary;
    t->graphic = &tick->object();
    eng::Text* caption = ui::AddLabel(toggle, "Label", "", {0, 0.5f}, {250, 0}, {340, 80}, 30);
    caption->alignment = eng::TextAlign::Left;
    Quillane::BindText(&caption->object(), "ALBUM_ALLCARDS");
    control->collectedCards = t;
    return grid;
}

}  // namespace

eng::Object* BuildAlbumMenu(eng::Object* canvas) {
    // The main menu shows the album without "menuActive": it slides in as it is activated. Its
    // close button goes back to the room.
    ui::Sheet s = card_screens::BuildCardSheet(canvas, "AlbumMenu", "ALBUM_TITLE", true);
    eng::Object* menu = s.panel;
    eng::Object* sheet = s.sheet;
    eng::Object* pages = BuildThemedPages(sheet);
    eng::Object* grid = BuildGrid(sheet);
    grid->SetActive(false);

    // The two tabs under the title: the themed pages and the whole collection.
    eng::Button* pagesTab =
        ui::AddButton(sheet, "PagesTab", "", ui::kPrimary, {0.5f, 1}, {-160, -152}, {300, 96});
    Quillane::BindText(pagesTab->object().FindChild("Label"), "ALBUM_PAGES");
    eng::Button* gridTab =
        ui::AddButton(sheet, "GridTab", "", ui::kSecondary, {0.5f, 1}, {160, -152}, {300, 96});
    Quillane::BindText(gridTab->object().FindChild("Label"), "ALBUM_GRID");
    eng::Ref<eng::Object> pagesRef = pages, gridRef = grid;
    eng::Ref<eng::Button> pagesRefTab = pagesTab, gridRefTab = gridTab;
    auto show = [=](bool themed) {
        // While a card is enlarged the view stays as it is.
        if (CardView::cardBigView) return;
        pagesRef->SetActive(themed);
        gridRef->SetActive(!themed);
        ui::SetButtonFill(pagesRefTab.Get(), themed ? ui::kPrimary : ui::kSecondary);
        ui::SetButtonFill(gridRefTab.Get(), themed ? ui::kSecondary : ui::kPrimary);
    };
    pagesTab->onClick.AddListener("ShowAlbumPages", [show] { show(true); });
    gridTab->onClick.AddListener("ShowAlbumGrid", [show] { show(false); });

    return menu;
}
