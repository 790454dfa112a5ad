// Deferred destruction and scene changes: the end of every frame.
#include "platform/scene.h"

#include <map>

#include "platform/engine_state.h"
#include "platform/log.h"

namespace eng {
namespace {

// The map is built on the first call, so a registration made during static initialisation finds it
// ready. std::less<> lets a string_view be looked up without making a string.
std::map<std::string, SceneBuilder, std::less<>>& Registry() {
    static std::map<std::string, SceneBuilder, std::less<>> registry;
    return registry;
}

// The child count is read again at each step, so a child that f appends is still visited.
template <class F>
void PreOrder(Object* o, F&& f) {
    f(o);
    for (size_t i = 0; i < o->ChildCount(); ++i) PreOrder(o->Child(i), f);
}

}  // namespace

// --- destroying ------------------------------------------------------------------------------

void Engine::State::DestroyNow(Object* o) {
    // A hook may destroy the object itself; the Ref then turns empty, and the checks below stop
    // before o is read again.
    Ref<Object> keep(o);
    // Every OnDisable of the subtree, then every OnDestroy, each parent before its children.
    PreOrder(o, [&](Object* x) {
        x->activeInHierarchy_ = false;
        for (size_t i = 0; i < x->components_.size(); ++i) LeaveComponent(x->components_[i].get());
    });
    if (!keep) return;
    PreOrder(o, [&](Object* x) {
        for (size_t i = 0; i < x->components_.size(); ++i) {
            Component* c = x->components_[i].get();
            if (c->hasSequences_) StopSequences(c, {}, true);
            if (c->created_) {
                // Cleared before the hook, so a destroy made from inside OnDestroy does not call
                // it a second time.
                c->created_ = false;
                c->OnDestroy();
            }
        }
    });
    if (!keep) return;
    auto& list = o->parent_
                     ? o->parent_->children_
                     : (o->template_ && !o->parent_ ? o->scene_->templates_ : o->scene_->roots_);
    int index = o->SiblingIndex();
    if (index < 0) return;
    // Taken out of the list before it is freed, so code run by its destructor finds the list
    // already without it.
    std::unique_ptr<Object> owned = std::move(list[static_cast<size_t>(index)]);
    list.erase(list.begin() + index);
    Touch();
    owned.reset();
}

void Engine::State::DestroyComponentNow(Component* c) {
    Ref<Component> keep(c);
    LeaveComponent(c);
    if (!keep) return;
    if (c->hasSequences_) StopSequences(c, {}, true);
    if (c->created_) {
        c->created_ = false;
        c->OnDestroy();
    }
    if (!keep) return;
    auto& list = c->object_->components_;
    Touch();  // the frame walk's list of components holds it
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == c) {
            std::unique_ptr<Component> owned = std::move(list[i]);
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            owned.reset();
            return;
        }
    }
}

bool Engine::State::ProcessDestroys() {
    if (destroyObjects.empty() && destroyComponents.empty()) return false;
    std::vector<Ref<Component>> components;
    // Swapped into a local list, so a destroy queued by a hook waits in the member list for the
    // next pass instead of growing the one being walked. Refs whose target has gone meanwhile are
    // skipped.
    components.swap(destroyComponents);
    for (auto& r : components)
        if (Component* c = r.Get()) DestroyComponentNow(c);
    std::vector<Ref<Object>> objects;
    objects.swap(destroyObjects);
    for (auto& r : objects)
        if (Object* o = r.Get()) DestroyNow(o);
    return true;
}

// Every object of every root is left before the first OnDestroy, and the lists are freed only
// after the last one, so an OnDestroy can still reach the scene's other objects. Templates get no
// hook here.
void Engine::State::TearDown(Scene& scene) {
    for (size_t i = 0; i < scene.roots_.size(); ++i) {
        PreOrder(scene.roots_[i].get(), [&](Object* x) {
            x->destroyPending_ = true;
            x->activeInHierarchy_ = false;
            for (size_t k = 0; k < x->components_.size(); ++k)
                LeaveComponent(x->components_[k].get());
        });
    }
    for (size_t i = 0; i < scene.roots_.size(); ++i) {
        PreOrder(scene.roots_[i].get(), [&](Object* x) {
            for (size_t k = 0; k < x->components_.size(); ++k) {
                Component* c = x->components_[k].get();
                if (c->hasSequences_) StopSequences(c, {}, true);
                if (c->created_) {
                    c->created_ = false;
                    c->OnDestroy();
                }
            }
        });
    }
    scene.active_ = false;
    scene.roots_.clear();
    scene.templates_.clear();
    Touch();
}

