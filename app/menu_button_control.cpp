/*
 * Moves between the main menu and the screen panels by switching them through Navigation and
 * recording the result in the static activeMenuIndex. A screen's opener typically shows its own
 * panel, calls CloseAllMenu to take the main menu away, and stores its index last, because
 * CloseAllMenu resets it. Closers that return to the main menu clear the index before OpenAllMenu,
 * which turns back while another screen is recorded. OnFrame only watches the count of reset
 * presses, and the two Operation tables map a menu index to its handlers.
 */
#include "app/menu_button_control.h"
#include "cards/booster_menu_control.h"

#include "ads/ad_manager.h"
#include "core/player_data_component.h"
#include "core/save_data.h"
#include "options/options_menu.h"
#include "platform/scene.h"
#include "shop/shop_menu_control.h"
#include "wardrobe/wardrobe_menu_control.h"

eng::Ref<MenuButtonControl> MenuButtonControl::Instance;
int MenuButtonControl::activeMenuIndex = MenuButtonControl::NOMENUINDEX;

using ui::Navigation;

namespace {

constexpr int kResetPresses = 10;

}  // namespace

void MenuButtonControl::OnCreate() {
    Instance = this;
}

void MenuButtonControl::OnStart() {
    if (auto* p = eng::Object::FindComponent<gatolar::PlayerData>("PlayerData")) player = p;
    // The index is static and outlives a scene, so a value left from an earlier one would make
    // OpenAllMenu turn back.
    activeMenuIndex = NOMENUINDEX;
    // A scroll view that is already set is kept; the lookup by name is the fallback.
    if (!sceneryScroll)
        if (eng::Object* o = eng::Object::Find("Scenery"))
            sceneryScroll = o->GetComponent<eng::ScrollView>();
}

void MenuButtonControl::OnFrame() {
    // The deletion waits for a frame instead of running inside the press handler. The test is
    // strict, so a count of 10 does nothing and 11 passes. The presses need not be consecutive, as
    // no handler lowers the count.
    if (deleteSave <= kResetPresses) return;
    SaveData::DeletePlayerData();
    deleteSave = 0;
    eng::Scenes::Load("SplashScreen");
}

void MenuButtonControl::EnableScroll(bool enabled) {
    if (sceneryScroll) sceneryScroll->SetEnabled(enabled);
}

// Closes only the main menu's own panel. Screen panels stay as they are, which is why openers can
// call this after activating theirs.
void MenuButtonControl::CloseAllMenu() {
    EnableScroll(true);
    Navigation::Animate(ALLMENUINDEX, false);
    Navigation::Activate(ALLMENUINDEX, false);
    activeMenuIndex = NOMENUINDEX;
}

void MenuButtonControl::CloseEverything() {
    CloseAllMenu();
}

void MenuButtonControl::OpenAllMenu() {
    EnableScroll(false);
    // With SHOPMENUINDEX recorded, for example, the call ends here; only no menu or the quest
    // panel lets the main menu open.
    if (activeMenuIndex != NOMENUINDEX && activeMenuIndex != QUESTMENUINDEX) return;
    // QuestMenu is a toggle, so with the quest index recorded this call closes that panel and sets
    // NOMENUINDEX.
    if (activeMenuIndex == QUESTMENUINDEX) QuestMenu();
    Navigation::Activate(ALLMENUINDEX, true);
    Navigation::Animate(ALLMENUINDEX, true);
    activeMenuIndex = ALLMENUINDEX;
}

void MenuButtonControl::QuestMenu() {
    EnableScroll(true);
    if (activeMenuIndex != QUESTMENUINDEX) {
        Navigation::Animate(QUESTMENUINDEX, true);
        CloseAllMenu();
        // Must follow CloseAllMenu, which would overwrite the quest index and make the next press
        // open the panel again instead of closing it.
        activeMenuIndex = QUESTMENUINDEX;
    } else {
        Navigation::Animate(QUESTMENUINDEX, false);
        activeMenuIndex = NOMENUINDEX;
    }
}

