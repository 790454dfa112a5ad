/*
 * Drives AnimationController through whole engine frames and checks what it does to objects,
 * sprites and bound components. A graph holds named parameters, clips and transitions; the
 * controller takes it through SetGraph, and each frame it tests conditions, advances the current
 * clip, writes the tracked properties and raises the events passed on the way. Nothing is called
 * directly: the tests set parameters, run frames, then read state. Because frames are a fixed
 * tenth of a second, the expected values follow from counting frames.
 */
#include <gtest/gtest.h>

#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/widgets.h"

using namespace eng;

namespace {

// Frame counts read as tenths of a second of clip time, so three frames put a one-second ramp from
// 0 to 1 at 0.3.
constexpr float kDt = 0.1f;

// Receives the clip events and only counts them, so a test can tell an event raised once from one
// that is missed or repeated.
class Loader : public ComponentOf<Loader> {
  public:
    int startLoads = 0, loadGames = 0;
    void StartLoad() { ++startLoads; }
    void LoadGame() { ++loadGames; }
};

// A loading bar: "Fill" runs, raising StartLoad; "loadComplete" moves to "Finish", which fades the
// bar and raises LoadGame at its end.
std::shared_ptr<AnimationGraph> LoadingGraph() {
    auto g = std::make_shared<AnimationGraph>();
    g->Bool("loadComplete").Int("catState").Trigger("poke");
    AnimationClip fill;
    fill.loop = true;
    fill.length = 1.0f;
    fill.Track("Bar", AnimProperty::ScaleX, {{0, 0}, {1, 1}}).AddEvent(0.5f, "StartLoad");
    g->AddState("Fill", fill);
    AnimationClip finish;
    // An empty path means the object that holds the controller, whereas "Bar" above names a child
    // of it. No length is set here, so the clip ends with its last key at 0.5.
    finish.Track("", AnimProperty::Alpha, {{0, 1}, {0.5f, 0}}).AddEvent(0.5f, "LoadGame");
    g->AddState("Finish", finish);
    g->AddState("Asleep");
    g->AddTransition("Fill", "Finish").When("loadComplete", CondOp::IsTrue);
    // This one is open from every state; the first test uses it to leave Finish, which has no
    // transition of its own.
    g->AddTransitionFromAny("Asleep").When("catState", CondOp::Equals, 3);
    g->AddTransition("Asleep", "Fill").When("poke", CondOp::IsTrue);
    return g;
}

TEST(Animation, ParametersDriveStatesAndEventsCallTheGame) {
    Engine engine;
    Object* bar = Object::Create("LoadingBar");
    bar->AddComponent<Image>();
    Object* fillObj = Object::Create("Bar", bar);
    auto* loader = bar->AddComponent<Loader>();
    auto* anim = bar->AddComponent<AnimationController>();
    anim->SetGraph(LoadingGraph());
    anim->BindEvent("StartLoad", loader, &Loader::StartLoad);
    anim->BindEvent("LoadGame", loader, &Loader::LoadGame);

    // Clip time is now 0.3, short of the event at 0.5, so the scale has moved but nothing has been
    // raised.
    for (int i = 0; i < 3; ++i) engine.Frame(kDt);
    EXPECT_EQ(anim->CurrentState(), "Fill");
    EXPECT_NEAR(fillObj->layout.scale.x, 0.3f, 1e-5);
    EXPECT_EQ(loader->startLoads, 0);
    for (int i = 0; i < 2; ++i) engine.Frame(kDt);
    EXPECT_EQ(loader->startLoads, 1);
    // Time runs from 0.5 to 1.5, wrapping at 1.0 and passing 0.5 once more, which makes the count
    // 2.
    for (int i = 0; i < 10; ++i) engine.Frame(kDt);  // loops: raised once per lap
    EXPECT_EQ(loader->startLoads, 2);

    anim->SetBool("loadComplete", true);
    // The frame that takes the transition also advances the new clip: three frames give 0.3 of the
    // 0.5 second fade, so alpha is 1 - 0.6 = 0.4.
    for (int i = 0; i < 3; ++i) engine.Frame(kDt);
    EXPECT_EQ(anim->CurrentState(), "Finish");
    EXPECT_NEAR(bar->GetComponent<Image>()->color.a, 0.4f, 1e-5);
    EXPECT_EQ(loader->loadGames, 0);
    // These frames run past the end at 0.5. The clip does not loop, so it stays on its last key
    // with alpha 0 and the event is not raised again.
    for (int i = 0; i < 5; ++i) engine.Frame(kDt);
    EXPECT_EQ(loader->loadGames, 1);  // at the clip's end, once
    EXPECT_EQ(bar->GetComponent<Image>()->color.a, 0.0f);

    anim->SetInt("catState", 3);
    engine.Frame(kDt);
    EXPECT_EQ(anim->CurrentState(), "Asleep");
    // Both parameters are cleared before the poke, because either one left set would still satisfy
    // a transition leading out of Fill.
    anim->SetInt("catState", 0);
    anim->SetBool("loadComplete", false);
    anim->SetTrigger("poke");
    engine.Frame(kDt);
    EXPECT_EQ(anim->CurrentState(), "Fill");
    EXPECT_FALSE(anim->GetBool("poke"));  // a trigger is used up by its transition

    // A disabled controller holds still.
    anim->SetEnabled(false);
    float held = fillObj->layout.scale.x;
    engine.Frame(kDt);
    EXPECT_EQ(fillObj->layout.scale.x, held);

    // LoadingGraph declares no "tailID". Setting it twice logs a single line, so a game that sets
    // an unknown parameter repeatedly does not flood the log.
    LogCapture log;
    anim->SetInt("tailID", 2);
    anim->SetInt("tailID", 3);
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"Animation parameter not found: tailID"});
}

