// The zodiac map: twelve houses climbing the screen in a zig-zag, three to a row, and the
// knight's marker walking from house to house.
#include <cmath>
#include <memory>
#include <string>

#include "localization/localize.h"
#include "minigame/catalogue/guardians.h"
#include "platform/animation.h"
#include "platform/panel.h"
#include "scenes/duel_parts.h"
#include "scenes/ui_parts.h"

namespace duel_scene {

namespace {

constexpr eng::Color kNight = eng::Color::FromBytes(0x26, 0x30, 0x4A);
constexpr eng::Color kPath = eng::Color::FromBytes(0xE9, 0xC4, 0x6A, 0x99);
constexpr float kColumns[3] = {150, 360, 570};
constexpr float kFirstRow = 230;
constexpr float kRowStep = 265;
constexpr float kEmblem = 150;
constexpr float kMarker = 110;
// The marker stands on the top edge of the emblem of its house.
constexpr eng::Vec2 kMarkerLift{0, 112};
constexpr float kWalkSeconds = 1.2f;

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
        const eng::Vec2 to = HousePosition(house) + kMarkerLift;
        const eng::Vec2 from = HousePosition(house > 1 ? house - 1 : 1) + kMarkerLift;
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
    const eng::Vec2 top = HousePosition(duel::kHouses) + kMarkerLift;
    eng::AnimationClip win;
    win.name = "Win";
    win.loop = true;
    win.Track("", eng::AnimProperty::PositionX, {{0, top.x}});
    win.Track("", eng::AnimProperty::PositionY, {{0, top.y}, {0.3f, top.y + 36}, {0.6f, top.y}});
    win.Track("", eng::AnimProperty::ScaleX, {{0, 1.2f}, {0.3f, 1.35f}, {0.6f, 1.2f}});
    win.Track("", eng::AnimProperty::ScaleY, {{0, 1.2f}, {0.3f, 1.35f}, {0.6f, 1.2f}});
    graph->AddState("Win", std::move(win));
    for (int house = 1; house <= duel::kHouses; ++house)
        graph->AddTransitionFromAny("House" + std::to_string(house))
            .When("enemyID", eng::CondOp::Equals, house)
            .When("playerWin", eng::CondOp::IsFalse);
    graph->AddTransitionFromAny("Win").When("playerWin", eng::CondOp::IsTrue);
    return graph;
}

}  // namespace

eng::Vec2 HousePosition(int house) {
    const int i = house - 1;
    const int row = i / 3;
    const int col = row % 2 == 0 ? i % 3 : 2 - i % 3;
    return {kColumns[col], kFirstRow + row * kRowStep};
}

eng::Object* BuildZodiacMap(eng::Object* canvas, MG12CasasCore* core) {
    eng::Object* map = ui::Fill(canvas, "mapaZodiaco");
    // Opaque and pressable: in front, the map hides the arena and keeps its buttons from a finger.
    ui::AddImage(map, "", kNight);

    eng::Text* title = ui::AddLabel(map, "Title", "", {0.5f, 1}, {0, -170}, {560, 72}, 44, true);
    title->color = ui::kSheet;
    Quillane::BindText(&title->object(), "DUEL_TITLE");

    for (int house = 1; house < duel::kHouses; ++house)
        PathBetween(map, HousePosition(house), HousePosition(house + 1));
    for (int house = 1; house <= duel::kHouses; ++house) {
        const duel::Guardian& g = duel::GuardianOf(house);
        eng::Object* o =
            At(map, "House" + std::to_string(house), HousePosition(house), {kEmblem, kEmblem});
        ui::AddPicture(o, "Minigames/12Casas/arena_" + std::string(g.name));
        eng::Text* number = ui::AddLabel(o, "Number", std::to_string(house), {0.5f, 0}, {0, -22},
                                         {80, 40}, 26, true);
        number->color = ui::kSheet;
    }

    eng::Object* marker = At(map, "playerIcon", HousePosition(1) + kMarkerLift, {kMarker, kMarker});
    ui::AddPicture(marker, "Minigames/12Casas/bronze/bronze_idle1");
    marker->layout.pivot = {0.5f, 0.2f};
    marker->AddComponent<eng::AnimationController>()->SetGraph(MarkerGraph());

    core->mapaZodiaco = map;
    core->playerIcon = marker;
    return map;
}

}  // namespace duel_scene
