#pragma once
// Animation controllers. A scene builder declares an AnimationGraph (parameters, states with their
// clips, transitions with conditions) and gives it to an AnimationController component; the game
// sets the parameters by name and the controller plays the clips.
//
// Each frame (after timed sequences and tweens), an enabled controller on an active object:
//   1. takes the first transition whose conditions all hold (and whose exit time, if any, has been
//      reached), from the current state or from any state, and enters its target at time 0;
//   2. moves the clip's time on by deltaTime (looping clips wrap, others stop at their end);
//   3. raises the clip's events whose time was passed, in time order, each calling the receivers
//      bound to its name (BindEvent); an event without a receiver writes one error line;
//   4. sets the animated properties of the clip's tracks at the new time.
// A disabled controller holds its pose. Copying a template copies the controller's parameters and
// event receivers (bound ones re-pointed into the copy); the graph itself is shared, read-only:
// complete when SetGraph takes it, which works out the parameter of each condition and the length
// of each state's clip once.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets.h"
#include "platform/event.h"
#include "platform/object.h"

namespace eng {

enum class AnimProperty {
    PositionX,  // anchoredPosition.x
    PositionY,  // anchoredPosition.y
    ScaleX,
    ScaleY,
    Alpha,   // colour alpha of the target's Graphic
    Sprite,  // picture of the target's Image (swaps at each key, no blending)
    Active,  // the target's own active flag (value > 0.5)
    Value,   // the value of the target's Slider (a loading bar filling up)
};

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
};

struct AnimTrack {
    std::string path;  // target below the controller's object; "" is the object itself
    AnimProperty property = AnimProperty::PositionX;
    std::vector<Keyframe> keys;  // linear between keys, held before the first and after the last
    std::vector<std::pair<float, Sprite>> sprites;  // for AnimProperty::Sprite
};

struct AnimEventKey {
    float time = 0.0f;
    std::string name;
};

class AnimationClip {
  public:
    std::string name;
    float length = 0.0f;  // seconds; the longest track or event if left at 0
    bool loop = false;
    std::vector<AnimTrack> tracks;
    std::vector<AnimEventKey> events;

    AnimationClip& Track(std::string path, AnimProperty property, std::vector<Keyframe> keys);
    AnimationClip& Sprites(std::string path, std::vector<std::pair<float, Sprite>> keys);
    AnimationClip& AddEvent(float time, std::string eventName);
    float Length() const;
};

enum class ParamType { Bool, Int, Trigger };

enum class CondOp { IsTrue, IsFalse, Equals, NotEquals, Greater, Less };

struct Condition {
    std::string parameter;
    CondOp op = CondOp::IsTrue;
    int value = 0;
};

struct AnimTransition {
    int from = -1;  // state index; kAnyState for any state
    int to = 0;
    std::vector<Condition> conditions;
    // Normalised time (1 = the clip's end) the source must reach first; < 0: no exit time.
    float exitTime = -1.0f;

    AnimTransition& When(std::string parameter, CondOp op, int value = 0);
    AnimTransition& AfterExitTime(float normalized = 1.0f);
};

class AnimationGraph {
  public:
    static constexpr int kAnyState = -1;

    struct Parameter {
        std::string name;
        ParamType type = ParamType::Bool;
        int defaultValue = 0;
    };
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;  // may be empty: a state that holds still
    };

    AnimationGraph& Bool(std::string name, bool defaultValue = false);
    AnimationGraph& Int(std::string name, int defaultValue = 0);
    AnimationGraph& Trigger(std::string name);
    // The first state added is the entry state.
    int AddState(std::string name, AnimationClip clip);
    int AddState(std::string name);
    AnimTransition& AddTransition(std::string_view from, std::string_view to);
    AnimTransition& AddTransitionFromAny(std::string_view to);

    int StateIndex(std::string_view name) const;
    const std::vector<Parameter>& parameters() const { return parameters_; }
    const std::vector<State>& states() const { return states_; }
    const std::vector<AnimTransition>& transitions() const { return transitions_; }

  private:
    std::vector<Parameter> parameters_;
    std::vector<State> states_;
    std::vector<AnimTransition> transitions_;
};

class AnimationController : public ComponentOf<AnimationController> {
  public:
    void SetGraph(std::shared_ptr<const AnimationGraph> graph);
    const AnimationGraph* graph() const { return graph_.get(); }

    // Unknown names write one error line the first time and change nothing.
    void SetBool(std::string_view name, bool value);
    void SetInt(std::string_view name, int value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetBool(std::string_view name) const;
    int GetInt(std::string_view name) const;

    // Receivers of a clip event by name.
    template <class T>
    void BindEvent(std::string name, T* target, void (T::*method)()) {
        receivers_.push_back({name, Action(name, target, method)});
    }
    void BindEvent(std::string name, std::function<void()> fn) {
        receivers_.push_back({name, Action(name, std::move(fn))});
    }

    // Jumps to a state at time 0.
    void Play(std::string_view state);
    const std::string& CurrentState() const;
    float StateTime() const { return time_; }

    // One step of the frame's work (see the top of this file); the frame loop calls it.
    void Advance(float dt);
    void VisitRefs(RefVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    struct Receiver {
        std::string name;
        Action action;
    };
    int ParamIndex(std::string_view name) const;
    bool Holds(const Condition& c, int parameter) const;
    void Enter(int state);
    void Apply();
    void Raise(const std::string& name);

    std::shared_ptr<const AnimationGraph> graph_;
    std::vector<int> values_;
    // From SetGraph: the parameter of every condition, transition by transition (-1: unknown
    // name), and every state's clip length; matching names every frame was most of the step.
    std::vector<int> conditionParams_;
    std::vector<float> stateLengths_;
    std::vector<Receiver> receivers_;
    std::vector<std::string> reportedUnknown_;
    int state_ = -1;
    float time_ = 0.0f;
    bool entered_ = false;
};

}  // namespace eng