TEST(Animation, CopiedControllerCallsTheCopysComponents) {
    Engine engine;
    Object* tmpl = Object::CreateTemplate("Bar");
    auto* loader = tmpl->AddComponent<Loader>();
    auto* anim = tmpl->AddComponent<AnimationController>();
    anim->SetGraph(LoadingGraph());
    // The binding names the template's own loader. Instantiate has to point it at the matching
    // component of the copy, or the copy's events would count on the template.
    anim->BindEvent("StartLoad", loader, &Loader::StartLoad);
    anim->SetInt("catState", 0);
    Object* copy = Object::Instantiate(*tmpl);
    // Six frames reach 0.6 and pass the event at 0.5 once; the template's count must stay at 0.
    for (int i = 0; i < 6; ++i) engine.Frame(kDt);
    EXPECT_EQ(copy->GetComponent<Loader>()->startLoads, 1);
    EXPECT_EQ(loader->startLoads, 0);
}

TEST(Animation, SpriteSwapsAndActiveTracks) {
    Engine engine;
    Object* knight = Object::Create("Knight");
    auto* img = knight->AddComponent<Image>();
    Object* spark = Object::Create("Spark", knight);
    Sprite a = Sprite::Make("A", "", 1, 1), b = Sprite::Make("B", "", 1, 1);
    auto g = std::make_shared<AnimationGraph>();
    AnimationClip idle;
    idle.loop = true;
    // The last sprite key is at 0.35, so the length is given separately to keep the second sprite
    // up for the rest of the lap.
    idle.length = 0.7f;
    idle.Sprites("", {{0, a}, {0.35f, b}});
    // The two close keys turn a value track into a switch: off up to 0.3 and on from 0.31.
    idle.Track("Spark", AnimProperty::Active, {{0, 0}, {0.3f, 0}, {0.31f, 1}});
    g->AddState("Idle", idle);
    auto* anim = knight->AddComponent<AnimationController>();
    anim->SetGraph(g);
    engine.Frame(0.1f);
    EXPECT_EQ(img->sprite, a);
    EXPECT_FALSE(spark->activeSelf());
    // Clip time goes from 0.1 to 0.4, past both the sprite key at 0.35 and the switch at 0.31 but
    // short of the loop at 0.7.
    for (int i = 0; i < 3; ++i) engine.Frame(0.1f);
    EXPECT_EQ(img->sprite, b);
    EXPECT_TRUE(spark->activeSelf());
}

// Transitions with several conditions, an unknown name among them, and a graph given after
// another whose parameters come in another order: each condition reads its own parameter.
TEST(Animation, EachConditionReadsItsOwnParameter) {
    Engine engine;
    auto first = std::make_shared<AnimationGraph>();
    first->Bool("ready").Int("step").Trigger("go");
    first->AddState("Idle");
    first->AddState("Armed");
    first->AddState("Gone");
    first->AddTransition("Idle", "Armed")
        .When("step", CondOp::Equals, 2)
        .When("ready", CondOp::IsTrue);
    // The unknown parameter sits on the first of two transitions from Armed to Gone. It must count
    // as not met without keeping the second one from being tried.
    first->AddTransition("Armed", "Gone").When("missing", CondOp::IsTrue);
    first->AddTransition("Armed", "Gone")
        .When("go", CondOp::IsTrue)
        .When("step", CondOp::Greater, 1);
    first->AddTransitionFromAny("Idle").When("step", CondOp::Equals, 5);
    auto* anim = Object::Create("Thing")->AddComponent<AnimationController>();
    LogCapture log;
    anim->SetGraph(first);

    anim->SetInt("step", 2);
    engine.Frame(kDt);
    EXPECT_EQ(anim->CurrentState(), "Idle");  // "ready" is still false
    EXPECT_TRUE(log.Texts().empty());         // the unknown name is not looked at yet
    anim->SetBool("ready", true);
    engine.Frame(kDt);
    EXPECT_EQ(anim->CurrentState(), "Armed");
    // Two more frames test the unknown name again, yet it is logged once.
    engine.Frame(kDt);
    engine.Frame(kDt);
    EXPECT_EQ(anim->CurrentState(), "Armed");
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"Animation parameter not found: missing"});
    // "step" is still 2, so the trigger completes the pair of conditions and is used up.
    anim->SetTrigger("go");
    engine.Frame(kDt);
    EXPECT_EQ(anim->CurrentState(), "Gone");
    EXPECT_FALSE(anim->GetBool("go"));
    anim->SetInt("step", 5);
    engine.Frame(kDt);
    EXPECT_EQ(anim->CurrentState(), "Idle");

    auto second = std::make_shared<AnimationGraph>();
    // The parameters come in the opposite order to the first graph's. Positions remembered from
    // that graph would make "ready" read "step" and the other way round.
    second->Int("step").Bool("ready");
    second->AddState("Low");
    second->AddState("High");
    second->AddTransition("Low", "High")
        .When("ready", CondOp::IsFalse)
        .When("step", CondOp::Less, 0);
    // The controller starts over in the first state added, here Low, so a single frame is enough
    // to reach High.
    anim->SetGraph(second);
    anim->SetBool("ready", false);
    anim->SetInt("step", -1);
    engine.Frame(kDt);
    EXPECT_EQ(anim->CurrentState(), "High");
}

}  // namespace
