// Animation graphs, clips and the controller that plays them.
#include "platform/animation.h"

#include <algorithm>
#include <cmath>

#include "platform/engine_state.h"
#include "platform/log.h"
#include "platform/widgets.h"

namespace eng {

// --- clips -----------------------------------------------------------------------------------

AnimationClip& AnimationClip::Track(std::string path, AnimProperty property,
                                    std::vector<Keyframe> keys) {
    // Sample searches the keys in ascending time, and Length takes the last one as the track's
    // end.
    std::sort(keys.begin(), keys.end(),
              [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    tracks.push_back({std::move(path), property, std::move(keys), {}});
    return *this;
}

AnimationClip& AnimationClip::Sprites(std::string path,
                                      std::vector<std::pair<float, Sprite>> keys) {
    std::sort(keys.begin(), keys.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    tracks.push_back({std::move(path), AnimProperty::Sprite, {}, std::move(keys)});
    return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, std::string eventName) {
    events.push_back({time, std::move(eventName)});
    // Stable, so events at the same time are raised in the order they were added.
    std::stable_sort(events.begin(), events.end(),
                     [](const AnimEventKey& a, const AnimEventKey& b) { return a.time < b.time; });
    return *this;
}

float AnimationClip::Length() const {
    if (length > 0) return length;
    float l = 0;
    for (const auto& t : tracks) {
        if (!t.keys.empty()) l = std::max(l, t.keys.back().time);
        if (!t.sprites.empty()) l = std::max(l, t.sprites.back().first);
    }
    for (const auto& e : events) l = std::max(l, e.time);
    return l;
}

// --- graphs ----------------------------------------------------------------------------------

AnimTransition& AnimTransition::When(std::string parameter, CondOp op, int value) {
    conditions.push_back({std::move(parameter), op, value});
    return *this;
}

AnimTransition& AnimTransition::AfterExitTime(float normalized) {
    exitTime = normalized;
    return *this;
}

// Parameters of all types are kept as int, with 0 and 1 for false and true, so conditions compare
// them in one way.
AnimationGraph& AnimationGraph::Bool(std::string name, bool defaultValue) {
    parameters_.push_back({std::move(name), ParamType::Bool, defaultValue ? 1 : 0});
    return *this;
}

AnimationGraph& AnimationGraph::Int(std::string name, int defaultValue) {
    parameters_.push_back({std::move(name), ParamType::Int, defaultValue});
    return *this;
}

AnimationGraph& AnimationGraph::Trigger(std::string name) {
    parameters_.push_back({std::move(name), ParamType::Trigger, 0});
    return *this;
}

int AnimationGraph::AddState(std::string name, AnimationClip clip) {
    states_.push_back({std::move(name), std::make_shared<const AnimationClip>(std::move(clip))});
    return static_cast<int>(states_.size()) - 1;
}

// With no clip the state has length 0: an exit time on its transitions does not hold them back,
// and its time stays at 0.
int AnimationGraph::AddState(std::string name) {
    states_.push_back({std::move(name), nullptr});
    return static_cast<int>(states_.size()) - 1;
}

int AnimationGraph::StateIndex(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

// Names are resolved at once, so both states must have been added before. Transitions are tried in
// the order they were added. The returned reference points into transitions_ and may dangle after
// the next one is added, so chain When and AfterExitTime directly.
AnimTransition& AnimationGraph::AddTransition(std::string_view from, std::string_view to) {
    AnimTransition t;
    t.from = StateIndex(from);
    t.to = StateIndex(to);
    if (t.from < 0 || t.to < 0) {
        Log::Error("Animation transition between unknown states: " + std::string(from) + " -> " +
                   std::string(to));
        // A failed lookup gives -1, which is also kAnyState; left as it is, an unknown source
        // would match every state. The entry stays in the list so that the caller still has a
        // transition to chain on.
        t.from = t.to = -2;  // never taken
    }
    transitions_.push_back(std::move(t));
    return transitions_.back();
}

AnimTransition& AnimationGraph::AddTransitionFromAny(std::string_view to) {
    AnimTransition t;
    t.from = kAnyState;
    t.to = StateIndex(to);
    if (t.to < 0) {
        Log::Error("Animation transition to an unknown state: " + std::string(to));
        t.from = t.to = -2;
    }
    transitions_.push_back(std::move(t));
    return transitions_.back();
}

// --- controller ------------------------------------------------------------------------------

namespace {

int FindParameter(const AnimationGraph& graph, std::string_view name) {
    const auto& ps = graph.parameters();
    for (size_t i = 0; i < ps.size(); ++i)
        if (ps[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace

void AnimationController::SetGraph(std::shared_ptr<const AnimationGraph> graph) {
    graph_ = std::move(graph);
    values_.clear();
    conditionParams_.clear();
    stateLengths_.clear();
    if (graph_) {
        for (const auto& p : graph_->parameters()) values_.push_back(p.defaultValue);
        // Laid out flat in transition order, the way Advance walks it: transitions with 2, 0 and 1
        // conditions use slots 0 and 1, none, and slot 2.
        for (const AnimTransition& t : graph_->transitions())
            for (const Condition& c : t.conditions)
                conditionParams_.push_back(FindParameter(*graph_, c.parameter));
        for (const auto& st : graph_->states())
            stateLengths_.push_back(st.clip ? st.clip->Length() : 0.0f);
    }
    // No state yet; the next Advance enters state 0 unless Play or OnEnable has entered one
    // before.
    state_ = -1;
    entered_ = false;
}

int AnimationController::ParamIndex(std::string_view name) const {
    if (graph_)
        if (int i = FindParameter(*graph_, name); i >= 0) return i;
    if (std::find(reportedUnknown_.begin(), reportedUnknown_.end(), name) ==
        reportedUnknown_.end()) {
        // The list of reported names changes even in const getters, so that asking for an unknown
        // name every frame logs it once. SetGraph does not clear it.
        const_cast<AnimationController*>(this)->reportedUnknown_.emplace_back(name);
        Log::Error("Animation parameter not found: " + std::string(name));
    }
    return -1;
}

void AnimationController::SetBool(std::string_view name, bool value) {
    if (int i = ParamIndex(name); i >= 0) values_[static_cast<size_t>(i)] = value ? 1 : 0;
}

void AnimationController::SetInt(std::string_view name, int value) {
    if (int i = ParamIndex(name); i >= 0) values_[static_cast<size_t>(i)] = value;
}

// A trigger stays set until a transition that tests it is taken or ResetTrigger clears it, so it
// can be set before the state that waits for it is reached.
void AnimationController::SetTrigger(std::string_view name) {
    SetBool(name, true);
}

void AnimationController::ResetTrigger(std::string_view name) {
    SetBool(name, false);
}

bool AnimationController::GetBool(std::string_view name) const {
    int i = ParamIndex(name);
    return i >= 0 && values_[static_cast<size_t>(i)] != 0;
}

int AnimationController::GetInt(std::string_view name) const {
    int i = ParamIndex(name);
    return i >= 0 ? values_[static_cast<size_t>(i)] : 0;
}

void AnimationController::Play(std::string_view state) {
    if (!graph_) return;
    int i = graph_->StateIndex(state);
    if (i < 0) {
        Log::Error("Animation state not found: " + std::string(state));
        return;
    }
    // Playing the current state again restarts it, including its events at time 0.
    Enter(i);
}

const std::string& AnimationController::CurrentState() const {
    static const std::string none;
    if (!graph_ || state_ < 0) return none;
    return graph_->states()[static_cast<size_t>(state_)].name;
}

void AnimationController::OnEnable() {
    auto& s = detail::S();
    s.animators.Add(this);
    // Coming back on starts over from the entry state, with the parameters as they are.
    if (graph_ && !graph_->states().empty()) Enter(0);
}

void AnimationController::OnDisable() {
    detail::S().animators.Remove(this);
}

void AnimationController::VisitRefs(RefVisitor& v) {
    for (auto& r : receivers_) v(r.action);
}

// parameter is the index worked out by SetGraph. An unknown parameter fails every operator,
// IsFalse too, so its transition is not taken.
bool AnimationController::Holds(const Condition& c, int parameter) const {
    if (parameter < 0) {
        ParamIndex(c.parameter);  // the error line, the first time
        return false;
    }
    int v = values_[static_cast<size_t>(parameter)];
    switch (c.op) {
        case CondOp::IsTrue:
            return v != 0;
        case CondOp::IsFalse:
            return v == 0;
        case CondOp::Equals:
            return v == c.value;
        case CondOp::NotEquals:
            return v != c.value;
        case CondOp::Greater:
            return v > c.value;
        case CondOp::Less:
            return v < c.value;
    }
    return false;
}

void AnimationController::Enter(int state) {
    state_ = state;
    time_ = 0;
    // Tells the next Advance to count events at time 0, which a plain "later than the old time"
    // test would leave out.
    entered_ = true;
}

void AnimationController::Raise(const std::string& name) {
    bool any = false;
    // Copies: a receiver may bind or unbind receivers.
    std::vector<Receiver> calling = receivers_;
    for (auto& r : calling) {
        if (r.name == name) {
            any = true;
            r.action();
        }
    }
    if (!any) Log::Error("Animation event without receiver: " + name);
}

// Picks at most one transition, moves the time on while collecting the events passed, poses the
// tracks, and raises the events last, so receivers see the objects at the new time.
void AnimationController::Advance(float dt) {
    if (!graph_ || graph_->states().empty()) return;
    if (state_ < 0) Enter(0);

    float length = stateLengths_[static_cast<size_t>(state_)];
    size_t firstCondition = 0;
    for (const AnimTransition& t : graph_->transitions()) {
        const int* params = conditionParams_.data() + firstCondition;
        const size_t count = t.conditions.size();
        // Must move on before any continue below, or the later transitions would read the
        // parameters of others.
        firstCondition += count;
        if (t.from == -2) continue;
        // A transition from any state does not re-enter its own target; otherwise a condition that
        // stays true would restart that state every frame. One that names the same state as source
        // and target may do so.
        if (t.from != state_ && !(t.from == AnimationGraph::kAnyState && t.to != state_)) continue;
        // Tested against the time reached in the previous step, before dt is added. With a length
        // of 2 and an exit time of 0.5 the source must have reached 1 second; the small margin
        // absorbs rounding.
        if (t.exitTime >= 0 && length > 0 && time_ < t.exitTime * length - 1e-6f) continue;
        bool all = true;
        for (size_t k = 0; all && k < count; ++k) all = Holds(t.conditions[k], params[k]);
        if (!all) continue;
        // Triggers are used up by the transition taken, not by ones that were merely tested. The
        // indexes are valid here, as Holds has refused any negative one.
        for (size_t k = 0; k < count; ++k) {
            const size_t i = static_cast<size_t>(params[k]);
            if (graph_->parameters()[i].type == ParamType::Trigger) values_[i] = 0;
        }
        Enter(t.to);
        // One transition per step, so passing through a chain of states takes a frame for each.
        break;
    }

    int state = state_;
    const AnimationClip* clip = graph_->states()[static_cast<size_t>(state)].clip.get();
    if (!clip) return;
    // Read again, as the transition may have changed the state.
    length = stateLengths_[static_cast<size_t>(state)];
    // Events in (before, after]; a state just entered also raises its events at time 0.
    float before = entered_ ? -1.0f : time_;
    entered_ = false;
    float after = time_ + dt;
    // Names are copied out, because a receiver may call SetGraph and so release the clip that owns
    // them.
    std::vector<std::string> due;
    if (clip->loop && length > 0) {
        float lo = before;
        // Each pass covers one lap. With length 1, time 0.9 and dt 0.3 it takes events in (0.9,
        // 1], then those from 0 to 0.2, and the time ends at 0.2. A step that ends exactly on the
        // length stays in its lap, so events at the end are raised once and those at 0 come with
        // the next step. The cap bounds the work when dt is huge against the length.
        for (int laps = 0; laps < 1000; ++laps) {
            float hi = std::min(after, length);
            for (const auto& e : clip->events)
                if (e.time > lo && e.time <= hi) due.push_back(e.name);
            if (after <= length) break;
            after -= length;
            lo = -1.0f;  // the next lap raises its events at time 0 too
        }
    } else {
        // Once the time rests at the end, before and after are equal and no event is raised again.
        // Looping clips of length 0 come here too, which keeps them out of the lap loop.
        after = std::min(after, length);
        for (const auto& e : clip->events)
            if (e.time > before && e.time <= after) due.push_back(e.name);
    }
    time_ = after;
    Apply();
    for (const auto& name : due) {
        Raise(name);
        // A receiver that switched the controller off or changed state ends this step.
        if (!IsActiveAndEnabled() || state_ != state) break;
    }
}

namespace {

// Finds the first key at or after t and blends from the one before it. Keys (1, 10) and (3, 20) at
// t = 1.5 give f = 0.25 and the value 12.5. Needs keys sorted by time.
float Sample(const std::vector<Keyframe>& keys, float t) {
    if (keys.empty()) return 0;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            const Keyframe& a = keys[i - 1];
            const Keyframe& b = keys[i];
            float span = b.time - a.time;
            float f = span > 0 ? (t - a.time) / span : 1.0f;
            return a.value + (b.value - a.value) * f;
        }
    }
    return keys.back().value;
}

}  // namespace

void AnimationController::Apply() {
    const AnimationClip* clip = graph_->states()[static_cast<size_t>(state_)].clip.get();
    if (!clip) return;
    for (const AnimTrack& track : clip->tracks) {
        // Looked up on every step, so no pointer to a child is kept that could outlive it. A
        // target that is not found is skipped without an error line.
        Object* target = track.path.empty() ? &object() : object().FindChild(track.path);
        if (!target) continue;
        // Sprite tracks have no keys; they get 0 here and do not use it.
        float v = Sample(track.keys, time_);
        switch (track.property) {
            case AnimProperty::PositionX:
                target->layout.anchoredPosition.x = v;
                break;
            case AnimProperty::PositionY:
                target->layout.anchoredPosition.y = v;
                break;
            case AnimProperty::ScaleX:
                target->layout.scale.x = v;
                break;
            case AnimProperty::ScaleY:
                target->layout.scale.y = v;
                break;
            case AnimProperty::Alpha:
                if (auto* g = target->GetComponent<Graphic>()) g->color.a = v;
                break;
            case AnimProperty::Sprite:
                if (auto* img = target->GetComponent<Image>(); img && !track.sprites.empty()) {
                    // The last picture whose time has come wins, and the first one also serves
                    // before its own time. With keys at 0, 0.2 and 0.4, time 0.3 shows the one
                    // from 0.2.
                    const Sprite* pick = &track.sprites.front().second;
                    for (const auto& [at, sprite] : track.sprites)
                        if (at <= time_ + 1e-6f) pick = &sprite;
                    img->sprite = *pick;
                }
                break;
            case AnimProperty::Active:
                // The keys are blended here as well: going from 0 at time 0 to 1 at time 1, the
                // target switches on just after 0.5. For an exact switch, put two keys close
                // together.
                target->SetActive(v > 0.5f);
                break;
            case AnimProperty::Value:
                if (auto* slider = target->GetComponent<Slider>()) slider->SetValue(v);
                break;
        }
    }
}

}  // namespace eng
