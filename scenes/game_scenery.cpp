// The scenery: a horizontal scroll view three screens wide, the display on "SceneryBG", and the
// standing positions of the bedroom and of the garden.
#include <string>

#include "app/click_trigger.h"
#include "cats/scene_display_control.h"
#include "cats/scroll_hint.h"
#include "scenes/game_parts.h"
#include "ui/ui_parts.h"

namespace game_scene {

namespace {

struct Spot {
    float x;
    float y;
};

// Where cats stand (their feet), measured from the bottom-left of the picture: on its floor, and
// above the row of buttons along the bottom of the screen (the Quests button's top is 128 px up),
// so no cat is ever hidden under one, wherever the room is scrolled. The first positions are on
// the middle screen, where the view opens, so that a small household is seen at once; neighbours
// alternate between the front and the back of the floor.
constexpr Spot kBedroom[kPositionsPerScenery] = {
    {840, 150}, {1000, 225}, {1160, 150}, {1320, 225}, {120, 150}, {280, 225},
    {440, 150}, {1600, 225}, {1760, 150}, {1920, 225}, {600, 225}, {2060, 150},
};
constexpr Spot kGarden[kPositionsPerScenery] = {
    {840, 155}, {1000, 230}, {1160, 155}, {1320, 230}, {140, 155}, {300, 230},
    {460, 155}, {1620, 230}, {1780, 155}, {1940, 230}, {620, 230}, {2040, 155},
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
    scenery->layout.size = {0, -ui::kTopBarHeight};
    scenery->layout.pivot = {0.5f, 0.5f};
    scenery->layout.anchoredPosition = {0, -ui::kTopBarHeight / 2};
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

    // The hint that the room scrolls, over the picture at mid-height; it takes no press.
    auto* hint = scenery->AddComponent<SceneryScrollHint>();
    auto arrow = [&](const char* name, eng::Vec2 anchor, float x, const char* sprite) {
        eng::Object* box = ui::Place(scenery, name, anchor, {x, 0}, {96, 96});
        ui::AddImage(ui::Fill(box, "Mark"), sprite, eng::Color::White(), false);
        return box;
    };
    hint->leftArrow = arrow("ScrollHintLeft", {0, 0.5f}, 24 + 48, "Sprites/UI/ArrowLeft");
    hint->rightArrow = arrow("ScrollHintRight", {1, 0.5f}, -24 - 48, "Sprites/UI/ArrowRight");
    return scenery;
}

}  // namespace game_scene
