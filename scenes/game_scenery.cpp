// The scenery: a horizontal scroll view three screens wide, the display on "SceneryBG", and the
// standing positions of the bedroom and of the garden.
#include <string>

#include "app/click_trigger.h"
#include "cats/scene_display_control.h"
#include "scenes/game_parts.h"
#include "ui/ui_parts.h"

namespace game_scene {

namespace {

struct Spot {
    float x;
    float y;
};

// Where cats stand (their feet), measured from the bottom-left of the picture: on its floor, the
// band between 48 and 228 px from the bottom edge. The first positions are on the middle screen,
// where the view opens, so that a small household is seen at once; neighbours alternate between
// the front and the back of the floor.
constexpr Spot kBedroom[kPositionsPerScenery] = {
    {840, 70}, {1000, 160}, {1160, 70}, {1320, 160}, {120, 70},  {280, 160},
    {440, 70}, {1600, 160}, {1760, 70}, {1920, 160}, {600, 160}, {2060, 70},
};
constexpr Spot kGarden[kPositionsPerScenery] = {
    {840, 80}, {1000, 170}, {1160, 80}, {1320, 170}, {140, 80},  {300, 170},
    {460, 80}, {1620, 170}, {1780, 80}, {1940, 170}, {620, 170}, {2040, 80},
};

eng::Object* PositionGroup(eng::Object* bg, const char* name,
                           const Spot (&spots)[kPositionsPerScenery]) {
    eng::Object* group = ui::Fill(bg, name);
    group->SetTag("ScenePositions");
    for (int i = 0; i < kPositionsPerScenery; ++i) {
        eng::Object* spot = ui::Place(group, "Pos" + std::to_string(i), {0, 0},
                                      {spots[i].x, spots[i].y}, {8, 8}, {0.5f, 0.0f});
        spot->SetTag("scenePosDef");
    }
    return group;
}

}  // namespace

eng::Object* BuildScenery(eng::Object* canvas, eng::Object* catTemplate,
                          eng::Object* goldTemplate) {
    eng::Object* scenery = eng::Object::Create("Scenery", canvas);
    scenery->layout.anchorMin = {0, 0};
    scenery->layout.anchorMax = {1, 1};
    scenery->layout.size = {0, -kTopBarHeight};
    scenery->layout.pivot = {0.5f, 0.5f};
    scenery->layout.anchoredPosition = {0, -kTopBarHeight / 2};
    scenery->AddComponent<eng::RectMask>();
    auto* scroll = scenery->AddComponent<eng::ScrollView>();
    scroll->horizontal = true;
    scroll->vertical = false;

    eng::Object* bg = eng::Object::Create("SceneryBG", scenery);
    bg->layout.anchorMin = {0, 0};
    bg->layout.anchorMax = {0, 1};
    bg->layout.pivot = {0, 0.5f};
    bg->layout.size = {kSceneryWidth, 0};
    bg->layout.anchoredPosition = {-eng::kCanvasWidth, 0};
    ui::AddImage(bg, "", ui::kSheet);
    bg->AddComponent<ClickTrigger>();
    auto* display = bg->AddComponent<SceneDisplayControl>();
    display->catPrefab = catTemplate;
    display->catGoldPrefab = goldTemplate;
    scroll->content = bg;

    // The bedroom's group comes first: the display gives the first group found to scenery 0.
    PositionGroup(bg, "QuartoPositions", kBedroom);
    PositionGroup(bg, "JardimPositions", kGarden);
    return scenery;
}

}  // namespace game_scene