// --- scenes ----------------------------------------------------------------------------------

std::unique_ptr<Scene> Engine::State::Build(const std::string& name) {
    auto scene = std::make_unique<Scene>();
    scene->name_ = name;
    auto it = Registry().find(name);
    // An unregistered name gives an empty scene with that name.
    if (it == Registry().end()) return scene;
    // Saved and put back, so a build started inside another builder leaves the outer one's target
    // as it was.
    Scene* previous = buildTarget;
    buildTarget = scene.get();
    it->second(*scene);
    buildTarget = previous;
    return scene;
}

void Engine::State::SwitchTo(std::unique_ptr<Scene> scene) {
    // While the depth is above zero, a load asked for by a hook is queued by RequestLoad instead
    // of switching again inside this switch.
    ++sceneChangeDepth;
    // The old scene stays the target of new objects while it is torn down, so that nothing made
    // by an OnDestroy lands in the new scene.
    TearDown(*active);
    active = std::move(scene);
    active->active_ = true;
    Touch();
    for (size_t i = 0; i < active->roots_.size(); ++i) RefreshActive(active->roots_[i].get(), true);
    --sceneChangeDepth;
}

void Engine::State::RequestLoad(std::string name) {
    if (!Registry().contains(name)) {
        Log::Error("Scene not found: " + name);
        return;
    }
    if (inFrame || sceneChangeDepth > 0) {
        hasPendingLoad = true;
        // Only one name is held: of two loads asked for in the same frame, the later wins.
        pendingLoad = std::move(name);
        return;
    }
    SwitchTo(Build(name));
    ProcessEndOfFrame();
}

bool Engine::State::ProcessSceneLoads() {
    if (hasPendingLoad) {
        // Cleared before the switch, so a load asked for by the hooks it runs is kept for the next
        // pass.
        hasPendingLoad = false;
        std::string name = std::move(pendingLoad);
        SwitchTo(Build(name));
        return true;
    }
    for (auto& load : backgroundLoads) {
        if (!load->scene_ && !load->done_) {
            load->scene_ = Build(load->name_);
            load->progress_ = 0.9f;
        }
    }
    for (size_t i = 0; i < backgroundLoads.size(); ++i) {
        auto load = backgroundLoads[i];
        if (load->scene_ && load->allowSceneActivation) {
            // Removed before the switch, whose hooks may append loads; the local shared pointer
            // keeps this one alive.
            backgroundLoads.erase(backgroundLoads.begin() + static_cast<std::ptrdiff_t>(i));
            SwitchTo(std::move(load->scene_));
            load->progress_ = 1.0f;
            load->done_ = true;
            return true;
        }
    }
    return false;
}

void Engine::State::ProcessEndOfFrame() {
    ++sceneChangeDepth;  // a load asked for from a hook here waits for the loop below
    // Hooks can queue more destroys and loads, so passes repeat until one finds nothing to do. The
    // limit ends a chain in which each new scene loads another: after 64 passes the rest waits for
    // the next call.
    for (int guard = 0; guard < 64; ++guard) {
        bool did = ProcessDestroys();
        if (ProcessSceneLoads()) did = true;
        if (!did) break;
    }
    --sceneChangeDepth;
}

void Scenes::Register(std::string name, SceneBuilder builder) {
    Registry()[std::move(name)] = std::move(builder);
}

bool Scenes::IsRegistered(std::string_view name) {
    return Registry().contains(name);
}

std::vector<std::string> Scenes::RegisteredNames() {
    std::vector<std::string> names;
    for (const auto& [name, builder] : Registry()) names.push_back(name);
    return names;
}

void Scenes::Load(std::string_view name) {
    detail::S().RequestLoad(std::string(name));
}

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(std::string_view name) {
    auto load = std::make_shared<SceneLoad>();
    load->name_ = std::string(name);
    // An unknown name still returns a load, but it is not queued: progress() stays 0 and isDone()
    // false.
    if (!Registry().contains(name)) {
        Log::Error("Scene not found: " + load->name_);
        return load;
    }
    detail::S().backgroundLoads.push_back(load);
    return load;
}

// The reference holds until the next scene switch, which frees the old scene.
Scene& Scenes::Active() {
    return *detail::S().active;
}

const std::string& Scenes::ActiveName() {
    return detail::S().active->name_;
}

}  // namespace eng
