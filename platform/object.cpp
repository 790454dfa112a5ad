// Making, finding and placing screen objects.
#include "platform/object.h"

#include <cmath>

#include "platform/engine_state.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace eng {

Object::Object(std::string name) : name_(std::move(name)) {
    id_ = detail::HandleTable::Acquire(this, false);
}

Object::~Object() {
    // Children and components go first, while this object's Ref still reads as alive for them.
    children_.clear();
    components_.clear();
    detail::HandleTable::Release(id_);
}

Object* Object::Create(std::string name, Object* parent) {
    auto& s = detail::S();
    std::unique_ptr<Object> owned(new Object(std::move(name)));
    Object* o = owned.get();
    if (parent) {
        o->parent_ = parent;
        o->scene_ = parent->scene_;
        // A child made under part of a template is itself part of that template, so it does not
        // count as live.
        o->template_ = parent->template_;
        parent->children_.push_back(std::move(owned));
    } else {
        Scene& scene = s.CurrentTarget();
        o->scene_ = &scene;
        scene.roots_.push_back(std::move(owned));
    }
    s.Touch();
    // activeInHierarchy_ starts false and is worked out here, after parent_ and scene_ are set,
    // because the object is the only thing these calls are given to find its surroundings.
    s.RefreshActive(o, s.ParentActive(o));
    return o;
}

// Ownership goes to the scene's templates_ list instead of its roots. There is no RefreshActive
// here, so the new object stays inactive in the hierarchy although its own active flag is true.
Object* Object::CreateTemplate(std::string name) {
    auto& s = detail::S();
    Scene& scene = s.CurrentTarget();
    std::unique_ptr<Object> owned(new Object(std::move(name)));
    Object* o = owned.get();
    o->scene_ = &scene;
    o->template_ = true;
    scene.templates_.push_back(std::move(owned));
    return o;
}

bool Object::IsTemplate() const {
    return template_;
}

bool Object::IsLive() const {
    return activeInHierarchy_ && !destroyPending_ && !template_;
}

bool Object::IsKeptAcrossScenes() const {
    return scene_ && scene_ == detail::S().kept.get();
}

std::string Object::Path() const {
    std::string path = name_;
    // Built from the leaf upwards by prepending: "Shop", then "MainMenu/Shop", then
    // "Canvas/MainMenu/Shop".
    for (const Object* p = parent_; p; p = p->parent_) path = p->name_ + "/" + path;
    return path;
}

// --- finding ---------------------------------------------------------------------------------

namespace detail {
void LiveObjects(std::vector<Object*>& out) {
    S().CollectLive(out);
}
}  // namespace detail

