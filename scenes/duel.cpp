#include "scenes/duel.h"

#include "localization/localize.h"
#include "minigame/mg12casas_core.h"
#include "platform/audio.h"
#include "scenes/duel_parts.h"
#include "ui/message_panel.h"
#include "ui/sheet.h"
#include "ui/ui_parts.h"

namespace {

// As wide as the message pop-ups.
constexpr float kResultCardWidth = 560.0f;

// The instructions: what the guardian shows, the cycle of the three attacks, the prizes.
eng::Object* BuildInstructions(eng::Object* canvas, MG12CasasCore* core) {
    eng::Object* panel = ui::Fill(canvas, "tutorial");
    ui::AddShield(panel, ui::kShade);
    eng::Object* sheet = ui::Place(panel, "Sheet", {0.5f, 0.5f}, {0, -30}, {640, 1000});
    ui::AddPanel(sheet, ui::kSheet);

    eng::Text* title = ui::AddLabel(sheet, "Title", "", {0.5f, 1}, {0, -48}, {420, 80}, 44, true);
    title->wrap = false;
    Quillane::BindText(&title->object(), "DUEL_TITLE");
    eng::Button* close = ui::AddPictureButton(sheet, "CloseButton", "Sprites/UI/Close", {1, 1},
                                              {-64, -48}, {96, 96});
    close->onClick.AddListener("StartGameCloseTutorial", core,
                               &MG12CasasCore::StartGameCloseTutorial);

    Quillane::BindText(
        &ui::AddLabel(sheet, "Howto1", "", {0.5f, 1}, {0, -170}, {560, 110}, 30)->object(),
        "DUEL_HOWTO1");

    // The cycle drawn with the buttons' own pictures: each beats the one to its right.
    const char* cycle[] = {"Minigames/12casas/btn_atkL", "Minigames/12casas/btn_atkM",
                           "Minigames/12casas/btn_atkH", "Minigames/12casas/btn_atkL"};
    for (int i = 0; i < 4; ++i) {
        const float x = -225 + i * 150;
        ui::AddPicture(
            ui::Place(sheet, "Cycle" + std::to_string(i + 1), {0.5f, 1}, {x, -330}, {110, 110}),
            cycle[i]);
        if (i < 3) {
            eng::Text* beats = ui::AddLabel(sheet, "Beats" + std::to_string(i + 1), "\u203A",
                                            {0.5f, 1}, {x + 75, -330}, {40, 80}, 56, true);
            beats->color = ui::kInk;
        }
    }
    Quillane::BindText(
        &ui::AddLabel(sheet, "Howto2", "", {0.5f, 1}, {0, -490}, {560, 150}, 30, true)->object(),
        "DUEL_HOWTO2");
    Quillane::BindText(
        &ui::AddLabel(sheet, "Howto3", "", {0.5f, 1}, {0, -660}, {560, 150}, 30)->object(),
        "DUEL_HOWTO3");

    eng::Button* start =
        ui::AddButton(sheet, "StartButton", "", ui::kPrimary, {0.5f, 0}, {0, 88}, {360, 104});
    Quillane::BindText(start->object().FindChild("Label"), "DUEL_START");
    start->onClick.AddListener("StartGameCloseTutorial", core,
                               &MG12CasasCore::StartGameCloseTutorial);
    core->tutorial = panel;
    return panel;
}

// The duel's ends are message cards of the kit, over their dimmers, until "Game" is back; the
// exit stays above them.
eng::Object* ResultCard(eng::Object* canvas, const char* name, float height) {
    ui::SheetSpec plan;
    plan.name = name;
    plan.place = ui::SheetPlace::Card;
    plan.size = {kResultCardWidth, height};
    plan.position = {0, 0};
    plan.closeButton = false;
    plan.animated = false;
    return ui::BuildSheet(canvas, plan).panel;
}

eng::Object* BuildWinScreen(eng::Object* canvas, MG12CasasCore* core) {
    eng::Object* card = ResultCard(canvas, "playerWonScreen", 760);
    eng::Text* title = ui::AddLabel(card, "Title", "", {0.5f, 1}, {0, -90}, {512, 120}, 44, true);
    Quillane::BindText(&title->object(), "DUEL_WON");
    ui::AddPicture(ui::Place(card, "Knight", {0.5f, 0.5f}, {0, 40}, {300, 300}),
                   "Minigames/12Casas/bronze/bronze_atkH1");
    ui::AddPicture(ui::Place(card, "Coin", {0.5f, 0}, {-80, 130}, {120, 120}), "Sprites/UI/Coin");
    eng::Text* reward = ui::AddLabel(card, "Reward", "+" + std::to_string(core->winReward),
                                     {0.5f, 0}, {70, 130}, {180, 100}, 64, true);
    reward->alignment = eng::TextAlign::Left;
    core->playerWonScreen = card;
    return card;
}

// A defeat: the fallen knight and a word that the coins won are kept, until "Game" is back.
eng::Object* BuildLostScreen(eng::Object* canvas, MG12CasasCore* core) {
    eng::Object* card = ResultCard(canvas, "playerLostScreen", 560);
    ui::AddPicture(ui::Place(card, "Knight", {0.5f, 1}, {0, -170}, {260, 260}),
                   "Minigames/12Casas/bronze/bronze_dead");
    eng::Text* text = ui::AddLabel(card, "Text", "", {0.5f, 0}, {0, 120}, {512, 160}, 34, true);
    Quillane::BindText(&text->object(), "DUEL_LOST");
    core->playerLostScreen = card;
    return card;
}

eng::Object* BuildExit(eng::Object* canvas, MG12CasasCore* core) {
    eng::Button* exit =
        ui::AddButton(canvas, "exit", "", ui::kPrimary, {0, 1}, {24 + 90, -24 - 48}, {180, 96});
    Quillane::BindText(exit->object().FindChild("Label"), "DUEL_EXIT");
    exit->onClick.AddListener("QuitGame", core, &MG12CasasCore::QuitGame);
    core->exit = &exit->object();
    return &exit->object();
}

}  // namespace

void BuildDuelScene(eng::Scene& /*scene*/) {
    auto* core = eng::Object::Create("MG12Casas")->AddComponent<MG12CasasCore>();

    eng::Object* music = eng::Object::Create("music");
    auto* source = music->AddComponent<eng::MusicSource>();
    source->track = "Music/Duel";
    core->music = source;

    eng::Object* canvas = eng::Object::Create("Canvas");
    canvas->layout.Stretch();
    // The map starts in front of the arena: the duel opens on the climb to the first house.
    duel_scene::BuildArena(canvas, core);
    duel_scene::BuildZodiacMap(canvas, core);
    BuildWinScreen(canvas, core);
    BuildLostScreen(canvas, core);
    core->messageMenu = BuildMessagePanel(canvas)->messageMenu;
    // Above the map's houses, so that the marker's walk is seen while the coins are shown.
    core->messageMenu->layout.anchoredPosition = {0, 360};
    BuildInstructions(canvas, core);
    BuildExit(canvas, core);
}

void RegisterDuelScene() {
    eng::Scenes::Register(kDuelScene, BuildDuelScene);
}
