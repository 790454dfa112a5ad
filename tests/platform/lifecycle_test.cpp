/*
 * Checks when the engine calls the hooks of components, and in which order, as objects are
 * created, switched on and off, run and destroyed. Recorder components write a line to the shared
 * Journal for each hook, and the tests compare those lines with the expected sequence. Creating,
 * enabling and disabling act at once, while starts, frame hooks and requested destruction wait for
 * Engine::Frame. Within a frame, starts come first, then the walk over the tree, then the
 * destruction. The Journal outlives an engine, so it has to be cleared before a test reads it.
 */
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/object.h"
#include "recorder.h"

using namespace eng;

namespace {

constexpr float kDt = 1.0f / 60;

class Lifecycle : public ::testing::Test {
  protected:
    // Tearing down the engine of the test before may have added Disable and Destroy lines.
    void SetUp() override { Journal::Clear(); }
    // Empties the journal as it reads it, so an expectation covers just what happened since the
    // last call.
    std::vector<std::string> Take() {
        auto lines = Journal::Lines();
        Journal::Clear();
        return lines;
    }
    Engine engine;
};

TEST_F(Lifecycle, HooksRunInTheDocumentedOrder) {
    Object* parent = Object::Create("Parent");
    parent->AddComponent<Recorder>("P");
    Object* child = Object::Create("Child", parent);
    child->AddComponent<Recorder>("C");
    // Creation and enable happen as the component joins an active object.
    EXPECT_EQ(Take(), (std::vector<std::string>{"P.Create", "P.Enable", "C.Create", "C.Enable"}));

    engine.Frame(kDt);
    EXPECT_EQ(Take(), (std::vector<std::string>{"P.Start", "C.Start", "P.Frame", "C.Frame"}));
    engine.Frame(kDt);
    EXPECT_EQ(Take(), (std::vector<std::string>{"P.Frame", "C.Frame"}));

    // Pause and Quit reach the components directly; no frame is run before the journal is read.
    engine.Pause(true);
    engine.Pause(false);
    engine.Quit();
    EXPECT_EQ(Take(), (std::vector<std::string>{"P.Pause(true)", "C.Pause(true)", "P.Pause(false)",
                                                "C.Pause(false)", "P.Quit", "C.Quit"}));

    parent->SetActive(false);
    // Leaves no line: the expected list has nothing between C.Disable and P.Enable.
    engine.Frame(kDt);
    parent->SetActive(true);
    // Start is not repeated when the object comes back.
    engine.Frame(kDt);
    EXPECT_EQ(Take(), (std::vector<std::string>{"P.Disable", "C.Disable", "P.Enable", "C.Enable",
                                                "P.Frame", "C.Frame"}));

    Object::Destroy(parent);
    EXPECT_TRUE(Take().empty());  // deferred; a doomed object gets no more frames
    // The subtree is gone through twice, so the child is disabled before its parent gets
    // OnDestroy.
    engine.Frame(kDt);
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"P.Disable", "C.Disable", "P.Destroy", "C.Destroy"}));
}

TEST_F(Lifecycle, InactiveObjectDefersCreationUntilFirstActivation) {
    Object* o = Object::Create("Sleeper");
    o->SetActive(false);
    auto* r = o->AddComponent<Recorder>("S");
    engine.Frame(kDt);
    EXPECT_TRUE(Take().empty());
    // Disabled before the first activation, so that activation brings Create without Enable. The
    // two hooks are separate steps, and Enable follows once the component is switched on.
    r->SetEnabled(false);
    o->SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"S.Create"}));
    engine.Frame(kDt);
    EXPECT_TRUE(Take().empty());  // a disabled component neither starts nor runs
    r->SetEnabled(true);
    engine.Frame(kDt);
    EXPECT_EQ(Take(), (std::vector<std::string>{"S.Enable", "S.Start", "S.Frame"}));
    // Destroying a component that was never created calls nothing.
    Object* never = Object::Create("Never");
    never->SetActive(false);
    never->AddComponent<Recorder>("N");
    Object::Destroy(never);
    engine.Frame(kDt);
    EXPECT_EQ(Take(), (std::vector<std::string>{"S.Frame"}));
}

// Frames go parent before child, siblings in order; the walk sees the tree as it was when it began.
class Spawner : public ComponentOf<Spawner> {
  public:
    // Limits the spawning and reordering to the first frame, so the second one shows the settled
    // tree.
    int frames = 0;
    void OnFrame() override {
        Journal::Add(object().name() + ".Frame");
        if (++frames == 1) {
            Object* born = Object::Create("Born", objectPtr());
            born->AddComponent<Recorder>("Born");
            // The first child is the running spawner itself each time. After A's turn the order is
            // B, C, A: a walk that went on at index 1 of the live list would reach C and miss B.
            object().parent()->Child(0)->SetAsLastSibling();  // reorder during the walk
        }
    }
};

TEST_F(Lifecycle, TreeChangesDuringTheWalkWaitForTheNextFrame) {
    Object* root = Object::Create("Root");
    for (const char* name : {"A", "B", "C"}) Object::Create(name, root)->AddComponent<Spawner>();
    engine.Frame(kDt);
    std::vector<std::string> first = Take();
    // "Born" objects were made during the walk: created at once, started and run next frame.
    EXPECT_EQ(first, (std::vector<std::string>{"A.Frame", "Born.Create", "Born.Enable", "B.Frame",
                                               "Born.Create", "Born.Enable", "C.Frame",
                                               "Born.Create", "Born.Enable"}));
    // Each spawner moved the first child to the end: A,B,C -> B,C,A -> C,A,B -> A,B,C.
    ASSERT_EQ(root->ChildCount(), 3u);
    EXPECT_EQ(root->Child(0)->name(), "A");
    // The three starts come before the first frame hook, although their objects sit under
    // different parents. Then each spawner runs just ahead of its own child.
    engine.Frame(kDt);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Born.Start", "Born.Start", "Born.Start", "A.Frame",
                                                "Born.Frame", "B.Frame", "Born.Frame", "C.Frame",
                                                "Born.Frame"}));
}

