#pragma once
// The engine: the tree of screen objects and one frame of the game loop. One Engine exists at a
// time (Engine::Current); the static calls of object.h, scene.h, input.h, tween.h and clock.h go
// to it. A backend or the driver makes it, registers the scenes, loads the first one, then calls
// Frame(dt) once per frame and never blocks inside it (the web build hands Frame to the
// browser's frame callback).
//
// One frame, in order:
//   1. time: deltaTime = dt, the game time and the frame count move on;
//   2. input: queued events are applied (input.h);
//   3. pointer events: presses, releases, drags and clicks reach widgets and components;
//      typed text reaches the focused editable text;
//   4. OnStart of components not yet started, then OnFrame (object.h has the order);
//   5. timed sequences due in this frame resume;
//   6. tweens move; 7. animation controllers advance;
//   8. end of frame: deferred destroys (OnDisable, OnDestroy), then a pending scene change
//      (background loads are built and, when allowed, activated), repeated until nothing is left;
//   9. preferences changed in the frame are written;
//  10. the screen hook (a renderer draws the tree).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/geometry.h"
#include "platform/object.h"

namespace eng {

struct Services;

class Engine {
  public:
    // With the services of the device it runs on (services.h); none: a default set with no data
    // folder.
    explicit Engine(std::shared_ptr<Services> services = nullptr);
    // Destroys every object (OnDisable and OnDestroy as at a scene change).
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* CurrentOrNull();

    Services& services() { return *services_; }

    void Frame(float dt);
    bool InFrame() const;
    int64_t frameCount() const;

    // The application went to the background (true) or came back (false).
    void Pause(bool paused);
    bool IsPaused() const;
    // The application is quitting: the web requests in flight are given up, OnQuit runs on every
    // component, preferences are written.
    void Quit();
    bool IsQuitting() const;

    // Roots in drawing order: the active scene's, then the ones kept across scenes.
    void Roots(std::vector<Object*>& out) const;

    // What a renderer draws, in drawing order: every object active in the hierarchy with its
    // place on the screen and the clipping rectangle of the RectMasks above it.
    struct DrawItem {
        Object* object = nullptr;
        ScreenTransform screen;
        Rect clip{{-1e30f, -1e30f}, {1e30f, 1e30f}};
        int depth = 0;
    };
    void CollectDrawList(std::vector<DrawItem>& out) const;

    using ScreenHook = std::function<void(Engine&)>;
    void SetScreenHook(ScreenHook hook);

    // Applies deferred destroys and a pending scene change now; for use between frames (tests).
    void FlushEndOfFrame();

    struct State;
    State& state() { return *state_; }

  private:
    std::shared_ptr<Services> services_;
    std::unique_ptr<State> state_;
};

}  // namespace eng
