/*
 * Checks how one scene gives way to another: at once, from inside a frame, and in the background.
 * The fixture registers two small builders whose recorders write their hooks into the shared
 * journal, and the tests compare that journal line by line to pin the order of building, tearing
 * down and starting. Time moves through engine.Frame, so a deferred load needs a frame to finish.
 */
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "recorder.h"

using namespace eng;

namespace {

constexpr float kDt = 1.0f / 60;

class Scenes_ : public ::testing::Test {
  protected:
    // The journal is static and would carry lines over from an earlier test, so it is emptied
    // first. The engine member already exists here, since the fixture is constructed before SetUp
    // runs.
    void SetUp() override {
        Journal::Clear();
        Scenes::Register("First", [](Scene&) {
            Object* root = Object::Create("FirstRoot");
            root->AddComponent<Recorder>("First");
            Object::CreateTemplate("FirstTemplate");
        });
        Scenes::Register("Second", [](Scene&) {
            // Building runs no hooks: fields are wired before anything starts.
            Object* root = Object::Create("SecondRoot");
            root->AddComponent<Recorder>("Second");
            // Written by the builder itself, so the journal shows when building happens relative
            // to the hooks.
            Journal::Add("built Second");
        });
    }
    Engine engine;
};

TEST_F(Scenes_, LoadReplacesTheSceneButKeepsKeptObjects) {
    Scenes::Load("First");
    EXPECT_EQ(Scenes::ActiveName(), "First");
    EXPECT_EQ(Journal::Lines(), (std::vector<std::string>{"First.Create", "First.Enable"}));
    Object* kept = Object::Create("Kept");
    kept->AddComponent<Recorder>("Kept");
    Object::KeepAcrossScenes(kept);
    // Taken before the load, so that it can be seen to turn false once the object is destroyed.
    Ref<Object> first = Object::Find("FirstRoot");
    engine.Frame(kDt);
    // Drops the hooks recorded so far. The list compared below then holds the load's own calls,
    // and a line from Kept among them would fail the test.
    Journal::Clear();

    Scenes::Load("Second");
    EXPECT_FALSE(first);
    // The new scene is built (quietly) before the old one goes.
    EXPECT_EQ(Journal::Lines(),
              (std::vector<std::string>{"built Second", "First.Disable", "First.Destroy",
                                        "Second.Create", "Second.Enable"}));
    EXPECT_EQ(Object::Find("Kept"), kept);
    EXPECT_NE(Object::Find("SecondRoot"), nullptr);
    EXPECT_EQ(Object::Find("FirstRoot"), nullptr);
}

class LoadsInFrame : public ComponentOf<LoadsInFrame> {
  public:
    void OnFrame() override {
        Scenes::Load("Second");
        Journal::Add("asked");
    }
};

TEST_F(Scenes_, LoadDuringAFrameHappensAtItsEnd) {
    Object::Create("Loader")->AddComponent<LoadsInFrame>();
    engine.Frame(kDt);
    // "asked" comes first because Load returns before anything is built. Second has no Start line,
    // as it has not had a frame of its own yet.
    EXPECT_EQ(Journal::Lines(), (std::vector<std::string>{"asked", "built Second", "Second.Create",
                                                          "Second.Enable"}));
    EXPECT_EQ(Scenes::ActiveName(), "Second");
}

TEST_F(Scenes_, BackgroundLoadIsHeldAtNinetyPercentUntilAllowed) {
    Scenes::Load("First");
    Journal::Clear();
    auto load = Scenes::LoadInBackground("Second");
    load->allowSceneActivation = false;
    EXPECT_FLOAT_EQ(load->progress(), 0.0f);
    engine.Frame(kDt);
    EXPECT_EQ(Journal::Lines(),
              (std::vector<std::string>{"First.Start", "First.Frame", "built Second"}));
    for (int i = 0; i < 30; ++i) engine.Frame(kDt);
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(Scenes::ActiveName(), "First");
    // The held scene's objects are not live.
    EXPECT_EQ(Object::Find("SecondRoot"), nullptr);

    load->allowSceneActivation = true;
    engine.Frame(kDt);
    EXPECT_TRUE(load->isDone());
    EXPECT_FLOAT_EQ(load->progress(), 1.0f);
    EXPECT_EQ(Scenes::ActiveName(), "Second");
    EXPECT_NE(Object::Find("SecondRoot"), nullptr);
}

TEST_F(Scenes_, UnknownSceneWritesOneErrorAndChangesNothing) {
    Scenes::Load("First");
    LogCapture log;
    Scenes::Load("Nowhere");
    // An unknown name still gives a handle that can be asked, and it stays not done after a frame.
    auto load = Scenes::LoadInBackground("Nowhere");
    engine.Frame(kDt);
    EXPECT_EQ(Scenes::ActiveName(), "First");
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(log.Texts(),
              (std::vector<std::string>{"Scene not found: Nowhere", "Scene not found: Nowhere"}));
}

}  // namespace
