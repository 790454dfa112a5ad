#pragma once
// The main scene's navigation: the main menu and one panel per screen, at most one of them open,
// which one in activeMenuIndex. Every operation is a button handler of the scene; the panels and
// their "menuActive" controllers are looked up by menu index in ui::Navigation, where the scene
// registers them (scenes/game_menu.cpp), so a new screen needs no field here.
//
// Where a screen's own flag takes part in an operation, the operation reads or sets it (the
// shop's confirmMenuActive and resetShopMenu, the wardrobe's updateRoupas). The booster screen's
// boosterOpening and allMenuBooster and the options' passwordMenuActive join their operations
// when those screens exist; until then those operations do the rest of their steps.
#include <string>

#include "platform/handle.h"
#include "platform/object.h"
#include "platform/widgets.h"
#include "ui/navigation.h"

namespace gatolar {
class PlayerData;
}

class MenuButtonControl : public eng::ComponentOf<MenuButtonControl> {
  public:
    static constexpr int NOMENUINDEX = ui::NOMENUINDEX;
    static constexpr int ALLMENUINDEX = ui::ALLMENUINDEX;
    static constexpr int ALBUMMENUINDEX = ui::ALBUMMENUINDEX;
    static constexpr int QUESTMENUINDEX = ui::QUESTMENUINDEX;
    static constexpr int MINIGAMEMENUINDEX = ui::MINIGAMEMENUINDEX;
    static constexpr int BOOSTERMENUINDEX = ui::BOOSTERMENUINDEX;
    static constexpr int WARDROBEMENUINDEX = ui::WARDROBEMENUINDEX;
    static constexpr int CRAFTMENUINDEX = ui::CRAFTMENUINDEX;
    static constexpr int SHOPMENUINDEX = ui::SHOPMENUINDEX;
    static constexpr int OPTIONSMENUINDEX = ui::OPTIONSMENUINDEX;

    static eng::Ref<MenuButtonControl> Instance;
    static int activeMenuIndex;

    eng::Ref<gatolar::PlayerData> player;
    eng::Ref<eng::ScrollView> sceneryScroll;
    // The button that leaves the album for the room, shown while the album is open.
    eng::Ref<eng::Object> roomButton;
    eng::Ref<eng::Object> sceneryBG;
    // Presses of the hidden reset button; the eleventh deletes the save and restarts.
    int deleteSave = 0;

    void CloseAllMenu();
    void CloseEverything();
    void OpenAllMenu();
    // Opens the quest panel, or closes it when it is open.
    void QuestMenu();
    void OpenAlbumMenu();
    void OpenRoomMenu();
    void OpenMinigameMenu();
    void CloseMinigameMenu();
    void OpenBoosterMenu();
    void CloseBoosterMenu();
    void OpenWardrobeMenu();
    void ClosewardrobeMenu();
    void OpenCraftMenu();
    void CloseCraftMenu();
    void OpenShopMenu();
    void CloseShopMenu();
    void OpenOptionsMenu();
    void CloseOptionsMenu();
    void DeleteSavePlus();

    // The handler that opens, and the one that closes, the panel of a menu index, with the
    // labels the scene's buttons carry (the driver presses them as "!OpenShopMenu").
    struct Operation {
        const char* name = nullptr;
        void (MenuButtonControl::*run)() = nullptr;
    };
    static Operation OpenOperation(int index);
    static Operation CloseOperation(int index);

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void VisitRefs(eng::RefVisitor& v) override {
        v(player);
        v(sceneryScroll);
        v(roomButton);
        v(sceneryBG);
    }

  private:
    void EnableScroll(bool enabled);
};
