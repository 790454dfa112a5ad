// The frame walk calls OnFrame only on components whose class declares one; everything else about
// the order of hooks stays as lifecycle_test.cpp has it.
#include <gtest/gtest.h>

#include <functional>

#include "platform/engine.h"
#include "platform/object.h"
#include "platform/widgets.h"
#include "recorder.h"

using namespace eng;

namespace {

constexpr float kDt = 1.0f / 60;

class Quiet : public ComponentOf<Quiet> {
  public:
    void OnStart() override { Journal::Add("Quiet.Start"); }
};

// OnFrame declared by a base that is not made through ComponentOf.
class TickingBase : public Component {
  public:
    void OnFrame() override { Journal::Add(object().name() + ".Tick"); }
};
class TicksThroughItsBase : public ComponentOf<TicksThroughItsBase, TickingBase> {};

// A component of its own class that adds nothing to the Recorder it derives from.
class QuietRecorder : public ComponentOf<QuietRecorder, Recorder> {
  public:
    using ComponentOf::ComponentOf;
};

// Derived from a component without a ComponentOf of its own: its class is not the one ComponentOf
// was told about (and a copy would be a Quiet, so it is never copied here).
class FramesBehindQuiet : public Quiet {
  public:
    void OnFrame() override { Journal::Add("Behind.Frame"); }
};

// Says it takes no frames although it has an OnFrame: the walk must not call it.
class OptedOut : public ComponentOf<OptedOut> {
  public:
    void OnFrame() override { Journal::Add("OptedOut.Frame"); }
    bool ReceivesFrames() const override { return false; }
};

// Does whatever the test gives it, in its OnFrame.
class Meddler : public ComponentOf<Meddler> {
  public:
    std::function<void()> act;
    void OnFrame() override {
        Journal::Add(object().name() + ".Meddle");
        if (act) act();
    }
};

class FrameWalk : public ::testing::Test {
  protected:
    void SetUp() override { Journal::Clear(); }
    std::vector<std::string> Frame() {
        Journal::Clear();
        engine.Frame(kDt);
        auto lines = Journal::Lines();
        Journal::Clear();
        return lines;
    }
    Engine engine;
};

TEST_F(FrameWalk, EveryClassWithAnOnFrameIsCalledAndOnlyThose) {
    Object* a = Object::Create("A");
    a->AddComponent<Quiet>();
    a->AddComponent<Recorder>("A1");
    a->AddComponent<Image>();
    a->AddComponent<TicksThroughItsBase>();
    a->AddComponent<FramesBehindQuiet>();
    a->AddComponent<Recorder>("A2");
    Object* b = Object::Create("B", a);
    b->AddComponent<Text>();
    b->AddComponent<QuietRecorder>("QR");
    b->AddComponent<OptedOut>();

    struct Case {
        const Component* component;
        bool receives;
    };
    const Case cases[] = {
        {a->ComponentAt(0), false},  // Quiet
        {a->ComponentAt(1), true},   // Recorder
        {a->ComponentAt(2), false},  // Image: pictures and texts are most of a scene
        {a->ComponentAt(3), true},   // OnFrame in a base below ComponentOf
        {a->ComponentAt(4), true},   // not the class its ComponentOf names
        {b->ComponentAt(0), false},  // Text
        {b->ComponentAt(1), true},   // OnFrame in the ComponentOf class it derives from
        {b->ComponentAt(2), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.component->ReceivesFrames(), c.receives) << c.component->TypeName();

    Frame();  // starts
    const std::vector<std::string> frame{"A1.Frame", "A.Tick", "Behind.Frame", "A2.Frame",
                                         "QR.Frame"};
    EXPECT_EQ(Frame(), frame);
    EXPECT_EQ(Frame(), frame);

    // A copy's components are asked again.
    Object* copy = Object::Instantiate(*b);
    copy->SetName("Copy");
    Frame();  // its starts and first frame
    EXPECT_EQ(Frame(), (std::vector<std::string>{"A1.Frame", "A.Tick", "Behind.Frame", "A2.Frame",
                                                 "QR.Frame", "QR.Frame"}));
}

TEST_F(FrameWalk, ComponentsAddedOrRemovedOnObjectsAlreadyWalkedJoinOrLeaveTheWalk) {
    Object* o = Object::Create("O");
    o->AddComponent<Recorder>("First");
    Object* other = Object::Create("Other");
    Frame();
    EXPECT_EQ(Frame(), (std::vector<std::string>{"First.Frame"}));

    // Nothing but the component list changes.
    auto* second = o->AddComponent<Recorder>("Second");
    other->AddComponent<Recorder>("Third");
    Journal::Clear();
    EXPECT_EQ(Frame(), (std::vector<std::string>{"Second.Start", "Third.Start", "First.Frame",
                                                 "Second.Frame", "Third.Frame"}));

    Object::Destroy(second);
    EXPECT_EQ(Frame(), (std::vector<std::string>{"First.Frame", "Third.Frame", "Second.Disable",
                                                 "Second.Destroy"}));
    EXPECT_EQ(Frame(), (std::vector<std::string>{"First.Frame", "Third.Frame"}));
    o->AddComponent<Recorder>("Fourth");
    Journal::Clear();
    EXPECT_EQ(Frame(), (std::vector<std::string>{"Fourth.Start", "First.Frame", "Fourth.Frame",
                                                 "Third.Frame"}));
}

TEST_F(FrameWalk, ChangesMadeDuringTheWalkAreSeenAtEachComponentsTurn) {
    Object* first = Object::Create("First");
    auto* meddler = first->AddComponent<Meddler>();
    first->AddComponent<Recorder>("F");
    Object* second = Object::Create("Second");
    second->AddComponent<Recorder>("S1");
    Ref<Recorder> s2 = second->AddComponent<Recorder>("S2");
    Frame();

    struct Case {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> frame;  // the journal of the frame in which `act` runs
    };
    const Case cases[] = {
        {"deactivating its own object skips the rest of it",
         [&] { first->SetActive(false); },
         {"First.Meddle", "F.Disable", "S1.Frame", "S2.Frame"}},
        {"an object switched off and on again keeps its turn",
         [&] {
             second->SetActive(false);
             second->SetActive(true);
         },
         {"First.Meddle", "S1.Disable", "S2.Disable", "S1.Enable", "S2.Enable", "F.Frame",
          "S1.Frame", "S2.Frame"}},
        {"a component disabled before its turn misses it",
         [&] { s2->SetEnabled(false); },
         {"First.Meddle", "S2.Disable", "F.Frame", "S1.Frame"}},
        {"a component added during the walk waits for the next frame",
         [&] { first->AddComponent<Recorder>("Late"); },
         {"First.Meddle", "Late.Create", "Late.Enable", "F.Frame", "S1.Frame", "S2.Frame"}},
        {"an object destroyed before its turn misses it",
         [&] { Object::Destroy(second); },
         {"First.Meddle", "F.Frame", "Late.Frame", "S1.Disable", "S2.Disable", "S1.Destroy",
          "S2.Destroy"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        meddler->act = c.act;
        EXPECT_EQ(Frame(), c.frame);
        meddler->act = nullptr;
        first->SetActive(true);
        if (Recorder* r = s2.Get()) r->SetEnabled(true);
        Frame();
    }
    EXPECT_FALSE(s2);
    EXPECT_EQ(Frame(), (std::vector<std::string>{"First.Meddle", "F.Frame", "Late.Frame"}));
}

}  // namespace
