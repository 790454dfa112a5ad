// The zodiac map: twelve houses climbing the screen in a zig-zag, three to a row, and the
// knight's marker walking from house to house.
#include <cmath>
#include <memory>
#include <string>

#include "localization/localize.h"
#include "minigame/catalogue/guardians.h"
#include "minigame/zodiac_map_progress.h"
#include "platform/animation.h"
#include "platform/panel.h"
#include "scenes/duel_parts.h"
#include "ui/ui_parts.h"

namespace duel_scene {

namespace {

constexpr eng::Color kNight = eng::Color::FromBytes(0x26, 0x30, 0x4A);
constexpr eng::Color kPath = eng::Color::FromBytes(0xE9, 0xC4, 0x6A, 0x99);
constexpr float kColumns[3] = {150, 360, 570};
// The houses fill the lower part of the screen; the upper part is left to the title and to the
// coin message that comes up after each house (scenes/duel.cpp puts it there).
constexpr float kFirstRow = 130;
constexpr float kRowStep = 210;
constexpr float kEmblem = 140;
constexpr float kMarker = 100;
// The marker stands on the lower right of its house's emblem, leaving the sign readable.
constexpr eng::Vec2 kMarkerOffset{52, -62};
// Where the knight celebrates the twelfth house: the middle of the map, well over twice its size.
constexpr eng::Vec2 kThrone{360, 470};
constexpr float kThroneScale = 2.4f;
constexpr float kWalkSeconds = 1.2f;

// Where the map draws house 1..12, in reference pixels from its bottom-left corner.
eng::Vec2 HousePosition(int house) {
    const int i = house - 1;
    const int row = i / 3;
    const int col = row % 2 == 0 ? i % 3 : 2 - i % 3;
    return {kColumns[col], kFirstRow + row * kRowStep};
}

eng::Object* At(eng::Object* parent, std::string name, eng::Vec2 position, eng::Vec2 size) {
    return ui::Place(parent, std::move(name), {0, 0}, position, size);
}

// A straight stretch of the path between the centres of two houses.
void PathBetween(eng::Object* map, eng::Vec2 a, eng::Vec2 b) {
    const eng::Vec2 centre{(a.x + b.x) / 2, (a.y + b.y) / 2};
    const float w = a.x == b.x ? 20.0f : std::abs(a.x - b.x);
    const float h = a.y == b.y ? 20.0f : std::abs(a.y - b.y);
    eng::Panel* bar = ui::AddPanel(At(map, "Path", centre, {w, h}), kPath, 10.0f);
    bar->raycastTarget = false;
}

std::shared_ptr<eng::AnimationGraph> MarkerGraph() {
    auto graph = std::make_shared<eng::AnimationGraph>();
    graph->Int("enemyID", 1).Bool("playerWin");
    for (int house = 1; house <= duel::kHouses; ++house) {
        const eng::Vec2 to = HousePosition(house) + kMarkerOffset;
        const eng::Vec2 from = HousePosition(house > 1 ? house - 1 : 1) + kMarkerOffset;
        eng::AnimationClip walk;
        walk.name = "Walk" + std::to_string(house);
        walk.Track("", eng::AnimProperty::PositionX, {{0, from.x}, {kWalkSeconds, to.x}});
        walk.Track("", eng::AnimProperty::PositionY, {{0, from.y}, {kWalkSeconds, to.y}});
        // A little hop on arrival.
        walk.Track(
            "", eng::AnimProperty::ScaleY,
            {{0, 1}, {kWalkSeconds, 1}, {kWalkSeconds + 0.15f, 1.15f}, {kWalkSeconds + 0.3f, 1}});
        const std::string state = "House" + std::to_string(house);
        graph->AddState(state, std::move(walk));
    }
    const eng::Vec2 top = HousePosition(duel::kHouses) + kMarkerOffset;
    eng::AnimationClip win;
    win.name = "Win";
    win.Track("", eng::AnimProperty::PositionX, {{0, top.x}, {0.8f, kThrone.x}});
    win.Track("", eng::AnimProperty::PositionY, {{0, top.y}, {0.8f, kThrone.y}});
    win.Track("", eng::AnimProperty::ScaleX, {{0, 1}, {0.8f, kThroneScale}});
    win.Track("", eng::AnimProperty::ScaleY, {{0, 1}, {0.8f, kThroneScale}});
    graph->AddState("Win", std::move(win));
    eng::AnimationClip hop;
    hop.name = "Celebrate";
    hop.loop = true;
    hop.Track("", eng::AnimProperty::PositionX, {{0, kThrone.x}});
    hop.Track("", eng::AnimProperty::PositionY,
              {{0, kThrone.y}, {0.3f, kThrone.y + 60}, {0.6f, kThrone.y}});
    hop.Track("", eng::AnimProperty::ScaleX, {{0, kThroneScale}});
    hop.Track("", eng::AnimProperty::ScaleY,
              {{0, kThroneScale}, {0.3f, kThroneScale * 1.08f}, {0.6f, kThroneScale}});
    graph->AddState("Celebrate", std::move(hop));
    graph->AddTransition("Win", "Celebrate").AfterExitTime();
    for (int house = 1; house <= duel::kHouses; ++house)
        graph->AddTransitionFromAny("House" + std::to_string(house))
            .When("enemyID", eng::CondOp::Equals, house)
            .When("playerWin", eng::CondOp::IsFalse);
    // From whichever house the marker is at; once celebrating it stays so.
    for (int house = 1; house <= duel::kHouses; ++house)
        graph->AddTransition("House" + std::to_string(house), "Win")
            .When("playerWin", eng::CondOp::IsTrue);
    return graph;
}

}  // namespace

eng::Object* BuildZodiacMap(eng::Object* canvas, MG12CasasCore* core) {
    eng::Object* map = ui::Fill(canvas, "mapaZodiaco");
    // Opaque and pressable: in front, the map hides the arena and keeps its buttons from a finger.
    ui::AddImage(map, "", kNight);

    eng::Text* title = ui::AddLabel(map, "Title", "", {0.5f, 1}, {0, -280}, {560, 72}, 44, true);
    title->color = ui::kSheet;
    Quillane::BindText(&title->object(), "DUEL_TITLE");

    auto* progress = map->AddComponent<ZodiacMapProgress>();
    progress->core = core;
    for (int house = 1; house < duel::kHouses; ++house)
        PathBetween(map, HousePosition(house), HousePosition(house + 1));
    for (int house = 1; house <= duel::kHouses; ++house) {
        const duel::Guardian& g = duel::GuardianOf(house);
        eng::Object* o =
            At(map, "House" + std::to_string(house), HousePosition(house), {kEmblem, kEmblem});
        progress->houses.push_back(
            ui::AddPicture(o, "Minigames/12Casas/arena_" + std::string(g.name)));
        // The path down to the next row runs under some numbers: a plate of the night keeps
        // them on the dark.
        ui::AddPanel(ui::Place(o, "NumberPlate", {0.5f, 0}, {0, -22}, {48, 36}), kNight, 18);
        eng::Text* number = ui::AddLabel(o, "Number", std::to_string(house), {0.5f, 0}, {0, -22},
                                         {80, 40}, 26, true);
        number->color = ui::kSheet;
    }

    eng::Object* marker =
        At(map, "playerIcon", HousePosition(1) + kMarkerOffset, {kMarker, kMarker});
    ui::AddPicture(marker, "Minigames/12Casas/bronze/bronze_idle1");
    marker->layout.pivot = {0.5f, 0.0f};
    marker->AddComponent<eng::AnimationController>()->SetGraph(MarkerGraph());

    core->mapaZodiaco = map;
    core->playerIcon = marker;
    return map;
}

}  // namespace duel_scene
