// The scenery: a horizontal scroll view three screens wide, the display on "SceneryBG", and the
// standing positions of the bedroom and of the garden.
#include <string>

#include "app/click_trigger.h"
#include "cats/scene_display_control.h"
#include "scenes/game_parts.h"
#include "scenes/ui_parts.h"

namespace game_scene {

namespace {

struct Spot {
    float x;
    float y;
};

// Where cats stand, measured from the bottom-left of the picture, on its floor. The first ones
// are on the middle screen, where the view opens, so that a small household is seen at once;
// neighbours alternate between the front and the back of the floor.
constexpr Spot kBedroom[kPositionsPerScenery] = {
    {840, 200}, {1000, 120}, {1160, 200}, {1320, 120}, {200, 200}, {360, 120},
    {520, 200}, {1600, 200}, {1760, 120}, {1920, 200}, {680, 120}, {1480, 120},
};
constexpr Spot kGarden[kPositionsPerScenery] = {
    {820, 180}, {980, 110},  {1140, 180}, {1300, 110}, {180, 180}, {340, 110},
    {500, 180}, {1620, 180}, {1780, 110}, {1940, 180}, {660, 110}, {1460, 110},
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
