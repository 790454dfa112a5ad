// Hit-testing and pointer events: presses, releases, clicks and drags reach widgets and
// components, and typed text reaches the focused editable text.
#include "platform/engine_state.h"
#include "platform/widgets.h"

namespace eng {
namespace {

// An object can be hit when at least one Graphic on it is active, enabled and marked as a raycast
// target; one without a Graphic lets the pointer through to what lies behind.
bool TakesInput(const Object* o) {
    for (size_t i = 0; i < o->ComponentCount(); ++i) {
        auto* g = dynamic_cast<const Graphic*>(o->ComponentAt(i));
        if (g && g->raycastTarget && g->IsActiveAndEnabled()) return true;
    }
    return false;
}

// The nearest component, from `o` up, that takes this kind of pointer event.
Component* Handler(Object* o, unsigned kind) {
    // `kind` is a bit mask tested against PointerEvents(). The search climbs parents only, so a
    // hit on a button's label finds the button, but objects drawn behind the hit are not
    // considered.
    for (; o; o = o->parent()) {
        for (size_t i = 0; i < o->ComponentCount(); ++i) {
            Component* c = o->ComponentAt(i);
            if ((c->PointerEvents() & kind) && c->IsActiveAndEnabled()) return c;
        }
    }
    return nullptr;
}

PointerState* FindPointer(Engine::State& s, int id) {
    for (auto& p : s.pointers)
        if (p.id == id) return &p;
    return nullptr;
}

PointerEvent MakeEvent(const PointerState& p, Vec2 pos, Vec2 delta) {
    PointerEvent e;
    e.pointerId = p.id;
    e.position = pos;
    e.pressPosition = p.pressPos;
    e.delta = delta;
    // Null when the object pressed has gone since, or when the press hit nothing.
    e.target = p.target.Get();
    return e;
}

void Press(Engine::State& s, int id, Vec2 pos) {
    // An id has at most one record, so FindPointer cannot return one left from an earlier press.
    s.pointers.erase(std::remove_if(s.pointers.begin(), s.pointers.end(),
                                    [id](const PointerState& p) { return p.id == id; }),
                     s.pointers.end());
    PointerState p;
    p.id = id;
    p.pressPos = p.lastPos = pos;
    Object* hit = Input::RaycastTarget(pos);
    p.target = hit;
    if (hit) {
        // The three handlers are looked up separately and may sit on different objects: for a
        // button inside a scrolling list, down and click can be the button's while drag is the
        // list's.
        p.down = Handler(hit, Component::kPointerDown);
        p.click = Handler(hit, Component::kPointerClick);
        p.drag = Handler(hit, Component::kDrag);
        p.eligibleForClick = true;
    }
    // A press anywhere but on the focused field ends its edit.
    if (EditableText* f = s.focused.Get(); f && p.click.Get() != f) f->Unfocus();
    // Stored before OnPointerDown runs, so the pointer is already known if that handler looks at
    // the pointers.
    s.pointers.push_back(p);
    PointerState& stored = s.pointers.back();
    if (Component* d = stored.down.Get()) d->OnPointerDown(MakeEvent(stored, pos, {}));
}

void Move(Engine::State& s, int id, Vec2 pos) {
    PointerState* p = FindPointer(s, id);
    if (!p || pos == p->lastPos) return;
    Vec2 delta = pos - p->lastPos;
    p->lastPos = pos;
    if (!p->dragging && p->drag) {
        Vec2 moved = pos - p->pressPos;
        // Squared lengths avoid a square root, and the distance counts from the press, not from
        // the last move. If the threshold were 10, a move of (6, 8) would give 100, not above 100,
        // and start nothing; (6, 9) gives 117 and starts the drag.
        if (moved.x * moved.x + moved.y * moved.y > kDragThreshold * kDragThreshold) {
            p->dragging = true;
            PointerEvent e = MakeEvent(*p, pos, delta);
            // When one component takes both the click and the drag, it stays pressed and can still
            // get its click on release.
            if (p->drag.Get() != p->click.Get()) {
                // The drag takes the pointer over from the widget pressed under it.
                p->eligibleForClick = false;
                if (Component* d = p->down.Get()) d->OnPointerUp(e);
                p->down.Reset();
            }
            if (Component* d = p->drag.Get()) d->OnBeginDrag(e);
            // OnBeginDrag may change the list of pointers, so the old address is not used again.
            // If the pointer is still there, OnDrag follows in this same call with the same delta.
            p = FindPointer(s, id);
            if (!p) return;
        }
    }
    if (p->dragging)
        if (Component* d = p->drag.Get()) d->OnDrag(MakeEvent(*p, pos, delta));
}

void Release(Engine::State& s, int id, Vec2 pos) {
    // The release position counts as a last move, so a pointer that jumps far in its final frame
    // can still start a drag and lose its click.
    Move(s, id, pos);
    PointerState* found = FindPointer(s, id);
    if (!found) return;
    // The handlers below work from a copy, with the record already erased, so they may start new
    // presses without disturbing this one.
    PointerState p = *found;
    s.pointers.erase(std::remove_if(s.pointers.begin(), s.pointers.end(),
                                    [id](const PointerState& q) { return q.id == id; }),
                     s.pointers.end());
    PointerEvent e = MakeEvent(p, pos, {});
    if (Component* d = p.down.Get()) d->OnPointerUp(e);
    if (p.eligibleForClick && p.click) {
        Object* now = Input::RaycastTarget(pos);
        // A click needs the release to lead to the same click handler as the press, not to the
        // same object: sliding from a button's label to its background still clicks, sliding off
        // the button does not.
        if (now && Handler(now, Component::kPointerClick) == p.click.Get())
            if (Component* c = p.click.Get()) c->OnPointerClick(e);
    }
    if (p.dragging)
        if (Component* d = p.drag.Get()) d->OnEndDrag(e);
}

}  // namespace

void Engine::State::DispatchPointers() {
    // Copies: handlers may feed input or change the touches while we go.
    if (!input.touches.empty()) {
        std::vector<eng::Touch> touches;
        for (const auto& t : input.touches) touches.push_back(t.touch);
        for (const eng::Touch& t : touches) {
            switch (t.phase) {
                case TouchPhase::Began:
                    Press(*this, t.fingerId, t.position);
                    break;
                case TouchPhase::Moved:
                    Move(*this, t.fingerId, t.position);
                    break;
                case TouchPhase::Ended:
                case TouchPhase::Canceled:
                    Release(*this, t.fingerId, t.position);
                    break;
                case TouchPhase::Stationary:
                    break;
            }
        }
    }
    if (input.mouseDown) Press(*this, kMousePointer, input.mousePos);
    // Skipped in the frame of the press, as Press has already recorded this position. A press and
    // release in one frame still run in that order and can make a click.
    if (input.mouseHeld && !input.mouseDown) Move(*this, kMousePointer, input.mousePos);
    if (input.mouseUp) Release(*this, kMousePointer, input.mousePos);

    for (const auto& edit : input.edits) {
        // Focus is read again for each edit, since an earlier one may have ended it; once no field
        // is focused, the rest of the frame's edits are dropped.
        EditableText* f = focused.Get();
        if (!f) break;
        if (edit.kind == InputState::Kind::Text)
            f->Type(edit.text);
        else if (edit.key == Key::Backspace)
            f->Backspace();
        else if (edit.key == Key::Enter)
            f->Unfocus();
    }
}

std::vector<Object*> Input::RaycastAll(Vec2 position) {
    std::vector<Engine::DrawItem> items;
    Engine::Current().CollectDrawList(items);
    std::vector<Object*> hits;
    // Walks the draw list backwards, so the topmost object comes first. The clip test keeps the
    // part of an object hidden by a mask above it from being hit.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!it->screen.rect.Contains(position) || !it->clip.Contains(position)) continue;
        if (TakesInput(it->object)) hits.push_back(it->object);
    }
    return hits;
}

Object* Input::RaycastTarget(Vec2 position) {
    std::vector<Object*> hits = RaycastAll(position);
    // Only the topmost hit counts: a graphic that takes input covers what is behind it even if
    // nothing on it or its parents handles the event.
    return hits.empty() ? nullptr : hits.front();
}

Component* Input::FocusedField() {
    return detail::S().focused.Get();
}

}  // namespace eng
