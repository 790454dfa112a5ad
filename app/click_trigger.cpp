/*
 * A press only raises the static clearCatMenus flag; no pop-up is touched here.
 */
#include "app/click_trigger.h"

#include "quests/cat_menu.h"

void ClickTrigger::OnPointerDown(const eng::PointerEvent&) {
    CatMenu::clearCatMenus = true;
}
