/*
 * Checks objects that exist once and outlive scenes, the time read through one of them, and the
 * lookup of types by name. The fixture gives the engine a virtual clock and registers two scenes,
 * one of which contains a singleton of its own. The tests load scenes, run frames so that
 * activation and removal can take place, and then look at which object is left.
 */
#include <gtest/gtest.h>

#include "core/mono_singleton.h"
#include "core/unbiased_time.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/widgets.h"
#include "ui/reflection_helper.h"

using namespace eng;

namespace {

constexpr float kDt = 1.0f / 60;

class AdDialog : public MonoSingleton<AdDialog> {
  public:
    // Counts the runs of OnCreate, so an instance that survives a reload must still show 1.
    int created = 0;
    void OnCreate() override {
        MonoSingleton<AdDialog>::OnCreate();
        ++created;
    }
};

class ClockAndSingletons : public ::testing::Test {
  protected:
    void SetUp() override {
        // The flag is static and the quit test leaves it set. Without this reset, a later test
        // would get null from Instance instead of a new object.
        MonoSingleton<AdDialog>::isQuit = false;
        clock = std::make_shared<VirtualClock>(DateTime::FromCivil(2026, 12, 29, 8, 30));
        // The engine is a member and so already built here. The fixture shares ownership of the
        // clock, which lets a test move the time that the engine reads.
        engine.services().clock = clock;
        // The builder runs when the scene is loaded, so every load of this scene makes another
        // AdDialog.
        Scenes::Register("Game", [](Scene&) {
            Object::Create("Canvas");
            Object::Create("AdDialog")->AddComponent<AdDialog>();
        });
        Scenes::Register("Other", [](Scene&) { Object::Create("Elsewhere"); });
    }
    std::shared_ptr<VirtualClock> clock;
    Engine engine;
};

TEST_F(ClockAndSingletons, UnbiasedTimeFollowsTheDeviceClockAndOutlivesScenes) {
    UnbiasedTime* t = UnbiasedTime::Instance();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->object().name(), "UnbiasedTimeSingleton");
    EXPECT_EQ(UnbiasedTime::Instance(), t);
    DateTime before = t->Now();
    EXPECT_EQ(before.kind, DateTimeKind::Local);
    // The virtual clock moves only through Advance, so two separate readings can be equal.
    EXPECT_EQ(before, clock->Now());
    // The player moves the device clock forward two hours, then back a day.
    clock->Advance(TimeSpan::FromSeconds(7200));
    EXPECT_EQ((t->Now() - before).TotalSeconds(), 7200);
    clock->Advance(TimeSpan::FromSeconds(-86400));
    // Changes of the device clock are passed on in both directions: two hours forward and a day
    // back leave -79200 seconds.
    EXPECT_EQ((t->Now() - before).TotalSeconds(), 7200 - 86400);

    Scenes::Load("Other");
    EXPECT_EQ(UnbiasedTime::Instance(), t);
    EXPECT_NE(Object::Find("UnbiasedTimeSingleton"), nullptr);
    // Gone (destroyed by someone): the next use makes a new one.
    Object::Destroy(&t->object());
    engine.Frame(kDt);
    UnbiasedTime* again = UnbiasedTime::Instance();
    ASSERT_NE(again, nullptr);
    // The new pointer is not compared with the old one, because the freed address could be used
    // again. Finding exactly one component shows that the old one is gone.
    EXPECT_EQ(Object::FindComponents<UnbiasedTime>().size(), 1u);
}

TEST_F(ClockAndSingletons, LoadingTheSceneAgainKeepsTheFirstAndRemovesTheCopy) {
    Scenes::Load("Game");
    AdDialog* first = AdDialog::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->object().name(), "AdDialog");
    EXPECT_NE(first->GetComponent<KeepAcrossScenes>(), nullptr);
    engine.Frame(kDt);  // first activation: kept from now on
    EXPECT_TRUE(first->object().IsKeptAcrossScenes());

    // The scene makes a second AdDialog, and the frame after it gives the copy time to be removed.
    Scenes::Load("Game");
    engine.Frame(kDt);
    EXPECT_EQ(AdDialog::Instance(), first);
    EXPECT_EQ(AdDialog::GetInstance(), first);
    auto all = Object::FindComponents<AdDialog>();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0], first);
    EXPECT_EQ(first->created, 1);
}

TEST_F(ClockAndSingletons, InstanceIsMadeOnFirstUseButNotAfterQuit) {
    // No scene is loaded in this test, so Instance itself has to make the object.
    AdDialog* made = AdDialog::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->object().name(), "AdDialog");  // the type's simple name
    EXPECT_EQ(AdDialog::Instance(), made);

    engine.Quit();
    EXPECT_TRUE(MonoSingleton<AdDialog>::isQuit);
    EXPECT_EQ(AdDialog::Instance(), made);  // an existing one is still given
    Object::Destroy(&made->object());
    engine.Frame(kDt);
    // The number of objects must not change across the call: after quit, Instance returns null and
    // leaves no new object behind.
    size_t before = Object::FindAllWithTag("").size();
    EXPECT_EQ(AdDialog::Instance(), nullptr);
    EXPECT_EQ(Object::FindAllWithTag("").size(), before);
    EXPECT_EQ(Object::Find("AdDialog"), nullptr);
}

TEST(ReflectionHelperTest, TypesByFullName) {
    Engine engine;
    const ReflectionHelper::Type* text = ReflectionHelper::GetType("eng::Text");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(*text->info, typeid(Text));
    Object* o = Object::Create("Label");
    // findOn gives null while the object lacks the component, and the very same component once it
    // is added.
    EXPECT_EQ(text->findOn(*o), nullptr);
    Text* t = o->AddComponent<Text>();
    EXPECT_EQ(text->findOn(*o), t);
    ASSERT_NE(ReflectionHelper::GetType("std::string"), nullptr);
    // A type that is no component can be known by name and still have no findOn, so a caller must
    // check for null before using it.
    EXPECT_EQ(ReflectionHelper::GetType("std::string")->findOn, nullptr);
    EXPECT_EQ(ReflectionHelper::GetType("UnknownThing"), nullptr);
    EXPECT_EQ(ReflectionHelper::GetType("Text"), nullptr);  // full names only
    EXPECT_EQ(ReflectionHelper::GetType("AdDialog"), nullptr);
    ReflectionHelper::Register<AdDialog>();
    // The registered name includes the enclosing namespace, even an anonymous one.
    EXPECT_NE(ReflectionHelper::GetType("(anonymous namespace)::AdDialog"), nullptr);
}

}  // namespace
