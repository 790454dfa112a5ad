#pragma once
// The engine's internals, shared by the platform's .cpp files. Not for game code.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/sequence.h"
#include "platform/tween.h"

namespace eng {

class AnimationController;
class EditableText;

// A list that tolerates removal while it is being walked: removed entries become nullptr and are
// squeezed out when no walk is running.
template <class T>
struct SafeList {
    std::vector<T*> items;
    int walking = 0;
    bool holes = false;
    void Add(T* t) { items.push_back(t); }
    void Remove(T* t) {
        for (auto& i : items)
            if (i == t) {
                i = nullptr;
                holes = true;
            }
        Squeeze();
    }
    void Squeeze() {
        if (walking == 0 && holes) {
            std::erase(items, nullptr);
            holes = false;
        }
    }
};

struct InputState {
    enum class Kind {
        TouchBegin,
        TouchMove,
        TouchEnd,
        MouseMove,
        MouseDown,
        MouseUp,
        KeyDown,
        KeyUp,
        Text
    };
    struct Queued {
        Kind kind;
        int id = 0;
        Vec2 pos;
        Key key = Key::Left;
        std::string text;
    };
    struct TouchState {
        Touch touch;
        Vec2 previous;
        bool beganThisFrame = false;
    };
    static constexpr int kKeys = 7;

    std::vector<Queued> queue;
    std::vector<TouchState> touches;
    bool mouseHeld = false, mouseDown = false, mouseUp = false;
    Vec2 mousePos, mousePrev;
    bool keyHeld[kKeys] = {}, keyDown[kKeys] = {}, keyUp[kKeys] = {};
    std::string typed;
    // Typed text, Backspace and Enter of this frame in the order they came, for the focused field.
    std::vector<Queued> edits;

    void BeginFrame();
};

struct PointerState {
    int id = 0;
    Vec2 pressPos, lastPos;
    Ref<Object> target;
    Ref<Component> down, click, drag;
    bool dragging = false;
    bool eligibleForClick = false;
};

struct SequenceEntry {
    uint64_t id = 0;
    Component* owner = nullptr;
    std::string name;
    Sequence::Handle handle;
    bool running = false;
    bool stopped = false;  // to be destroyed when it returns from its current resume
    bool dead = false;     // destroyed; squeezed out later
};

struct TweenData {
    enum class Kind { WorldX, WorldY, World, Anchored, AnchoredX, AnchoredY, Scale };
    uint64_t id = 0;
    Ref<Object> target;
    Kind kind = Kind::World;
    Vec2 from, to;
    double duration = 0, elapsed = 0;
    Ease ease = Ease::OutQuad;
    int64_t madeInFrame = 0;
    std::function<void()> onComplete;
    bool dead = false;
};

struct Engine::State {
    Engine* self = nullptr;
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> kept;
    Scene* buildTarget = nullptr;

    float dt = 0;
    double time = 0;
    int64_t frame = 0;
    bool inFrame = false;
    int sceneChangeDepth = 0;
    bool paused = false, quitting = false;

    // The frame walk's snapshot of active objects in drawing order, and of their components that
    // receive frames, in the same order; both rebuilt together when the tree or a component list
    // changed.
    std::vector<Object*> walk;
    std::vector<Component*> frameWalk;
    uint64_t treeVersion = 1, walkVersion = 0;
    int pendingStarts = 0;

    std::vector<Ref<Object>> destroyObjects;
    std::vector<Ref<Component>> destroyComponents;

    bool hasPendingLoad = false;
    std::string pendingLoad;
    std::vector<std::shared_ptr<SceneLoad>> backgroundLoads;

    std::vector<SequenceEntry> sequences;
    uint64_t nextSequenceId = 0;
    int sequenceDepth = 0;

    std::vector<TweenData> tweens;
    uint64_t nextTweenId = 0;

    SafeList<AnimationController> animators;

    InputState input;
    std::vector<PointerState> pointers;
    Ref<EditableText> focused;

    ScreenHook screenHook;

    // --- tree (object_tree.cpp) ---
    Scene& CurrentTarget() { return buildTarget ? *buildTarget : *active; }
    void Touch() { ++treeVersion; }
    void RefreshActive(Object* o, bool parentActive);
    void EnterComponent(Component* c);
    void LeaveComponent(Component* c);
    static bool ParentActive(const Object* o);
    void EnsureWalk();
    void CollectLive(std::vector<Object*>& out) const;

    // --- destroy and scenes (lifecycle.cpp) ---
    void DestroyNow(Object* o);
    void DestroyComponentNow(Component* c);
    void TearDown(Scene& scene);
    void ProcessEndOfFrame();
    bool ProcessDestroys();
    bool ProcessSceneLoads();
    std::unique_ptr<Scene> Build(const std::string& name);
    void SwitchTo(std::unique_ptr<Scene> scene);
    void RequestLoad(std::string name);

    // --- frame steps ---
    void RunStartsAndFrames();
    void DispatchPointers();  // event_system.cpp
    void RunSequences();      // sequence.cpp
    void StopSequences(Component* c, std::string_view name, bool all);
    void RunTweens();  // tween.cpp
    void RunAnimators();
};

namespace detail {
Engine::State& S();
}  // namespace detail

}  // namespace eng