namespace {

// The names of a path. Animations look their targets up by path in every frame, so the list is
// kept from one call to the next and allocates nothing once it has grown; no lookup calls
// another while it uses the list.
const std::vector<std::string_view>& SplitPath(std::string_view path) {
    // The parts are views into the caller's text, which must outlive their use, and the next call
    // on the same thread overwrites them.
    thread_local std::vector<std::string_view> parts;
    parts.clear();
    size_t start = 0;
    // Empty names are dropped, so leading, doubled and trailing slashes do not matter: "/A//B"
    // gives "A" and "B". A missing last slash is treated as one at the end of the text, which
    // moves start past the size and ends the loop.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        if (slash > start) parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

// Objects waiting to be destroyed are passed over, so a replacement with the same name can be
// found in the same frame.
Object* ChildNamed(const std::vector<std::unique_ptr<Object>>& list, std::string_view name) {
    for (const auto& c : list)
        if (c->name() == name && !c->IsDestroying()) return c.get();
    return nullptr;
}

// Follows `parts` from `from` (nullptr: the scene root above the roots of `scene`).
Object* Follow(const Object* from, const Scene* scene, const std::vector<std::string_view>& parts,
               size_t first) {
    const Object* at = from;
    // Holds exactly when `at` is null: the walk then stands above the roots, where names are
    // looked up in scenes instead of among children.
    bool atSceneRoot = from == nullptr;
    for (size_t i = first; i < parts.size(); ++i) {
        std::string_view part = parts[i];
        if (part == ".") continue;
        if (part == "..") {
            if (atSceneRoot) return nullptr;
            at = at->parent();
            atSceneRoot = at == nullptr;
            continue;
        }
        Object* next = nullptr;
        if (atSceneRoot) {
            auto& st = detail::S();
            // The given scene comes first, then the active one, then the kept set. A scene that
            // appears twice is only searched again after it has failed to match.
            const Scene* order[] = {scene, st.active.get(), st.kept.get()};
            for (const Scene* sc : order)
                if (sc && !next) next = sc->FindRoot(part);
        } else {
            for (size_t c = 0; c < at->ChildCount() && !next; ++c)
                if (at->Child(c)->name() == part && !at->Child(c)->IsDestroying())
                    next = at->Child(c);
        }
        // The first sibling with a matching name is final. If two siblings are called "A" and only
        // the second has a child "B", following "A/B" through their parent fails here.
        if (!next) return nullptr;
        at = next;
        atSceneRoot = false;
    }
    // A path can end above the roots, as ".." does from a root object, and there is no object to
    // return for that place.
    return atSceneRoot ? nullptr : const_cast<Object*>(at);
}

}  // namespace

// Active flags are not checked, so hidden children are found. An empty path has no parts to follow
// and gives this object itself, while "/" alone gives nullptr.
Object* Object::FindChild(std::string_view path) const {
    const auto& parts = SplitPath(path);
    if (!path.empty() && path[0] == '/') return Follow(nullptr, scene_, parts, 0);
    return Follow(this, scene_, parts, 0);
}

Object* Object::Find(std::string_view nameOrPath) {
    auto& s = detail::S();
    if (nameOrPath.find('/') == std::string_view::npos) {
        std::vector<Object*> live;
        s.CollectLive(live);
        for (Object* o : live)
            if (o->name_ == nameOrPath) return o;
        return nullptr;
    }
    const auto& parts = SplitPath(nameOrPath);
    // A text made only of slashes has no names; without this test parts[0] below would read past
    // the end of an empty list.
    if (parts.empty()) return nullptr;
    if (nameOrPath[0] == '/') {
        Object* o = Follow(nullptr, s.active.get(), parts, 0);
        // Follow ignores active flags, so the object it ends on is tested here.
        return o && o->IsLive() ? o : nullptr;
    }
    // A relative path starts at any live object with the first name, in drawing order.
    std::vector<Object*> live;
    s.CollectLive(live);
    for (Object* o : live) {
        if (o->name_ != parts[0]) continue;
        // Following starts at part 1 because `o` already matched part 0. With two live objects
        // named "A", a first one that lacks "B" is passed over and the second is tried for "A/B".
        Object* found = Follow(o, o->scene_, parts, 1);
        if (found && found->IsLive()) return found;
    }
    return nullptr;
}

Object* Object::FindWithTag(std::string_view tag) {
    std::vector<Object*> live;
    detail::S().CollectLive(live);
    for (Object* o : live)
        if (o->tag_ == tag) return o;
    return nullptr;
}

std::vector<Object*> Object::FindAllWithTag(std::string_view tag) {
    std::vector<Object*> live;
    detail::S().CollectLive(live);
    std::erase_if(live, [&](Object* o) { return o->tag_ != tag; });
    return live;
}

Object* Scene::FindRoot(std::string_view name) const {
    return ChildNamed(roots_, name);
}

// --- hierarchy -------------------------------------------------------------------------------

int Object::SiblingIndex() const {
    // One of three lists owns the object: its parent's children, the scene's templates, or the
    // scene's roots. SetSiblingIndex and SetParent choose by the same test, and the three must
    // stay in agreement.
    const auto& list =
        parent_ ? parent_->children_ : (template_ ? scene_->templates_ : scene_->roots_);
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void Object::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : (template_ ? scene_->templates_ : scene_->roots_);
    int from = SiblingIndex();
    if (from < 0) return;
    int last = static_cast<int>(list.size()) - 1;
    int to = index < 0 ? 0 : (index > last ? last : index);
    if (to == from) return;
    // The object is held here while its emptied slot is erased. `to` is the final index, counted
    // after the removal: moving A to 2 in A B C D leaves B C D, then gives B C A D.
    auto owned = std::move(list[static_cast<size_t>(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(owned));
    detail::S().Touch();
}

void Object::SetAsLastSibling() {
    // An index beyond any real list, which SetSiblingIndex clamps to the last place.
    SetSiblingIndex(1 << 30);
}

void Object::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

bool Object::IsDescendantOf(const Object* ancestor) const {
    for (const Object* p = parent_; p; p = p->parent_)
        if (p == ancestor) return true;
    return false;
}

void Object::SetParent(Object* parent, bool keepScreenPosition) {
    // Naming the current parent changes nothing, not even the order among siblings.
    if (parent == parent_) return;
    // Without this test the object would end up owning itself through children_, and loops that
    // climb parent_ would not end.
    if (parent == this || (parent && parent->IsDescendantOf(this))) {
        Log::Error("SetParent refused: " + Path() + " cannot go under itself");
        return;
    }
    ScreenTransform before;
    // Measured before parent_ changes, because Screen() works from the current chain of parents.
    if (keepScreenPosition) before = Screen();
    // The owning list depends on the old parent_ and template_, so it is chosen before either is
    // overwritten.
    auto& list = parent_ ? parent_->children_ : (template_ ? scene_->templates_ : scene_->roots_);
    int from = SiblingIndex();
    auto owned = std::move(list[static_cast<size_t>(from)]);
    list.erase(list.begin() + from);
    Scene* scene = parent ? parent->scene_ : scene_;
    // Taking an object out from under a template's parent to the top level makes it an ordinary
    // root of the same scene.
    bool isTemplate = parent ? parent->template_ : false;
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(std::move(owned));
    } else {
        scene->roots_.push_back(std::move(owned));
    }
    if (scene != scene_ || isTemplate != template_) {
        // scene_ and template_ are stored in each object, so a change has to reach the whole
        // subtree.
        auto mark = [&](auto& self, Object* o) -> void {
            o->scene_ = scene;
            o->template_ = isTemplate;
            for (auto& c : o->children_) self(self, c.get());
        };
        mark(mark, this);
    }
    if (keepScreenPosition) {
        Vec2 ps = parent ? parent->Screen().scale : Vec2{1, 1};
        // The object's screen scale is its own scale times its parent's. If it was 2 and the new
        // parent's is 0.5, the own scale becomes 4. With a zero parent scale no value can restore
        // it, so the old one stays.
        if (ps.x != 0 && ps.y != 0) layout.scale = {before.scale.x / ps.x, before.scale.y / ps.y};
        SetWorldPosition(before.origin);
    }
    auto& s = detail::S();
    s.Touch();
    s.RefreshActive(this, s.ParentActive(this));
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Set before RefreshActive, which works out the effective state; under an inactive parent the
    // object can have this flag on and still be inactive in the hierarchy.
    activeSelf_ = active;
    auto& s = detail::S();
    s.Touch();
    s.RefreshActive(this, s.ParentActive(this));
}

// --- layout ----------------------------------------------------------------------------------

namespace {

// The defaults describe the canvas itself, which serves as the parent of objects that have none.
struct Placed {
    Vec2 origin;
    Vec2 scale{1, 1};
    Vec2 size{kCanvasWidth, kCanvasHeight};
    Vec2 pivot{0, 0};  // the canvas's origin is its bottom-left corner
};

// The anchor reference (where anchoredPosition is measured from) and the size of `l` inside a
// parent placed as `p`, in the parent's local space.
void AnchorFrame(const Layout& l, const Placed& p, Vec2& reference, Vec2& size) {
    // Local space has its zero at the parent's pivot, so a parent of 200 by 100 with a centred
    // pivot has its lower corner at (-100, -50).
    Vec2 parentMin = (p.size * p.pivot) * -1.0f;
    Vec2 aMin = parentMin + p.size * l.anchorMin;
    Vec2 aMax = parentMin + p.size * l.anchorMax;
    Vec2 span = aMax - aMin;
    // For a parent 200 wide with a centred pivot, anchors at 0 and 1 and a size of -20 give a
    // width of 180. With the object's pivot at 0.5, the reference is -100 + 200 * 0.5 = 0.
    size = span + l.size;
    reference = aMin + span * l.pivot;
}

Placed Place(const Object* o) {
    // Recurses up to the root and works back down. Nothing is cached, so the cost grows with depth
    // and a layout change shows at the next call.
    Placed parent = o->parent() ? Place(o->parent()) : Placed{};
    Vec2 reference, size;
    AnchorFrame(o->layout, parent, reference, size);
    Placed me;
    // The offset is stretched by the parent's scale, not the object's own: parent origin 100,
    // scale 2, reference 0 and anchored position 30 give 160.
    me.origin = parent.origin + parent.scale * (reference + o->layout.anchoredPosition);
    me.scale = parent.scale * o->layout.scale;
    me.size = size;
    me.pivot = o->layout.pivot;
    return me;
}

Placed PlaceParent(const Object* o) {
    return o->parent() ? Place(o->parent()) : Placed{};
}

}  // namespace

ScreenTransform Object::Screen() const {
    Placed p = Place(this);
    Vec2 lo = p.size * p.pivot * -1.0f;
    Vec2 hi = p.size * (Vec2{1, 1} - p.pivot);
    Vec2 a = p.origin + p.scale * lo, b = p.origin + p.scale * hi;
    ScreenTransform t;
    t.origin = p.origin;
    t.scale = p.scale;
    // A negative scale swaps the corners, so the smaller and larger coordinates are sorted out
    // again on each axis.
    t.rect = {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    return t;
}

Vec2 Object::RectSize() const {
    Vec2 reference, size;
    AnchorFrame(layout, PlaceParent(this), reference, size);
    return size;
}

Vec2 Object::WorldPosition() const {
    return Place(this).origin;
}

void Object::SetWorldPosition(Vec2 p) {
    Placed parent = PlaceParent(this);
    // With a zero scale, every anchored position lands on the same spot and the division below has
    // no answer, so the layout is left alone.
    if (parent.scale.x == 0 || parent.scale.y == 0) return;
    Vec2 reference, size;
    AnchorFrame(layout, parent, reference, size);
    Vec2 local = p - parent.origin;
    // The inverse of the origin step in Place: for a target of 160, parent origin 100, scale 2 and
    // reference 0, the local distance 60 gives an anchored position of 30.
    layout.anchoredPosition = {local.x / parent.scale.x - reference.x,
                               local.y / parent.scale.y - reference.y};
}

void Object::SetWorldX(float x) {
    SetWorldPosition({x, WorldPosition().y});
}

void Object::SetWorldY(float y) {
    SetWorldPosition({WorldPosition().x, y});
}

// --- components ------------------------------------------------------------------------------

Component* Object::AttachComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->object_ = this;
    // Asked here and not in Component's constructor, where a virtual call would not yet reach the
    // derived class.
    raw->receivesFrames_ = raw->ReceivesFrames();
    components_.push_back(std::move(c));
    auto& s = detail::S();
    s.Touch();  // the frame walk's list of components
    // On an inactive object the component is only stored, and enters once the object becomes
    // active.
    if (activeInHierarchy_) s.EnterComponent(raw);
    return raw;
}

// --- destroying and keeping ------------------------------------------------------------------

void Object::Destroy(Object* object) {
    if (!object || object->destroyPending_) return;
    auto mark = [](auto& self, Object* o) -> void {
        // The whole subtree is marked at once, so IsLive and the name searches reject it for the
        // rest of the frame, while the memory stays valid until the queue is handled.
        o->destroyPending_ = true;
        for (auto& c : o->components_) c->destroyPending_ = true;
        for (auto& child : o->children_) self(self, child.get());
    };
    mark(mark, object);
    auto& s = detail::S();
    // Only the top object is queued, since it owns the rest. A child destroyed earlier in the
    // frame may have its own entry; being a Ref, that entry reads empty if the parent's removal
    // has already freed the child.
    s.destroyObjects.push_back(object->ref());
    s.Touch();
}

void Object::Destroy(Component* component) {
    if (!component || component->destroyPending_) return;
    component->destroyPending_ = true;
    detail::S().destroyComponents.push_back(Ref<Component>(component));
}

void Object::KeepAcrossScenes(Object* object) {
    if (!object || object->template_) return;
    Object* root = object;
    while (root->parent_) root = root->parent_;
    auto& s = detail::S();
    Scene* kept = s.kept.get();
    if (root->scene_ == kept) return;
    auto& list = root->scene_->roots_;
    int from = root->SiblingIndex();
    // Leaves everything untouched if the root is not in its scene's list, before the index is
    // used.
    if (from < 0) return;
    auto owned = std::move(list[static_cast<size_t>(from)]);
    list.erase(list.begin() + from);
    kept->roots_.push_back(std::move(owned));
    // IsKeptAcrossScenes compares scene_ on the object asked, so descendants need the new scene
    // too. template_ needs no update because templates were turned away above.
    auto mark = [&](auto& self, Object* o) -> void {
        o->scene_ = kept;
        for (auto& c : o->children_) self(self, c.get());
    };
    mark(mark, root);
    s.Touch();
    s.RefreshActive(root, s.ParentActive(root));
}

}  // namespace eng
