/*
 * Shows and hides the reveal through two switches, the menu and the sheet inside it; opening turns
 * both on and closing turns both off, and a reference not set is skipped.
 */
#include "cards/special_card_control.h"

void SpecialCardControl::OnCreate() {
    Instance = this;
    if (specialMenu && !gatoPlanetaMenu) gatoPlanetaMenu = specialMenu->FindChild("GatoPlaneta");
}

void SpecialCardControl::OpenGatoPlaneta() {
    if (specialMenu) specialMenu->SetActive(true);
    if (gatoPlanetaMenu) gatoPlanetaMenu->SetActive(true);
}

void SpecialCardControl::CloseSpecialMenu() {
    if (specialMenu) specialMenu->SetActive(false);
    CloseAllSpecialCards();
}

void SpecialCardControl::CloseAllSpecialCards() {
    if (gatoPlanetaMenu) gatoPlanetaMenu->SetActive(false);
}
