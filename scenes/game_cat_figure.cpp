// The cat figure that the scenery copies for every cat at home, and the golden cat's.
#include <memory>
#include <string>

#include "core/cat_var.h"
#include "platform/animation.h"
#include "platform/assets.h"
#include "quests/quest_panel_builder.h"
#include "scenes/game_parts.h"
#include "ui/ui_parts.h"

namespace game_scene {

namespace {

constexpr int kCatRows = 8;
constexpr int kTails = 5;

// "catState" 0 breathes gently; 3 lies curled asleep (the catalogue's sleeping picture of the
// cat's own row, swapped in by the clip) and breathes slowly.
std::shared_ptr<const eng::AnimationGraph> CatGraph() {
    auto graph = std::make_shared<eng::AnimationGraph>();
    graph->Int("catId").Int("catState");
    eng::AnimationClip idle;
    idle.name = "Idle";
    idle.loop = true;
    idle.Track("", eng::AnimProperty::ScaleY, {{0, 1.0f}, {1.0f, 1.03f}, {2.0f, 1.0f}});
    graph->AddState("Idle", idle);
    for (int id = 0; id < kCatRows; ++id) {
        eng::AnimationClip sleep;
        sleep.name = "Sleep" + std::to_string(id);
        sleep.loop = true;
        const std::string picture = "CatSleep/catSleep" + std::to_string(id + 1);
        sleep.Sprites("", {{0.0f, eng::Assets::LoadSprite("CatHelpers/" + picture)}});
        sleep.Track("", eng::AnimProperty::ScaleY, {{0, 1.0f}, {1.5f, 1.02f}, {3.0f, 1.0f}});
        graph->AddState(sleep.name, sleep);
        graph->AddTransition("Idle", sleep.name)
            .When("catState", eng::CondOp::Equals, 3)
            .When("catId", eng::CondOp::Equals, id);
    }
    return graph;
}

// Each tail wags at its own pace; "tailID" picks it.
std::shared_ptr<const eng::AnimationGraph> TailGraph() {
    auto graph = std::make_shared<eng::AnimationGraph>();
    graph->Int("tailID", -1);
    graph->AddState("Still");
    for (int id = 0; id < kTails; ++id) {
        eng::AnimationClip wag;
        wag.name = "Wag" + std::to_string(id);
        wag.loop = true;
        const float beat = 0.35f + 0.05f * static_cast<float>(id);
        wag.Track("", eng::AnimProperty::PositionX,
                  {{0, 0}, {beat, 5.0f}, {2 * beat, 0}, {3 * beat, -5.0f}, {4 * beat, 0}});
        graph->AddState(wag.name, wag);
        graph->AddTransition("Still", wag.name).When("tailID", eng::CondOp::Equals, id);
    }
    return graph;
}

}  // namespace

eng::Object* BuildCatTemplate(eng::Object* vehicle) {
    eng::Object* figure = eng::Object::CreateTemplate("CatFigure");
    figure->layout.Anchor({0, 0});
    figure->layout.pivot = {0.5f, 0.0f};
    figure->layout.size = {kCatSize, kCatSize};
    ui::AddImage(figure, "")->preserveAspect = true;
    figure->AddComponent<CatVar>();
    figure->AddComponent<eng::AnimationController>()->SetGraph(CatGraph());

    // Clothes are drawn on the cat's own canvas, so each slot covers the whole figure.
    for (const char* slot : {"Tail", "Body", "Face", "Hat"}) {
        eng::Object* child = ui::Fill(figure, slot);
        ui::AddPicture(child);
        child->SetActive(false);
    }
    eng::Object* tail = figure->FindChild("Tail");
    auto* wag = tail->AddComponent<eng::AnimationController>();
    wag->SetGraph(TailGraph());
    wag->SetEnabled(false);

    // The pop-up with the quest button, the toggle that opens it and the departure.
    BuildCatMenu(figure, vehicle);
    return figure;
}

eng::Object* BuildGoldCatTemplate() {
    eng::Object* figure = eng::Object::CreateTemplate("CatGoldFigure");
    figure->layout.Anchor({0, 0});
    figure->layout.pivot = {0.5f, 0.0f};
    figure->layout.size = {kCatSize, kCatSize};
    ui::AddImage(figure, "CatHelpers/catGold");
    figure->AddComponent<eng::Button>();
    auto* shine = figure->AddComponent<eng::AnimationController>();
    auto graph = std::make_shared<eng::AnimationGraph>();
    eng::AnimationClip glow;
    glow.name = "Glow";
    glow.loop = true;
    glow.Track("", eng::AnimProperty::ScaleX, {{0, 1.0f}, {0.6f, 1.06f}, {1.2f, 1.0f}});
    glow.Track("", eng::AnimProperty::ScaleY, {{0, 1.0f}, {0.6f, 1.06f}, {1.2f, 1.0f}});
    graph->AddState("Glow", glow);
    shine->SetGraph(graph);
    return figure;
}

}  // namespace game_scene
