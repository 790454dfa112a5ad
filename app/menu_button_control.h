#pragma once
// The main scene's navigation: which panel is open, and the quest panel's toggle. Only the part
// the quest road needs is here so far (the quest panel opens after a cat is sent); the main menu
// and the other screens join it when they are built.
#include "platform/animation.h"
#include "platform/handle.h"
#include "platform/object.h"
#include "platform/widgets.h"

class MenuButtonControl : public eng::ComponentOf<MenuButtonControl> {
  public:
    static constexpr int NOMENUINDEX = 0;
    static constexpr int ALLMENUINDEX = 1;
    static constexpr int ALBUMMENUINDEX = 2;
    static constexpr int QUESTMENUINDEX = 3;
    static constexpr int MINIGAMEMENUINDEX = 4;
    static constexpr int BOOSTERMENUINDEX = 5;
    static constexpr int WARDROBEMENUINDEX = 6;
    static constexpr int CRAFTMENUINDEX = 7;
    static constexpr int SHOPMENUINDEX = 8;
    static constexpr int OPTIONSMENUINDEX = 9;

    static eng::Ref<MenuButtonControl> Instance;
    static int activeMenuIndex;

    eng::Ref<eng::ScrollView> sceneryScroll;
    eng::Ref<eng::Object> allMenu;
    eng::Ref<eng::Object> questMenu;
    eng::Ref<eng::Object> wardrobeMenu;
    eng::Ref<eng::Object> shopMenu;
    eng::Ref<eng::AnimationController> allMenuAnim;
    eng::Ref<eng::AnimationController> questMenuAnim;
    eng::Ref<eng::AnimationController> shopMenuAnim;

    // Opens the quest panel, or closes it when it is open.
    void QuestMenu();
    void CloseAllMenu();
    void OpenWardrobeMenu();
    void ClosewardrobeMenu();
    void OpenShopMenu();
    // Refused while the shop's confirmation dialog is open.
    void CloseShopMenu();

    void OnCreate() override;
    void OnStart() override;
    void VisitRefs(eng::RefVisitor& v) override {
        v(sceneryScroll);
        v(allMenu);
        v(questMenu);
        v(allMenuAnim);
        v(questMenuAnim);
        v(wardrobeMenu);
        v(shopMenu);
        v(shopMenuAnim);
    }
};
