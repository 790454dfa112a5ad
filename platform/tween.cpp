// Tweens of position and scale.
#include "platform/tween.h"

#include <algorithm>

#include "platform/engine_state.h"

namespace eng {

// Keeps a list of tweens in the engine state and moves their objects a step at a time. The static
// Tween functions append a record through TweenFactory, and RunTweens adds the frame time, eases
// the elapsed share and writes the result to the object. A Tween handle holds only an id, looked
// up again on each call, so calls on a finished tween do nothing. Evaluate clamps t to 0..1 before
// easing: with OutQuad, 0.5 gives 0.5 * 1.5 = 0.75.
float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::OutQuad:
            return t * (2.0f - t);
    }
    return t;
}

namespace {

// The pointer goes into the tweens vector, so use it at once: a new tween may move the storage. A
// dead tween counts as missing even before RunTweens erases it.
TweenData* FindTween(uint64_t id) {
    Engine* e = Engine::CurrentOrNull();
    if (!e || id == 0) return nullptr;
    for (auto& t : e->state().tweens)
        if (t.id == id && !t.dead) return &t;
    return nullptr;
}

Vec2 Current(const Object& o, TweenData::Kind kind) {
    switch (kind) {
        case TweenData::Kind::WorldX:
        case TweenData::Kind::WorldY:
        case TweenData::Kind::World:
            return o.WorldPosition();
        case TweenData::Kind::Anchored:
        case TweenData::Kind::AnchoredX:
        case TweenData::Kind::AnchoredY:
            return o.layout.anchoredPosition;
        case TweenData::Kind::Scale:
            return o.layout.scale;
    }
    return {};
}

void Apply(Object& o, TweenData::Kind kind, Vec2 v) {
    switch (kind) {
        case TweenData::Kind::WorldX:
            o.SetWorldX(v.x);
            break;
        case TweenData::Kind::WorldY:
            o.SetWorldY(v.y);
            break;
        case TweenData::Kind::World:
            o.SetWorldPosition(v);
            break;
        case TweenData::Kind::Anchored:
            o.layout.anchoredPosition = v;
            break;
        case TweenData::Kind::AnchoredX:
            o.layout.anchoredPosition.x = v.x;
            break;
        case TweenData::Kind::AnchoredY:
            o.layout.anchoredPosition.y = v.y;
            break;
        case TweenData::Kind::Scale:
            o.layout.scale = v;
            break;
    }
}

}  // namespace

// Tween's id constructor is private and its friend is eng::TweenFactory, so this struct must stay
// outside the unnamed namespace.
struct TweenFactory {
    static Tween Make(Object& o, TweenData::Kind kind, Vec2 to, float seconds) {
        auto& s = detail::S();
        TweenData t;
        t.id = ++s.nextTweenId;
        t.target = o.ref();
        t.kind = kind;
        t.from = Current(o, kind);
        t.to = to;
        // One-axis tweens leave the other axis to whoever else moves it.
        if (kind == TweenData::Kind::WorldX || kind == TweenData::Kind::AnchoredX)
            t.to.y = t.from.y;
        // MoveY passes {0, y}; replacing that 0 with the start x makes the x difference zero, so
        // no step computes a drift towards 0.
        if (kind == TweenData::Kind::WorldY || kind == TweenData::Kind::AnchoredY)
            t.to.x = t.from.x;
        // A negative time becomes 0, which finishes in the first step that runs it.
        t.duration = std::max(0.0f, seconds);
        // Made during a frame: first moves in the next one. Made between frames: in the next one.
        t.madeInFrame = s.inFrame ? s.frame : -1;
        s.tweens.push_back(std::move(t));
        return Tween(s.nextTweenId);
    }
};

namespace {
Tween Make(Object& o, TweenData::Kind kind, Vec2 to, float seconds) {
    return TweenFactory::Make(o, kind, to, seconds);
}
}  // namespace

Tween Tween::MoveX(Object& o, float x, float seconds) {
    return Make(o, TweenData::Kind::WorldX, {x, 0}, seconds);
}
Tween Tween::MoveY(Object& o, float y, float seconds) {
    return Make(o, TweenData::Kind::WorldY, {0, y}, seconds);
}
Tween Tween::Move(Object& o, Vec2 world, float seconds) {
    return Make(o, TweenData::Kind::World, world, seconds);
}
Tween Tween::MoveAnchored(Object& o, Vec2 anchored, float seconds) {
    return Make(o, TweenData::Kind::Anchored, anchored, seconds);
}
Tween Tween::MoveAnchoredX(Object& o, float x, float seconds) {
    return Make(o, TweenData::Kind::AnchoredX, {x, 0}, seconds);
}
Tween Tween::MoveAnchoredY(Object& o, float y, float seconds) {
    return Make(o, TweenData::Kind::AnchoredY, {0, y}, seconds);
}
Tween Tween::Scale(Object& o, Vec2 scale, float seconds) {
    return Make(o, TweenData::Kind::Scale, scale, seconds);
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    if (TweenData* t = FindTween(id_)) t->onComplete = std::move(fn);
    return *this;
}

// Easing applies to the whole elapsed time, so a change midway makes the object jump: at half time
// OutQuad stands at 0.75 of the path, Linear at 0.5.
Tween& Tween::SetEase(Ease ease) {
    if (TweenData* t = FindTween(id_)) t->ease = ease;
    return *this;
}

// Only marks the record, so a completion may kill tweens while RunTweens is looping without
// shifting its indices.
void Tween::Kill() {
    if (TweenData* t = FindTween(id_)) t->dead = true;
}

bool Tween::IsActive() const {
    return FindTween(id_) != nullptr;
}

void Tween::KillAll(Object& o) {
    for (auto& t : detail::S().tweens)
        if (t.target == &o) t.dead = true;
}

int Tween::ActiveCount() {
    int n = 0;
    for (auto& t : detail::S().tweens) n += t.dead ? 0 : 1;
    return n;
}

void Engine::State::RunTweens() {
    if (tweens.empty()) return;
    // The count is fixed before the loop, so tweens appended by completions wait for a later step.
    // Indexing stays valid when the vector reallocates; an iterator would not.
    const size_t n = tweens.size();
    for (size_t i = 0; i < n; ++i) {
        TweenData& t = tweens[i];
        if (t.dead || t.madeInFrame == frame) continue;
        Object* o = t.target.Get();
        if (!o) {
            t.dead = true;
            continue;
        }
        t.elapsed += dt;
        // The tolerance absorbs rounding in the summed frame times, which could otherwise cost an
        // extra frame. A zero duration is done here at once, so the division below never sees it.
        bool done = t.elapsed + 1e-6 >= t.duration;
        float k = done ? 1.0f : Evaluate(t.ease, static_cast<float>(t.elapsed / t.duration));
        Apply(*o, t.kind, t.from + (t.to - t.from) * k);
        if (done) {
            // Marked before the completion runs, so IsActive is already false inside it.
            t.dead = true;
            // The completion may make tweens, which can move this vector: take it out first.
            std::function<void()> complete = std::move(t.onComplete);
            if (complete) complete();
        }
    }
    std::erase_if(tweens, [](const TweenData& t) { return t.dead; });
}

}  // namespace eng
