#pragma once
// Scenes: each is built by a registered builder function, which makes its objects, templates,
// animation graphs and field wiring with the calls of object.h. While a builder runs, new roots go
// to the scene being built and no hook is called; the hooks of the scene's objects run when the
// scene becomes the active one (OnCreate and OnEnable in drawing order, OnStart in the next frame).
//
// Loading replaces the active scene: the new scene is built, the old one's objects are destroyed
// (OnDisable, OnDestroy) except the ones kept across scenes, then the new scene is activated. A
// load asked for during a frame happens at the end of that frame; outside a frame, at once.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object.h"

namespace eng {

class Scene {
  public:
    const std::string& name() const { return name_; }
    size_t RootCount() const { return roots_.size(); }
    Object* Root(size_t index) const { return roots_[index].get(); }
    Object* FindRoot(std::string_view name) const;
    size_t TemplateCount() const { return templates_.size(); }
    Object* Template(size_t index) const { return templates_[index].get(); }
    // The scene is the active one (not still held in a background load).
    bool IsActive() const { return active_; }

  private:
    friend class Engine;
    friend class Object;
    friend class Scenes;
    std::string name_;
    std::vector<std::unique_ptr<Object>> roots_;
    std::vector<std::unique_ptr<Object>> templates_;
    bool active_ = false;
};

using SceneBuilder = std::function<void(Scene&)>;

// A load in the background. The scene is built (quietly, see above) at the end of the first frame
// that ends after the request; from then on progress() reads 0.9 and the load waits for
// allowSceneActivation. At the end of a frame in which it is allowed, the scene replaces the
// active one, progress() reads 1 and isDone() true. Set allowSceneActivation to false right after
// the request to hold the load.
class SceneLoad {
  public:
    bool allowSceneActivation = true;
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    const std::string& sceneName() const { return name_; }

  private:
    friend class Engine;
    friend class Scenes;
    std::string name_;
    float progress_ = 0.0f;
    bool done_ = false;
    bool requestedInFrame_ = false;
    std::unique_ptr<Scene> scene_;
};

class Scenes {
  public:
    static void Register(std::string name, SceneBuilder builder);
    static bool IsRegistered(std::string_view name);
    static std::vector<std::string> RegisteredNames();
    // An unknown name writes one error line and changes nothing.
    static void Load(std::string_view name);
    static std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name);
    static Scene& Active();
    static const std::string& ActiveName();
};

}  // namespace eng
