// One frame of the game loop, and the application's lifecycle events.
#include "platform/engine.h"

#include "platform/services.h"

#include <cstdio>
#include <cstdlib>

#include "platform/animation.h"
#include "platform/clock.h"
#include "platform/engine_state.h"
#include "platform/preferences.h"
#include "platform/widgets.h"

namespace eng {
namespace {
Engine* g_current = nullptr;
}  // namespace

namespace detail {
// Goes through Current(), so it aborts when no engine exists; code that may run without one, such
// as the Time functions, asks CurrentOrNull() instead.
Engine::State& S() {
    return Engine::Current().state();
}
}  // namespace detail

Engine::Engine(std::shared_ptr<Services> services)
    : services_(services ? std::move(services) : std::make_shared<Services>()),
      state_(std::make_unique<State>()) {
    if (g_current) {
        std::fprintf(stderr, "eng::Engine: only one engine may exist at a time\n");
        std::abort();
    }
    g_current = this;
    state_->self = this;
    // Both scenes exist from here on, so Roots, CollectDrawList and CurrentTarget dereference them
    // without a null check even before a scene is loaded.
    state_->active = std::make_unique<Scene>();
    state_->active->active_ = true;
    state_->kept = std::make_unique<Scene>();
    state_->kept->name_ = "KeptAcrossScenes";
    state_->kept->active_ = true;
}

// g_current stays set until the end because the OnDisable and OnDestroy hooks run by TearDown may
// call Engine::Current(), which aborts without an engine. Sequences still held are destroyed after
// the scenes, while the engine can still be found.
Engine::~Engine() {
    State& s = *state_;
    ++s.sceneChangeDepth;  // loads asked for from OnDestroy are dropped
    s.TearDown(*s.active);
    s.TearDown(*s.kept);
    s.active.reset();
    s.kept.reset();
    s.backgroundLoads.clear();
    for (auto& e : s.sequences)
        if (e.handle) e.handle.destroy();
    s.sequences.clear();
    g_current = nullptr;
}

Engine& Engine::Current() {
    if (!g_current) {
        std::fprintf(stderr, "eng::Engine: no engine exists\n");
        std::abort();
    }
    return *g_current;
}

Engine* Engine::CurrentOrNull() {
    return g_current;
}

bool Engine::InFrame() const {
    return state_->inFrame;
}

int64_t Engine::frameCount() const {
    return state_->frame;
}

void Engine::Frame(float dt) {
    State& s = *state_;
    s.inFrame = true;
    s.dt = dt;
    // Time moves on before any hook runs, so the whole frame reads the same values: with dt 0.5, a
    // frame entered at time 2.0 shows 2.5 throughout.
    s.time += dt;
    ++s.frame;
    s.input.BeginFrame();
    s.DispatchPointers();
    s.RunStartsAndFrames();
    s.RunSequences();
    s.RunTweens();
    s.RunAnimators();
    s.ProcessEndOfFrame();
    // Cleared before the screen hook, which therefore sees InFrame() as false and draws the tree
    // left by the end-of-frame step.
    s.inFrame = false;
    Preferences::Save();
    if (s.screenHook) s.screenHook(*this);
}

void Engine::State::RunStartsAndFrames() {
    EnsureWalk();
    // An OnStart may create components that need a start themselves. The count is zeroed before
    // each round, so whatever raises it during the walk brings another round in this same frame.
    // After 16 rounds the rest waits for the next frame, which keeps an endless chain of starts
    // from hanging this one.
    for (int round = 0; pendingStarts > 0 && round < 16; ++round) {
        pendingStarts = 0;
        EnsureWalk();
        // The snapshot stays as it is during the round: only this function rebuilds it.
        for (size_t w = 0; w < walk.size(); ++w) {
            Object* o = walk[w];
            if (!o->activeInHierarchy_ || o->destroyPending_) continue;
            // The size is read again at each step, since OnStart may add components to this
            // object.
            for (size_t i = 0; i < o->components_.size(); ++i) {
                Component* c = o->components_[i].get();
                if (c->started_ || !c->enabledCalled_ || c->destroyPending_) continue;
                // Set before the call, so OnStart cannot run twice for one component even if the
                // hook leads back here.
                c->started_ = true;
                c->OnStart();
                if (!o->activeInHierarchy_) break;
            }
        }
    }
    // The starts may have changed the tree, so the snapshot is brought up to date before the frame
    // hooks walk it.
    EnsureWalk();
    // No allocation here: the snapshot is rebuilt only when the tree changed, and nothing in the
    // loop can delete an object or a component (destruction waits for the end of the frame). A
    // component added during the walk has not started, so it would be skipped anyway; an object
    // deactivated or destroyed by a hook skips the rest of its components.
    const size_t n = frameWalk.size();
    for (size_t w = 0; w < n; ++w) {
        Component* c = frameWalk[w];
        const Object* o = c->object_;
        if (o->activeInHierarchy_ && !o->destroyPending_ && c->started_ && c->enabledCalled_ &&
            !c->destroyPending_)
            c->OnFrame();
    }
}

void Engine::State::RunAnimators() {
    // While walking is above zero, SafeList::Remove only leaves a nullptr, so an Advance that
    // removes controllers does not shift the indices. Controllers added meanwhile are reached in
    // this walk. Squeeze closes the holes once the count is back to zero.
    ++animators.walking;
    for (size_t i = 0; i < animators.items.size(); ++i) {
        AnimationController* a = animators.items[i];
        if (a && a->IsActiveAndEnabled()) a->Advance(dt);
    }
    --animators.walking;
    animators.Squeeze();
}

namespace {

// Calls f for the components of objects active in the hierarchy, disabled components included. The
// targets are gathered first and held as Refs, because a hook may change the tree; one that is
// gone by its turn is skipped.
template <class F>
void ForCreatedOnActive(Engine& e, F&& f) {
    std::vector<Object*> objects;
    e.Roots(objects);
    std::vector<Ref<Component>> targets;
    auto walk = [&](auto& self, Object* o) -> void {
        if (!o->ActiveInHierarchy()) return;
        for (size_t i = 0; i < o->ComponentCount(); ++i) targets.emplace_back(o->ComponentAt(i));
        for (size_t i = 0; i < o->ChildCount(); ++i) self(self, o->Child(i));
    };
    for (Object* r : objects) walk(walk, r);
    for (auto& t : targets)
        if (Component* c = t.Get()) f(c);
}

}  // namespace

void Engine::Pause(bool paused) {
    state_->paused = paused;
    ForCreatedOnActive(*this, [&](Component* c) { c->OnPause(paused); });
    // Saved after the OnPause hooks, so preferences they set are written before the application
    // stays in the background.
    if (paused) Preferences::Save();
}

bool Engine::IsPaused() const {
    return state_->paused;
}

void Engine::Quit() {
    state_->quitting = true;
    // No frame will take an answer now: nothing may wait for a server's time-out to end.
    if (services_->http) services_->http->CancelAll();
    ForCreatedOnActive(*this, [](Component* c) { c->OnQuit(); });
    // Comes after the hooks, so what OnQuit stored is written too.
    Preferences::Save();
}

bool Engine::IsQuitting() const {
    return state_->quitting;
}

void Engine::Roots(std::vector<Object*>& out) const {
    out.clear();
    for (const auto& r : state_->active->roots_) out.push_back(r.get());
    for (const auto& r : state_->kept->roots_) out.push_back(r.get());
}

namespace {

// Adds the object before its children, so later items lie on top; an inactive object leaves out
// its whole subtree.
void CollectDraw(Object* o, const Rect& clip, int depth, std::vector<Engine::DrawItem>& out) {
    if (!o->ActiveInHierarchy()) return;
    Engine::DrawItem item;
    item.object = o;
    item.screen = o->Screen();
    item.clip = clip;
    item.depth = depth;
    out.push_back(item);
    Rect inner = clip;
    // A mask clips its descendants, not its own object, and nested masks narrow further: a span of
    // 0 to 100 under a mask covering 50 to 150 leaves 50 to 100.
    if (auto* mask = o->GetComponent<RectMask>(); mask && mask->enabled())
        inner = clip.Intersect(item.screen.rect);
    for (size_t i = 0; i < o->ChildCount(); ++i) CollectDraw(o->Child(i), inner, depth + 1, out);
}

}  // namespace

void Engine::CollectDrawList(std::vector<DrawItem>& out) const {
    out.clear();
    Rect everything{{-1e30f, -1e30f}, {1e30f, 1e30f}};
    // The kept scene comes second, so its objects are drawn above the active scene's and are hit
    // first by a raycast.
    for (const auto& r : state_->active->roots_) CollectDraw(r.get(), everything, 0, out);
    for (const auto& r : state_->kept->roots_) CollectDraw(r.get(), everything, 0, out);
}

void Engine::SetScreenHook(ScreenHook hook) {
    state_->screenHook = std::move(hook);
}

void Engine::FlushEndOfFrame() {
    state_->ProcessEndOfFrame();
}

// --- time ------------------------------------------------------------------------------------

float Time::deltaTime() {
    // Without an engine the time functions return zero rather than abort, so they can be called
    // before one is made or after it is gone.
    Engine* e = Engine::CurrentOrNull();
    return e ? e->state().dt : 0.0f;
}

double Time::time() {
    Engine* e = Engine::CurrentOrNull();
    return e ? e->state().time : 0.0;
}

int64_t Time::frameCount() {
    Engine* e = Engine::CurrentOrNull();
    return e ? e->state().frame : 0;
}

}  // namespace eng
