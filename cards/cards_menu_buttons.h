#pragma once
// Opens and closes the album, the booster screen and the forge from a row of buttons on the top
// bar, until the main menu takes these operations over (they keep its names and rules).
#include "platform/handle.h"
#include "platform/object.h"

class CardsMenuButtons : public eng::ComponentOf<CardsMenuButtons> {
  public:
    eng::Ref<eng::Object> albumMenu;
    eng::Ref<eng::Object> boosterMenu;
    eng::Ref<eng::Object> craftMenu;

    void OpenAlbumMenu();
    void OpenRoomMenu();
    void OpenBoosterMenu();
    void CloseBoosterMenu();
    void OpenCraftMenu();
    void CloseCraftMenu();

    void VisitRefs(eng::RefVisitor& v) override {
        v(albumMenu);
        v(boosterMenu);
        v(craftMenu);
    }

  private:
    void CloseAll();
};

// The row itself: album, boosters and forge pictures at the right of the top bar.
eng::Object* BuildCardsMenuButtons(eng::Object* topBar, eng::Object* albumMenu,
                                   eng::Object* boosterMenu, eng::Object* craftMenu);
