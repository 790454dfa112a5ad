/*
 * Checks that tweens advance with engine frames, end on time, call back on completion and can be
 * chained or killed. Durations are given in seconds and the tests step 1/60 s at a time, so an
 * exact number of frames marks each expected end.
 */
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/tween.h"

using namespace eng;

namespace {

constexpr float kDt = 1.0f / 60;

TEST(Tweens, MoveEndsOnTimeWithTheDefaultEasingAndCallsBack) {
    Engine engine;
    Object* o = Object::Create("Vehicle");
    o->layout.Anchor({0, 0});
    o->layout.anchoredPosition = {0, 0};
    int done = 0;
    Tween::MoveX(*o, 400, 2.0f).OnComplete([&] { ++done; });
    for (int i = 0; i < 60; ++i) engine.Frame(kDt);
    // Ease-out quadratic: three quarters of the way at half the time.
    EXPECT_NEAR(o->WorldPosition().x, 300, 0.01);
    EXPECT_FLOAT_EQ(o->WorldPosition().y, 0);
    // 119 frames so far, one short of the 120 that make 2 s, so the callback must not have run
    // yet.
    for (int i = 0; i < 59; ++i) engine.Frame(kDt);
    EXPECT_EQ(done, 0);
    engine.Frame(kDt);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(o->WorldPosition().x, 400);
    EXPECT_EQ(Tween::ActiveCount(), 0);
    engine.Frame(kDt);
    EXPECT_EQ(done, 1);
}

TEST(Tweens, CompletionCanChainAndADestroyedTargetEndsSilently) {
    Engine engine;
    Object* cat = Object::Create("Cat");
    Object* card = Object::Create("Card");
    std::vector<std::string> steps;
    Tween::Scale(*card, {2, 2}, 0.15f).OnComplete([&] {
        steps.push_back("grown");
        // Started from inside another tween's completion. 0.15 s and then 0.1 s take about 15
        // frames, well within the 31 run below.
        Tween::MoveAnchoredY(*card, 50, 0.1f).SetEase(Ease::Linear).OnComplete([&] {
            steps.push_back("moved");
        });
    });
    Tween::MoveY(*cat, 900, 1.0f).OnComplete([&] { steps.push_back("cat"); });
    engine.Frame(kDt);
    Object::Destroy(cat);
    for (int i = 0; i < 30; ++i) engine.Frame(kDt);
    EXPECT_EQ(steps, (std::vector<std::string>{"grown", "moved"}));
    EXPECT_EQ(card->layout.scale, (Vec2{2, 2}));
    EXPECT_FLOAT_EQ(card->layout.anchoredPosition.y, 50);
    EXPECT_FLOAT_EQ(card->layout.anchoredPosition.x, 0);

    auto t = Tween::Move(*card, {10, 10}, 1.0f);
    t.Kill();
    EXPECT_FALSE(t.IsActive());
}

TEST(Tweens, EaseOutQuadIsTheGameCurve) {
    // The curve is 1 - (1 - t)^2, so 0.5 gives 0.75. Time past the end is held at 1: without that,
    // t = 2 would give 0.
    for (auto [t, v] : std::vector<std::pair<float, float>>{{0, 0}, {0.5f, 0.75f}, {1, 1}, {2, 1}})
        EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, t), v);
}

}  // namespace
