#pragma once
// Screen objects and their components.
//
// An Object has a name, a tag, an own active flag, a layout rectangle, ordered children and
// components. Objects live in a scene (see scene.h), in the set kept across scene loads, or in a
// scene's templates: objects made only to be copied, never drawn, walked or found.
//
// Lifecycle. The frame loop (Engine::Frame, engine.h) calls the hooks of a component in this order:
//
//   when                                       hooks, in order
//   ---------------------------------------------------------------------------------------------
//   the component's object is first active     OnCreate, then OnEnable if enabled; component by
//   in a live scene: the component is added    component in the object's order, objects in
//   to an active object, its object is         drawing order (parent before child); for a copy,
//   activated, its scene is activated, or a    only once the whole copy is made
//   copy is made under an active object
//   the start of the next frame (also for      OnStart, once, for every enabled component on an
//   components made during an earlier OnStart  active object, in drawing order
//   of that pass)
//   every frame, after input and pointer       OnFrame: parent before child, siblings in order,
//   events                                     components in the object's order
//   the component is disabled, or its object   OnDisable; the component's timed sequences stop
//   leaves the active hierarchy
//   the component is enabled, or its object    OnEnable
//   is active again
//   the end of the frame in which Destroy was  OnDisable (if it was enabled and active), then
//   called                                     OnDestroy (if OnCreate had run); from then on
//                                              every Ref to it reads empty
//   Engine::Pause(p)                           OnPause(p) on the created components of active
//                                              objects, in drawing order
//   Engine::Quit()                             OnQuit, as OnPause
//   the scene is replaced, or the Engine is    OnDisable and OnDestroy, as for Destroy
//   destroyed
//
// The walk that calls OnStart and OnFrame goes over the objects that were active when it began,
// in the order they had then. Changes made during the walk act on the tree at once (a copy can be
// filled in right after it is made), but the walk does not see them: an object made during the
// walk gets its first OnStart and OnFrame in the next frame, an object deactivated during it is
// skipped, and destruction waits for the end of the frame. An object or component waiting to be
// destroyed gets no further OnStart, OnFrame or pointer events.
//
// Finding. Find, FindWithTag and FindComponent(s) look at live objects only: active in the
// hierarchy, not waiting to be destroyed, not templates. FindChild also sees inactive children.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/geometry.h"
#include "platform/handle.h"

namespace eng {

class Scene;
class Engine;
struct PointerEvent;
class Sequence;

// The layout rectangle. Positions are in the parent's space, in reference pixels.
// The anchors are fractions of the parent's rectangle; with both anchors at one point the object
// has exactly `size`, otherwise `size` is added to the span between the anchors. The pivot is the
// fraction of the object's own rectangle that sits at `anchoredPosition` from the anchor point and
// around which `scale` shrinks or grows it (and its children).
struct Layout {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0.0f, 0.0f};
    Vec2 size{100.0f, 100.0f};
    Vec2 scale{1.0f, 1.0f};

    // Both anchors at one point of the parent (0.5, 0.5 is its centre).
    void Anchor(Vec2 at) { anchorMin = anchorMax = at; }
    // Anchors at the parent's corners: the object fills the parent, grown by `size`.
    void Stretch() {
        anchorMin = {0, 0};
        anchorMax = {1, 1};
        size = {0, 0};
    }
};

// Where an object is on the screen: screen = origin + scale * local, local measured from the pivot.
struct ScreenTransform {
    Vec2 origin;
    Vec2 scale{1, 1};
    Rect rect;  // the object's rectangle on the screen
};

// Base of every component. Write a component as
//
//   class Greeter : public eng::ComponentOf<Greeter> {
//   public:
//       eng::Ref<eng::Text> label;                        // set by the scene builder
//       void OnStart() override { label->text = "Olá"; }
//       void VisitRefs(eng::RefVisitor& v) override { v(label); }
//   };
//
// ComponentOf gives Clone() through the copy constructor, so every field is copied with a template;
// VisitRefs must list every Ref (and Event, and record holding Refs) so that the copy's Refs that
// pointed into the template point into the copy. A class deriving from a component with Refs calls
// the base's VisitRefs first. ComponentOf also tells the frame loop whether the class declares
// OnFrame, so that the many components without one cost nothing per frame.
class Component {
  public:
    virtual ~Component();

    Object& object() const { return *object_; }
    Object* objectPtr() const { return object_; }
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object active in the hierarchy of a live scene.
    bool IsActiveAndEnabled() const;
    bool IsDestroying() const { return destroyPending_; }
    detail::HandleId handleId() const { return id_; }

    // The class name without namespace ("PlayerData", "Button"); used by the driver and the tree.
    std::string_view TypeName() const;

    template <class T>
    T* GetComponent() const;

