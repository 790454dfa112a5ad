#include "minigame/minigame_panel_builder.h"

#include "localization/localize.h"
#include "minigame/minigame_menu_control.h"
#include "ui/ui_parts.h"

namespace {

eng::Object* Sheet(eng::Object* panel, eng::Vec2 size, const char* titleKey) {
    eng::Object* sheet = ui::Place(panel, "Sheet", {0.5f, 0.5f}, {0, -40}, size);
    ui::AddPanel(sheet, ui::kSheet);
    // Clear of the closing button on its right.
    eng::Text* title = ui::AddLabel(sheet, "Title", "", {0.5f, 1}, {-24, -48}, {400, 80}, 44, true);
    title->wrap = false;
    Quillane::BindText(&title->object(), titleKey);
    return sheet;
}

}  // namespace

eng::Object* BuildMinigameMenu(eng::Object* canvas) {
    eng::Object* menu = ui::Fill(canvas, "MinigameMenu");
    ui::AddShield(menu, ui::kShade);
    auto* control = menu->AddComponent<MinigameMenuControl>();

    eng::Object* sheet = Sheet(menu, {640, 600}, "MINIGAME_TITLE");
    ui::AddPictureButton(sheet, "CloseButton", "Sprites/UI/Close", {1, 1}, {-64, -48}, {96, 96});

    // The duel's card: a big button with the first house's emblem and the duel's name.
    eng::Object* card = ui::Place(sheet, "Duel", {0.5f, 1}, {0, -330}, {520, 360});
    ui::AddPanel(card, ui::kSecondary, 28);
    card->AddComponent<eng::Button>()->onClick.AddListener("OpenMinigameFocus", control,
                                                           &MinigameMenuControl::OpenMinigameFocus);
    ui::AddPicture(ui::Place(card, "Emblem", {0.5f, 1}, {-110, -130}, {200, 200}),
                   "Minigames/12Casas/arena_aries");
    ui::AddPicture(ui::Place(card, "Knight", {0.5f, 1}, {110, -130}, {200, 200}),
                   "Minigames/12Casas/bronze/bronze_idle1");
    eng::Text* name = ui::AddLabel(card, "Name", "", {0.5f, 0}, {0, 60}, {480, 70}, 36, true);
    name->color = ui::kSheet;
    Quillane::BindText(&name->object(), "MINIGAME_12CASAS");

    eng::Object* focus = ui::Fill(menu, "MinigameFocus");
    ui::AddShield(focus, ui::kShade);
    eng::Object* focusSheet = Sheet(focus, {640, 940}, "MINIGAME_12CASAS");
    ui::AddPictureButton(focusSheet, "CloseButton", "Sprites/UI/Close", {1, 1}, {-64, -48},
                         {96, 96})
        ->onClick.AddListener("CloseMinigamefocus", control,
                              &MinigameMenuControl::CloseMinigamefocus);
    ui::AddPicture(ui::Place(focusSheet, "Picture", {0.5f, 1}, {0, -290}, {320, 320}),
                   "Minigames/12Casas/bronze/bronze_atkH1");
    eng::Text* desc = ui::AddLabel(focusSheet, "Desc", "", {0.5f, 1}, {0, -560}, {560, 160}, 30);
    Quillane::BindText(&desc->object(), "MINIGAME_DESC");
    eng::Button* play =
        ui::AddButton(focusSheet, "PlayButton", "", ui::kPrimary, {0.5f, 0}, {0, 88}, {360, 104});
    Quillane::BindText(play->object().FindChild("Label"), "MINIGAME_PLAY");
    play->onClick.AddListener("StartMinigame12casas", control,
                              &MinigameMenuControl::StartMinigame12casas);
    focus->SetActive(false);
    control->minigameFocus = focus;

    menu->SetActive(false);
    return menu;
}
