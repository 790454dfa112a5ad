#include "app/menu_button_control.h"

#include "shop/shop_menu_control.h"
#include "wardrobe/wardrobe_menu_control.h"

eng::Ref<MenuButtonControl> MenuButtonControl::Instance;
int MenuButtonControl::activeMenuIndex = MenuButtonControl::NOMENUINDEX;

namespace {

// A panel plays its opening (true) or closing (false) only while its controller runs.
void Animate(eng::AnimationController* anim, bool open) {
    if (anim && anim->IsActiveAndEnabled()) anim->SetBool("menuActive", open);
}

}  // namespace

void MenuButtonControl::OnCreate() {
    Instance = this;
}

void MenuButtonControl::OnStart() {
    activeMenuIndex = NOMENUINDEX;
    if (!sceneryScroll)
        if (eng::Object* o = eng::Object::Find("Scenery"))
            sceneryScroll = o->GetComponent<eng::ScrollView>();
    if (!allMenuAnim && allMenu) allMenuAnim = allMenu->GetComponent<eng::AnimationController>();
    if (!questMenuAnim && questMenu)
        questMenuAnim = questMenu->GetComponent<eng::AnimationController>();
    if (!shopMenuAnim && shopMenu)
        shopMenuAnim = shopMenu->GetComponent<eng::AnimationController>();
}

void MenuButtonControl::CloseAllMenu() {
    if (sceneryScroll) sceneryScroll->SetEnabled(true);
    Animate(allMenuAnim.Get(), false);
    if (allMenu) allMenu->SetActive(false);
    activeMenuIndex = NOMENUINDEX;
}

void MenuButtonControl::QuestMenu() {
    if (sceneryScroll) sceneryScroll->SetEnabled(true);
    if (activeMenuIndex != QUESTMENUINDEX) {
        Animate(questMenuAnim.Get(), true);
        CloseAllMenu();
        activeMenuIndex = QUESTMENUINDEX;
    } else {
        Animate(questMenuAnim.Get(), false);
        activeMenuIndex = NOMENUINDEX;
    }
}

// Closing a screen goes back to the plain scenery until the main menu exists to return to.

void MenuButtonControl::OpenWardrobeMenu() {
    if (wardrobeMenu) wardrobeMenu->SetActive(true);
    WardrobeMenuControl::updateRoupas = true;
    CloseAllMenu();
    activeMenuIndex = WARDROBEMENUINDEX;
}

void MenuButtonControl::ClosewardrobeMenu() {
    if (wardrobeMenu) wardrobeMenu->SetActive(false);
    activeMenuIndex = NOMENUINDEX;
}

void MenuButtonControl::OpenShopMenu() {
    if (shopMenu) shopMenu->SetActive(true);
    Animate(shopMenuAnim.Get(), true);
    CloseAllMenu();
    activeMenuIndex = SHOPMENUINDEX;
}

void MenuButtonControl::CloseShopMenu() {
    if (ShopMenuControl::confirmMenuActive) return;
    Animate(shopMenuAnim.Get(), false);
    if (shopMenu) shopMenu->SetActive(false);
    activeMenuIndex = NOMENUINDEX;
    ShopMenuControl::resetShopMenu = true;
}