    // Timed sequences of this component (sequence.h). A sequence runs until it ends, is stopped by
    // name or by StopAllSequences, or the component is disabled or destroyed. Starting one runs it
    // at once up to its first co_await. Several may share a name; StopSequence stops them all.
    void StartSequence(std::string name, Sequence sequence);
    void StopSequence(std::string_view name);
    void StopAllSequences();
    bool IsSequenceRunning(std::string_view name) const;

    // Hooks; see the table at the top of this file.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnFrame() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    // Pointer hooks (input.h). A press goes to the topmost raycast target under the pointer; each
    // kind of event then goes to the nearest object, from the target up through its parents, with
    // a component whose PointerEvents() includes that kind.
    enum PointerKinds : unsigned {
        kPointerDown = 1,
        kPointerUp = 2,
        kPointerClick = 4,
        kDrag = 8,  // begin, move and end of a drag
    };
    virtual unsigned PointerEvents() const { return 0; }
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

    virtual std::unique_ptr<Component> Clone() const = 0;
    virtual void VisitRefs(RefVisitor&) {}
    // Whether the frame loop calls OnFrame; asked once, as the component joins its object.
    // ComponentOf answers for its class; any other class is taken to have an OnFrame.
    virtual bool ReceivesFrames() const { return true; }

  protected:
    Component();
    // A copy takes the fields of the derived class; none of the engine's bookkeeping.
    Component(const Component&);
    Component& operator=(const Component&) = delete;

  private:
    friend class Object;
    friend class Engine;
    friend struct ObjectCopier;
    Object* object_ = nullptr;
    detail::HandleId id_;
    bool enabled_ = true;
    bool created_ = false;        // OnCreate has run
    bool enabledCalled_ = false;  // OnEnable has run without a matching OnDisable
    bool started_ = false;
    bool destroyPending_ = false;
    bool hasSequences_ = false;
    bool receivesFrames_ = true;  // ReceivesFrames(), kept when the component joins its object
};

namespace detail {
// T or a base of T other than Component declares OnFrame: &T::OnFrame then names that class.
template <class T>
inline constexpr bool kDeclaresOnFrame =
    !std::is_same_v<decltype(&T::OnFrame), void (Component::*)()>;
}  // namespace detail

template <class Derived, class Base = Component>
class ComponentOf : public Base {
  public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    // A class derived from Derived without a ComponentOf of its own is not what the test looks
    // at, so it gets every frame.
    bool ReceivesFrames() const override {
        return detail::kDeclaresOnFrame<Derived> || typeid(*this) != typeid(Derived);
    }
};

class Object {
  public:
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // --- making, copying, destroying --------------------------------------------------------
    // A new active object under `parent`, or a root of the current scene (the scene being built
    // while a scene builder runs).
    static Object* Create(std::string name, Object* parent = nullptr);
    // A template of the current scene: a root outside the tree, copied with Instantiate.
    static Object* CreateTemplate(std::string name);
    // A deep copy of `original` (its children, components and their fields) as the last child of
    // `parent`, or as a root of the current scene. Refs in the copy that pointed into the original
    // point into the copy. The copy of a template is active; a copy of a scene object keeps its
    // active flag. The copy's layout is the original's, relative to its new parent.
    static Object* Instantiate(const Object& original, Object* parent = nullptr);
    // Destroys the object, its children and components at the end of the frame.
    static void Destroy(Object* object);
    // Destroys one component at the end of the frame.
    static void Destroy(Component* component);
    // Keeps the object's root (and so the object) when another scene is loaded.
    static void KeepAcrossScenes(Object* object);

    // --- finding -----------------------------------------------------------------------------
    // The first live object with this name in drawing order. A name with "/" is a path: from a
    // root of the active scene (or of the kept objects) when it starts with "/" or not.
    static Object* Find(std::string_view nameOrPath);
    static Object* FindWithTag(std::string_view tag);
    static std::vector<Object*> FindAllWithTag(std::string_view tag);
    template <class T>
    static T* FindComponent();
    // The component of type T on the object Find gives for the name, or nullptr.
    template <class T>
    static T* FindComponent(std::string_view nameOrPath);
    template <class T>
    static std::vector<T*> FindComponents();

    // A descendant by name or path, inactive ones included: "CMText", "DefaultMessage/CMText",
    // "./A", "../Sibling"; a leading "/" starts at the root of this object's tree.
    Object* FindChild(std::string_view path) const;

    // --- identity and state ------------------------------------------------------------------
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool IsTemplate() const;
    bool IsDestroying() const { return destroyPending_; }
    // Live: in the active scene or the kept set, active in the hierarchy, not being destroyed.
    bool IsLive() const;
    bool IsKeptAcrossScenes() const;
    Scene* scene() const { return scene_; }
    detail::HandleId handleId() const { return id_; }
    Ref<Object> ref() { return Ref<Object>(this); }
    // "Canvas/MainMenu/Shop": names from the root, for the driver's tree and messages.
    std::string Path() const;

