// Activation, the frame walk's snapshot, and copies of templates.
#include <unordered_map>

#include "platform/engine_state.h"
#include "platform/object.h"

namespace eng {

// --- components ------------------------------------------------------------------------------

Component::Component() {
    id_ = detail::HandleTable::Acquire(this, true);
}

// Only enabled_ is carried over. The copy takes a handle of its own, so ids held for the original
// never mean the copy, and ObjectCopier fills in object_ and receivesFrames_ afterwards.
Component::Component(const Component& o) : enabled_(o.enabled_) {
    id_ = detail::HandleTable::Acquire(this, true);
}

Component::~Component() {
    // Runs before the handle is released, so the sequences end while this component still has its
    // id. A component may be destroyed when no engine is current, and then the call is skipped.
    if (hasSequences_) {
        if (Engine* e = Engine::CurrentOrNull()) e->state().StopSequences(this, {}, true);
    }
    detail::HandleTable::Release(id_);
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is already stored at this point, so a change made on a detached or inactive
    // component is not lost: EnterComponent reads it when the object becomes active.
    if (!object_ || !object_->activeInHierarchy_) return;
    auto& s = detail::S();
    if (enabled)
        s.EnterComponent(this);
    else
        s.LeaveComponent(this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroyPending_ && object_ && object_->activeInHierarchy_;
}

// --- activation ------------------------------------------------------------------------------

bool Engine::State::ParentActive(const Object* o) {
    // A child relies on its parent's cached flag, so a parent must be refreshed before its
    // children. Only a root looks at its scene.
    if (o->parent_) return o->parent_->activeInHierarchy_;
    return o->scene_ && o->scene_->active_ && !o->template_;
}

// OnCreate runs once, on the first entry under an active object, even if the component is
// disabled; OnEnable also needs enabled_. Both flags are set before their hooks, so a hook that
// leads back here does not run twice.
void Engine::State::EnterComponent(Component* c) {
    Object* o = c->object_;
    if (!o->activeInHierarchy_ || c->destroyPending_) return;
    if (!c->created_) {
        c->created_ = true;
        c->OnCreate();
        // OnCreate may have deactivated the object or marked the component for destruction, so
        // both are tested again before OnEnable.
        if (!o->activeInHierarchy_ || c->destroyPending_) return;
    }
    if (c->enabled_ && !c->enabledCalled_) {
        c->enabledCalled_ = true;
        if (!c->started_) ++pendingStarts;
        c->OnEnable();
    }
}

// OnDisable runs only to match an earlier OnEnable. Clearing the flag first makes a nested call
// from the hook return at once.
void Engine::State::LeaveComponent(Component* c) {
    if (!c->enabledCalled_) return;
    c->enabledCalled_ = false;
    if (c->hasSequences_) StopSequences(c, {}, true);
    c->OnDisable();
}

void Engine::State::RefreshActive(Object* o, bool parentActive) {
    bool now = parentActive && o->activeSelf_ && !o->template_;
    // An unchanged flag means the subtree below depends on nothing new, so the walk stops here.
    if (now == o->activeInHierarchy_) return;
    o->activeInHierarchy_ = now;
    Touch();
    // Hooks may add components while this runs, so the loop goes by index and rereads the size; an
    // iterator could be invalidated.
    for (size_t i = 0; i < o->components_.size(); ++i) {
        // The nested RefreshActive has by then handled the components for the newer state, and
        // going on would apply the outdated one.
        if (o->activeInHierarchy_ != now) break;  // a hook switched it back
        Component* c = o->components_[i].get();
        if (now)
            EnterComponent(c);
        else
            LeaveComponent(c);
    }
    // Passes the current flag, not "now", because a hook above may have changed it.
    for (size_t i = 0; i < o->children_.size(); ++i)
        RefreshActive(o->children_[i].get(), o->activeInHierarchy_);
}

// --- walking ---------------------------------------------------------------------------------

namespace {

// Parents come before their children, and an object that is not live hides its whole subtree.
void AddLive(Object* o, std::vector<Object*>& out) {
    if (!o->IsLive()) return;
    out.push_back(o);
    for (size_t i = 0; i < o->ChildCount(); ++i) AddLive(o->Child(i), out);
}

}  // namespace

void Engine::State::CollectLive(std::vector<Object*>& out) const {
    out.clear();
    for (const auto& r : active->roots_) AddLive(r.get(), out);
    for (const auto& r : kept->roots_) AddLive(r.get(), out);
}

// Both lists hold raw pointers and are rebuilt only when treeVersion has moved, so a change to the
// tree must move it before the lists are used again.
void Engine::State::EnsureWalk() {
    if (walkVersion == treeVersion) return;
    CollectLive(walk);
    frameWalk.clear();
    for (Object* o : walk)
        for (const auto& c : o->components_)
            if (c->receivesFrames_) frameWalk.push_back(c.get());
    walkVersion = treeVersion;
}

// --- copies ----------------------------------------------------------------------------------

namespace {

uint64_t IdKey(detail::HandleId id) {
    // The index is widened before the shift, since shifting a 32-bit value by 32 is undefined.
    // Index 3 with generation 2 gives 3 * 2^32 + 2 = 12884901890.
    return (static_cast<uint64_t>(id.index) << 32) | id.generation;
}

using IdMap = std::unordered_map<uint64_t, detail::HandleId>;

class Repoint : public RefVisitor {
  public:
    explicit Repoint(const IdMap& map) : map_(map) {}

  protected:
    void Visit(RefBase& ref) override {
        auto it = map_.find(IdKey(ref.id()));
        // An id missing from the map belongs to something outside the copied subtree, and that
        // reference keeps its target.
        if (it != map_.end()) IdOf(ref) = it->second;
    }

  private:
    const IdMap& map_;
};

}  // namespace

// Copies a subtree depth first, recording old id to new id for objects and components alike.
// References are left untouched here, because one may point to a part that is copied later.
struct ObjectCopier {
    IdMap map;
    std::vector<Component*> made;

    std::unique_ptr<Object> Copy(const Object& src, Scene* scene, bool isTemplate) {
        std::unique_ptr<Object> copy(new Object(src.name_));
        copy->tag_ = src.tag_;
        copy->layout = src.layout;
        copy->activeSelf_ = src.activeSelf_;
        copy->scene_ = scene;
        copy->template_ = isTemplate;
        map[IdKey(src.id_)] = copy->id_;
        for (const auto& c : src.components_) {
            if (c->destroyPending_) continue;
            std::unique_ptr<Component> clone = c->Clone();
            clone->object_ = copy.get();
            clone->receivesFrames_ = clone->ReceivesFrames();
            map[IdKey(c->id_)] = clone->id_;
            made.push_back(clone.get());
            copy->components_.push_back(std::move(clone));
        }
        for (const auto& child : src.children_) {
            if (child->destroyPending_) continue;
            auto c = Copy(*child, scene, isTemplate);
            c->parent_ = copy.get();
            copy->children_.push_back(std::move(c));
        }
        return copy;
    }
};

Object* Object::Instantiate(const Object& original, Object* parent) {
    auto& s = detail::S();
    Scene* scene = parent ? parent->scene_ : &s.CurrentTarget();
    bool isTemplate = parent ? parent->template_ : false;
    ObjectCopier copier;
    std::unique_ptr<Object> copy = copier.Copy(original, scene, isTemplate);
    // Only the root of a template copy is forced on; its descendants keep their own activeSelf_.
    if (original.template_) copy->activeSelf_ = true;
    Repoint repoint(copier.map);
    // Needs the complete map. If a root component refers to a child, the child's new id is known
    // only after Copy has returned.
    for (Component* c : copier.made) c->VisitRefs(repoint);
    Object* raw = copy.get();
    // Attaching after the copying also lets an object be instantiated under itself without the
    // copy being copied in turn.
    if (parent) {
        raw->parent_ = parent;
        parent->children_.push_back(std::move(copy));
    } else {
        scene->roots_.push_back(std::move(copy));
    }
    s.Touch();
    // Comes last, so OnCreate and OnEnable see a copy that is linked into the tree and refers to
    // its own parts.
    s.RefreshActive(raw, s.ParentActive(raw));
    return raw;
}

}  // namespace eng