// The album is not recorded as an open menu: the index ends at NOMENUINDEX, so OpenAllMenu still
// works while the album shows.
void MenuButtonControl::OpenAlbumMenu() {
    Navigation::Activate(ALBUMMENUINDEX, true);
    if (roomButton) roomButton->SetActive(true);
    CloseAllMenu();
    activeMenuIndex = NOMENUINDEX;
}

// Serves as the album's close operation and, unlike the screen closers, does not bring the main
// menu back.
void MenuButtonControl::OpenRoomMenu() {
    Navigation::Activate(ALBUMMENUINDEX, false);
    if (roomButton) roomButton->SetActive(false);
    CloseAllMenu();
    activeMenuIndex = NOMENUINDEX;
}

// Opening is left to the video's callback. Without an ad manager, or if the callback does not run,
// panel and index stay unchanged.
void MenuButtonControl::OpenMinigameMenu() {
    AdManager* ads = AdManager::Instance();
    if (!ads) return;
    // The callback may run after this component is gone, so it holds a Ref and gives up when Get()
    // returns null.
    eng::Ref<MenuButtonControl> self(this);
    ads->ShowRewardVideo(
        [self] {
            MenuButtonControl* menus = self.Get();
            if (!menus) return;
            Navigation::Activate(MINIGAMEMENUINDEX, true);
            menus->CloseAllMenu();
            activeMenuIndex = MINIGAMEMENUINDEX;
        },
        "open the minigame menu");
}

void MenuButtonControl::CloseMinigameMenu() {
    Navigation::Activate(MINIGAMEMENUINDEX, false);
    activeMenuIndex = NOMENUINDEX;
    OpenAllMenu();
}

void MenuButtonControl::OpenBoosterMenu() {
    Navigation::Activate(BOOSTERMENUINDEX, true);
    Navigation::Animate(BOOSTERMENUINDEX, true);
    CloseAllMenu();
    activeMenuIndex = BOOSTERMENUINDEX;
}

void MenuButtonControl::CloseBoosterMenu() {
    // The first press during an opening only ends the opening; the next one closes the screen.
    if (BoosterMenuControl::boosterOpening) {
        BoosterMenuControl::boosterOpening = false;
        return;
    }
    // Reached only by a press that really closes the screen, not by one that ends an opening.
    BoosterMenuControl::allMenuBooster = true;
    Navigation::Animate(BOOSTERMENUINDEX, false);
    Navigation::Activate(BOOSTERMENUINDEX, false);
    activeMenuIndex = NOMENUINDEX;
    OpenAllMenu();
}

void MenuButtonControl::OpenWardrobeMenu() {
    Navigation::Activate(WARDROBEMENUINDEX, true);
    // A static flag carries the request, so no pointer to the wardrobe screen is needed here.
    WardrobeMenuControl::updateRoupas = true;
    CloseAllMenu();
    activeMenuIndex = WARDROBEMENUINDEX;
}

void MenuButtonControl::ClosewardrobeMenu() {
    Navigation::Activate(WARDROBEMENUINDEX, false);
    activeMenuIndex = NOMENUINDEX;
    OpenAllMenu();
}

void MenuButtonControl::OpenCraftMenu() {
    Navigation::Activate(CRAFTMENUINDEX, true);
    CloseAllMenu();
    activeMenuIndex = CRAFTMENUINDEX;
}

void MenuButtonControl::CloseCraftMenu() {
    Navigation::Activate(CRAFTMENUINDEX, false);
    activeMenuIndex = NOMENUINDEX;
    OpenAllMenu();
}

void MenuButtonControl::OpenShopMenu() {
    Navigation::Activate(SHOPMENUINDEX, true);
    Navigation::Animate(SHOPMENUINDEX, true);
    CloseAllMenu();
    activeMenuIndex = SHOPMENUINDEX;
}