    // --- hierarchy ---------------------------------------------------------------------------
    Object* parent() const { return parent_; }
    // Moves the object under `parent` (nullptr: a root of its scene) as the last child. The
    // layout is kept as it is, relative to the new parent, unless keepScreenPosition is set: then
    // the anchored position and scale change so that the object stays where it was on the screen.
    // A parent inside the object itself is refused with an error line.
    void SetParent(Object* parent, bool keepScreenPosition = false);
    size_t ChildCount() const { return children_.size(); }
    Object* Child(size_t index) const { return children_[index].get(); }
    int SiblingIndex() const;
    // Drawing order among siblings; out-of-range values go to the nearest end.
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsDescendantOf(const Object* ancestor) const;

    // --- layout ------------------------------------------------------------------------------
    Layout layout;
    // On-screen placement, computed from the parents' layouts each time it is asked for.
    ScreenTransform Screen() const;
    Rect ScreenRect() const { return Screen().rect; }
    // The rectangle's own size (the anchor span plus `size`), before scale.
    Vec2 RectSize() const;
    float Width() const { return RectSize().x; }
    float Height() const { return RectSize().y; }
    // The pivot's place on the screen ("world position"); setting it moves anchoredPosition.
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 p);
    void SetWorldX(float x);
    void SetWorldY(float y);

    // --- components --------------------------------------------------------------------------
    template <class T, class... A>
    T* AddComponent(A&&... args);
    template <class T>
    T* GetComponent() const;
    // GetComponent<T>() keeping its answer in `kept`: the next calls cost no search while that
    // component stays on this object (components are only ever added after the others).
    template <class T>
    T* GetComponent(Ref<T>& kept) const;
    template <class T>
    T* GetOrAddComponent();
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    // This object or its descendants, depth first in drawing order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    size_t ComponentCount() const { return components_.size(); }
    Component* ComponentAt(size_t index) const { return components_[index].get(); }

  private:
    friend class Engine;
    friend class Component;
    friend class Scene;
    friend struct ObjectCopier;
    explicit Object(std::string name);
    Component* AttachComponent(std::unique_ptr<Component> c);

    std::string name_;
    std::string tag_;
    detail::HandleId id_;
    Object* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // set when it joins a live scene
    bool destroyPending_ = false;
    bool template_ = false;  // part of a scene's template
};

// --- templates ------------------------------------------------------------------------------

std::string_view TypeNameOf(const std::type_info& type);

template <class T>
detail::HandleId Ref<T>::IdOf(const T* target) {
    if constexpr (std::is_same_v<T, Object>) {
        return target->handleId();
    } else {
        return static_cast<const Component*>(target)->handleId();
    }
}

template <class T>
T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}

template <class T, class... A>
T* Object::AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    return static_cast<T*>(AttachComponent(std::make_unique<T>(std::forward<A>(args)...)));
}

template <class T>
T* Object::GetComponent() const {
    for (const auto& c : components_) {
        if (c->IsDestroying()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
T* Object::GetComponent(Ref<T>& kept) const {
    T* found = kept.Get();
    if (found && !found->IsDestroying() && found->objectPtr() == this) return found;
    found = GetComponent<T>();
    kept = found;
    return found;
}

template <class T>
T* Object::GetOrAddComponent() {
    if (T* t = GetComponent<T>()) return t;
    return AddComponent<T>();
}

template <class T>
void Object::GetComponents(std::vector<T*>& out) const {
    for (const auto& c : components_) {
        if (c->IsDestroying()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
}

template <class T>
T* Object::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    auto walk = [&](auto& self, const Object& o) -> void {
        if (!includeInactive && !o.activeInHierarchy_) return;
        o.GetComponents(out);
        for (const auto& child : o.children_) self(self, *child);
    };
    walk(walk, *this);
    return out;
}

namespace detail {
// Live objects in drawing order (active scene, then the kept set); see Object::Find.
void LiveObjects(std::vector<Object*>& out);
}  // namespace detail

template <class T>
T* Object::FindComponent() {
    std::vector<Object*> live;
    detail::LiveObjects(live);
    for (Object* o : live)
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

template <class T>
T* Object::FindComponent(std::string_view nameOrPath) {
    Object* o = Find(nameOrPath);
    return o ? o->GetComponent<T>() : nullptr;
}

template <class T>
std::vector<T*> Object::FindComponents() {
    std::vector<Object*> live;
    detail::LiveObjects(live);
    std::vector<T*> out;
    for (Object* o : live) o->GetComponents(out);
    return out;
}

}  // namespace eng