class Starter : public ComponentOf<Starter> {
  public:
    // The new object appears while starts are being handed out, so the engine has to look for
    // further starts before it begins the walk. Objects made in OnFrame wait for the next frame
    // instead.
    void OnStart() override {
        Journal::Add("Starter.Start");
        Object::Create("Late")->AddComponent<Recorder>("Late");
    }
};

TEST_F(Lifecycle, ObjectsMadeInStartStillStartBeforeTheFirstFrame) {
    Object::Create("S")->AddComponent<Starter>();
    Take();
    engine.Frame(kDt);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Starter.Start", "Late.Create", "Late.Enable",
                                                "Late.Start", "Late.Frame"}));
}

class SelfDisabler : public ComponentOf<SelfDisabler> {
  public:
    // Switches the object off in the middle of its own activation, before the components behind
    // this one have had their turn.
    void OnEnable() override { object().SetActive(false); }
};

TEST_F(Lifecycle, HookThatDeactivatesItsObjectStopsTheRestOfTheActivation) {
    Object* o = Object::Create("O");
    // Inactive while the components are added, so both are still waiting when SetActive(true) goes
    // through them in order.
    o->SetActive(false);
    o->AddComponent<SelfDisabler>();
    o->AddComponent<Recorder>("After");
    o->SetActive(true);
    EXPECT_FALSE(o->ActiveInHierarchy());
    // The Recorder was added second and gets neither Create nor Enable, and no Disable to match
    // either.
    EXPECT_TRUE(Take().empty());
}

TEST_F(Lifecycle, DestroyIsDeferredAndHandlesReadEmptyAfterIt) {
    Object* o = Object::Create("Doomed");
    Object* child = Object::Create("Kid", o);
    auto* r = child->AddComponent<Recorder>("K");
    // Handles to the parent, the child and the child's component show that destroying the parent
    // takes the whole subtree along.
    Ref<Object> ro = o, rc = child;
    Ref<Recorder> rr = r;
    Object::Destroy(o);
    EXPECT_TRUE(ro && rc && rr);  // still there until the end of the frame
    EXPECT_TRUE(o->IsDestroying());
    EXPECT_EQ(Object::Find("Doomed"), nullptr);  // but no longer found
    engine.Frame(kDt);
    EXPECT_FALSE(ro);
    EXPECT_FALSE(rc);
    EXPECT_FALSE(rr);
    EXPECT_EQ(rr.Get(), nullptr);
    // A slot reused by a new object does not revive the old handle.
    Object* fresh = Object::Create("Fresh");
    EXPECT_FALSE(ro);
    // The new object has a working handle of its own, so the old one reads empty because it refers
    // to the destroyed object, not because handles fail in general.
    EXPECT_TRUE(Ref<Object>(fresh));

    // Destroying one component leaves its object.
    auto* lone = fresh->AddComponent<Recorder>("L");
    Ref<Recorder> rl = lone;
    Object::Destroy(lone);
    // A component marked for destruction is no longer found, though its handle stays valid until
    // the frame has run.
    EXPECT_EQ(fresh->GetComponent<Recorder>(), nullptr);
    engine.Frame(kDt);
    EXPECT_FALSE(rl);
    EXPECT_EQ(fresh->ComponentCount(), 0u);
}

class DestroysOther : public ComponentOf<DestroysOther> {
  public:
    Ref<Object> victim;
    // Asks for another destruction while the engine is already carrying one out.
    void OnDestroy() override { Object::Destroy(victim.Get()); }
    void VisitRefs(RefVisitor& v) override { v(victim); }
};

TEST_F(Lifecycle, DestroyFromOnDestroyIsDoneInTheSameFrame) {
    Object* a = Object::Create("A");
    Object* b = Object::Create("B");
    b->AddComponent<Recorder>("B");
    a->AddComponent<DestroysOther>()->victim = b;
    Ref<Object> rb = b;
    Object::Destroy(a);
    // Destroying a calls the hook, which marks b. This single frame must also deal with what was
    // marked along the way, or rb would still be set below.
    engine.Frame(kDt);
    EXPECT_FALSE(rb);
}

// Uses plain TEST because the engine has to end inside the test body. The handles are declared
// outside the inner block and are read after the engine is gone, so they must be able to read
// empty without it.
TEST(EngineTeardown, DestroysSceneAndKeptObjectsWithTheirHooks) {
    Journal::Clear();
    Ref<Recorder> scene, kept;
    {
        Engine engine;
        scene = Object::Create("InScene")->AddComponent<Recorder>("S");
        Object* k = Object::Create("Kept");
        kept = k->AddComponent<Recorder>("K");
        Object::KeepAcrossScenes(k);
        EXPECT_TRUE(k->IsKeptAcrossScenes());
        engine.Frame(kDt);
        // Drops the lines from creation to the first frame, leaving those of the teardown. Scene
        // objects go first, then the kept ones.
        Journal::Clear();
    }
    EXPECT_FALSE(scene);
    EXPECT_FALSE(kept);
    EXPECT_EQ(Journal::Lines(),
              (std::vector<std::string>{"S.Disable", "S.Destroy", "K.Disable", "K.Destroy"}));
}

}  // namespace