void MenuButtonControl::CloseShopMenu() {
    // While the confirm menu is up the press is ignored whole: panel, index and resetShopMenu keep
    // their values.
    if (ShopMenuControl::confirmMenuActive) return;
    Navigation::Animate(SHOPMENUINDEX, false);
    Navigation::Activate(SHOPMENUINDEX, false);
    activeMenuIndex = NOMENUINDEX;
    OpenAllMenu();
    ShopMenuControl::resetShopMenu = true;
}

void MenuButtonControl::OpenOptionsMenu() {
    Navigation::Activate(OPTIONSMENUINDEX, true);
    Navigation::Animate(OPTIONSMENUINDEX, true);
    CloseAllMenu();
    activeMenuIndex = OPTIONSMENUINDEX;
}

void MenuButtonControl::CloseOptionsMenu() {
    // Without an OptionsMenu instance the password test is skipped and the screen closes normally.
    if (OptionsMenu* options = OptionsMenu::Instance.Get(); options && options->passwordMenuActive)
        return;
    Navigation::Animate(OPTIONSMENUINDEX, false);
    Navigation::Activate(OPTIONSMENUINDEX, false);
    activeMenuIndex = NOMENUINDEX;
    OpenAllMenu();
}

void MenuButtonControl::DeleteSavePlus() {
    deleteSave += 1;
}

// QuestMenu stands in this table and in CloseOperation because one handler does both.
MenuButtonControl::Operation MenuButtonControl::OpenOperation(int index) {
    using M = MenuButtonControl;
    switch (index) {
        case ALLMENUINDEX:
            return {"OpenAllMenu", &M::OpenAllMenu};
        case ALBUMMENUINDEX:
            return {"OpenAlbumMenu", &M::OpenAlbumMenu};
        case QUESTMENUINDEX:
            return {"QuestMenu", &M::QuestMenu};
        case MINIGAMEMENUINDEX:
            return {"OpenMinigameMenu", &M::OpenMinigameMenu};
        case BOOSTERMENUINDEX:
            return {"OpenBoosterMenu", &M::OpenBoosterMenu};
        case WARDROBEMENUINDEX:
            return {"OpenWardrobeMenu", &M::OpenWardrobeMenu};
        case CRAFTMENUINDEX:
            return {"OpenCraftMenu", &M::OpenCraftMenu};
        case SHOPMENUINDEX:
            return {"OpenShopMenu", &M::OpenShopMenu};
        case OPTIONSMENUINDEX:
            return {"OpenOptionsMenu", &M::OpenOptionsMenu};
        default:
            return {};
    }
}

// RegisterMenuPanel uses the name as the listener label and skips its own binding when the button
// already carries it, so a changed name here can bind a close twice. An index without a case gives
// a null run, which it tests first.
MenuButtonControl::Operation MenuButtonControl::CloseOperation(int index) {
    using M = MenuButtonControl;
    switch (index) {
        case ALLMENUINDEX:
            return {"CloseAllMenu", &M::CloseAllMenu};
        case ALBUMMENUINDEX:
            return {"OpenRoomMenu", &M::OpenRoomMenu};
        case QUESTMENUINDEX:
            return {"QuestMenu", &M::QuestMenu};
        case MINIGAMEMENUINDEX:
            return {"CloseMinigameMenu", &M::CloseMinigameMenu};
        case BOOSTERMENUINDEX:
            return {"CloseBoosterMenu", &M::CloseBoosterMenu};
        case WARDROBEMENUINDEX:
            return {"ClosewardrobeMenu", &M::ClosewardrobeMenu};
        case CRAFTMENUINDEX:
            return {"CloseCraftMenu", &M::CloseCraftMenu};
        case SHOPMENUINDEX:
            return {"CloseShopMenu", &M::CloseShopMenu};
        case OPTIONSMENUINDEX:
            return {"CloseOptionsMenu", &M::CloseOptionsMenu};
        default:
            return {};
    }
}
