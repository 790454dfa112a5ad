/*
 * Switches between the album, booster and forge screens and keeps
 * MenuButtonControl::activeMenuIndex in step with the one shown. BuildCardsMenuButtons makes the
 * row, puts the component on it and hands it the three screens, then binds the row's buttons and
 * each screen's own close button to the component's methods. The open methods for the three
 * screens first go through CloseAll, so two of them are not shown together.
 */
#include "cards/cards_menu_buttons.h"

#include "app/menu_button_control.h"
#include "cards/booster_menu_control.h"
#include "ui/ui_parts.h"

void CardsMenuButtons::CloseAll() {
    // Walks the addresses of the handles, so a screen that was never set is tested and skipped.
    for (auto* menu : {&albumMenu, &boosterMenu, &craftMenu})
        if (*menu) (*menu)->SetActive(false);
}

void CardsMenuButtons::OpenAlbumMenu() {
    CloseAll();
    if (albumMenu) albumMenu->SetActive(true);
    // The album does not set its index: while it is open the index is 0.
    MenuButtonControl::activeMenuIndex = MenuButtonControl::NOMENUINDEX;
}

void CardsMenuButtons::OpenRoomMenu() {
    if (albumMenu) albumMenu->SetActive(false);
    MenuButtonControl::activeMenuIndex = MenuButtonControl::NOMENUINDEX;
}

void CardsMenuButtons::OpenBoosterMenu() {
    CloseAll();
    if (boosterMenu) boosterMenu->SetActive(true);
    MenuButtonControl::activeMenuIndex = MenuButtonControl::BOOSTERMENUINDEX;
}

void CardsMenuButtons::CloseBoosterMenu() {
    // The first press during an opening only ends it; the next one closes the screen.
    if (BoosterMenuControl::boosterOpening) {
        // Returning here leaves the screen active and the index at BOOSTERMENUINDEX, so the next
        // press finds the flag cleared and goes on to close.
        BoosterMenuControl::boosterOpening = false;
        return;
    }
    // Raised only on a real close; a press that just ends an opening leaves the kind of pack as it
    // is.
    BoosterMenuControl::allMenuBooster = true;
    if (boosterMenu) boosterMenu->SetActive(false);
    MenuButtonControl::activeMenuIndex = MenuButtonControl::NOMENUINDEX;
}

void CardsMenuButtons::OpenCraftMenu() {
    CloseAll();
    if (craftMenu) craftMenu->SetActive(true);
    MenuButtonControl::activeMenuIndex = MenuButtonControl::CRAFTMENUINDEX;
}

void CardsMenuButtons::CloseCraftMenu() {
    if (craftMenu) craftMenu->SetActive(false);
    MenuButtonControl::activeMenuIndex = MenuButtonControl::NOMENUINDEX;
}

eng::Object* BuildCardsMenuButtons(eng::Object* topBar, eng::Object* albumMenu,
                                   eng::Object* boosterMenu, eng::Object* craftMenu) {
    eng::Object* row =
        ui::Place(topBar, "CardsButtons", {1, 0.5f}, {-24, 0}, {312, 104}, {1, 0.5f});
    auto* nav = row->AddComponent<CardsMenuButtons>();
    nav->albumMenu = albumMenu;
    nav->boosterMenu = boosterMenu;
    nav->craftMenu = craftMenu;
    struct Entry {
        const char* name;
        const char* picture;
        void (CardsMenuButtons::*open)();
        const char* label;
    };
    // Listed from right to left on the bar: the album ends up at the right edge and the forge
    // furthest in.
    const Entry entries[] = {
        {"AlbumButton", "Sprites/UI/Menu/Album", &CardsMenuButtons::OpenAlbumMenu, "OpenAlbumMenu"},
        {"BoosterButton", "Sprites/UI/Menu/Boosters", &CardsMenuButtons::OpenBoosterMenu,
         "OpenBoosterMenu"},
        {"CraftButton", "Sprites/UI/Menu/Forge", &CardsMenuButtons::OpenCraftMenu, "OpenCraftMenu"},
    };
    // Centres count back from the row's right edge: -48, -156, -264. Buttons 96 wide at steps of
    // 108 leave gaps of 12, and 3 * 96 + 2 * 12 gives the row's width of 312, so another button
    // needs a wider row.
    float x = -48;
    for (const Entry& e : entries) {
        ui::AddPictureButton(row, e.name, e.picture, {1, 0.5f}, {x, 0}, {96, 96})
            ->onClick.AddListener(e.label, nav, e.open);
        x -= 108;
    }
    // Each screen's own close button.
    auto bind = [nav](eng::Object* menu, const char* path, const char* label,
                      void (CardsMenuButtons::*op)()) {
        // A null screen, a missing child or a child without a Button is skipped, and the other
        // screens are still bound.
        if (eng::Object* o = menu ? menu->FindChild(path) : nullptr)
            if (auto* b = o->GetComponent<eng::Button>()) b->onClick.AddListener(label, nav, op);
    };
    bind(albumMenu, "Sheet/RoomButton", "OpenRoomMenu", &CardsMenuButtons::OpenRoomMenu);
    bind(boosterMenu, "Sheet/CloseButton", "CloseBoosterMenu", &CardsMenuButtons::CloseBoosterMenu);
    bind(craftMenu, "Sheet/CloseButton", "CloseCraftMenu", &CardsMenuButtons::CloseCraftMenu);
    return row;
}
