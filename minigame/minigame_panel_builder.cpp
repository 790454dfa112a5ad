/*
 * Builds two sheets, one inside the other: the minigame list with the duel's card, and the focus
 * sheet that the card opens. A single MinigameMenuControl on the outer panel receives the presses
 * of both, and the finished focus panel is handed to it at the end so that it can show and hide
 * it.
 */
#include "minigame/minigame_panel_builder.h"

#include "localization/localize.h"
#include "minigame/minigame_menu_control.h"
#include "ui/sheet.h"
#include "ui/ui_parts.h"

eng::Object* BuildMinigameMenu(eng::Object* canvas) {
    ui::SheetSpec plan;
    plan.name = "MinigameMenu";
    plan.titleKey = "MINIGAME_TITLE";
    plan.size = {640, 600};
    // The navigation only activates this screen (no "menuActive"), so it slides in by itself.
    plan.opensWhenActivated = true;
    ui::Sheet menu = ui::BuildSheet(canvas, plan);
    auto* control = menu.panel->AddComponent<MinigameMenuControl>();

    // The duel's card: a big button with the first house's emblem, the knight and the name.
    eng::Object* card = ui::Place(menu.body, "Duel", {0.5f, 1}, {0, -230}, {520, 360});
    ui::AddPanel(card, ui::kSecondary, 28);
    // The whole card is the button; the pictures and the name placed on it below are its children.
    card->AddComponent<eng::Button>()->onClick.AddListener("OpenMinigameFocus", control,
                                                           &MinigameMenuControl::OpenMinigameFocus);
    ui::AddPicture(ui::Place(card, "Emblem", {0.5f, 1}, {-110, -130}, {200, 200}),
                   "Minigames/12Casas/arena_aries");
    ui::AddPicture(ui::Place(card, "Knight", {0.5f, 1}, {110, -130}, {200, 200}),
                   "Minigames/12Casas/bronze/bronze_idle1");
    // The text starts empty because BindText ties it to a translation key; the same goes for the
    // description and the play label.
    eng::Text* name = ui::AddLabel(card, "Name", "", {0.5f, 0}, {0, 60}, {480, 70}, 36, true);
    name->color = ui::kSheet;
    Quillane::BindText(&name->object(), "MINIGAME_12CASAS");

    ui::SheetSpec focusSpec;
    focusSpec.name = "MinigameFocus";
    focusSpec.sheetName = "FocusSheet";
    focusSpec.titleKey = "MINIGAME_12CASAS";
    focusSpec.size = {640, 900};
    focusSpec.opensWhenActivated = true;
    // The parent is the menu's panel, not its body, so the focus sheet is a sibling of the first
    // sheet and goes away with the menu.
    ui::Sheet focus = ui::BuildSheet(menu.panel, focusSpec);
    focus.close->onClick.AddListener("CloseMinigamefocus", control,
                                     &MinigameMenuControl::CloseMinigamefocus);
    ui::AddPicture(ui::Place(focus.body, "Picture", {0.5f, 1}, {0, -190}, {320, 320}),
                   "Minigames/12Casas/bronze/bronze_atkH1");
    eng::Text* desc = ui::AddLabel(focus.body, "Desc", "", {0.5f, 1}, {0, -450}, {560, 160}, 30);
    Quillane::BindText(&desc->object(), "MINIGAME_DESC");
    eng::Button* play =
        ui::AddButton(focus.body, "PlayButton", "", ui::kPrimary, {0.5f, 0}, {0, 88}, {360, 104});
    Quillane::BindText(play->object().FindChild("Label"), "MINIGAME_PLAY");
    play->onClick.AddListener("StartMinigame12casas", control,
                              &MinigameMenuControl::StartMinigame12casas);
    // Until this is set, OpenMinigameFocus and CloseMinigamefocus find no panel and do nothing.
    control->minigameFocus = focus.panel;
    return menu.panel;
}
