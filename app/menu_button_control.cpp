#include "app/menu_button_control.h"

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
