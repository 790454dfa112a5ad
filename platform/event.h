#pragma once
// Listener lists of widgets, animation events and other notifications. Every listener carries a
// label: the name of the game operation it calls ("OpenShopMenu"), which is how the automation
// driver and the tests find the widget that runs an operation.
//
// Two kinds of listener:
// - bound: a component and one of its member functions. Copying a template copies bound listeners,
//   and a listener bound to a component inside the template is re-pointed at the copy's component.
//   A bound listener whose component is gone is skipped.
// - plain: any callable. It belongs to the code that added it at run time and is not copied with a
//   template (a lambda that captured the template's `this` would call into the template).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/handle.h"

namespace eng {

template <class... Args>
class Event {
  public:
    using ListenerId = int;

    Event() = default;
    Event(const Event& o) { CopyBoundFrom(o); }
    Event& operator=(const Event& o) {
        if (this != &o) {
            listeners_.clear();
            CopyBoundFrom(o);
        }
        return *this;
    }
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    ListenerId AddListener(std::string label, std::function<void(Args...)> fn) {
        Entry e;
        e.id = ++nextId_;
        e.label = std::move(label);
        e.plain = std::move(fn);
        listeners_.push_back(std::move(e));
        return nextId_;
    }

    // A component's operation taking the event's arguments.
    template <class T>
    ListenerId AddListener(std::string label, T* target, void (T::*method)(Args...)) {
        return AddBound(label, target,
                        [method](Component* c, Args... a) { (static_cast<T*>(c)->*method)(a...); });
    }
    // A component's operation that ignores the event's arguments (a toggle calling `Refresh()`).
    template <class T>
    requires(sizeof...(Args) > 0) ListenerId
        AddListener(std::string label, T* target, void (T::*method)()) {
        return AddBound(label, target,
                        [method](Component* c, Args...) { (static_cast<T*>(c)->*method)(); });
    }

    void RemoveListener(ListenerId id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    // Removes every listener with this label.
    void RemoveListener(std::string_view label) {
        std::erase_if(listeners_, [label](const Entry& e) { return e.label == label; });
    }
    void RemoveAllListeners() { listeners_.clear(); }

    // Calls the listeners in the order they were added. Listeners added or removed by a listener
    // take effect from the next Invoke.
    void Invoke(Args... args) {
        if (listeners_.empty()) return;
        std::vector<Entry> calling = listeners_;
        for (Entry& e : calling) {
            if (e.plain) {
                e.plain(args...);
            } else if (Component* c = e.target.Get()) {
                e.bound(c, args...);
            }
        }
    }

    size_t ListenerCount() const { return listeners_.size(); }
    bool HasLabel(std::string_view label) const {
        for (const Entry& e : listeners_)
            if (e.label == label) return true;
        return false;
    }
    void AppendLabels(std::vector<std::string>& out) const {
        for (const Entry& e : listeners_) out.push_back(e.label);
    }

    void VisitRefs(RefVisitor& v) {
        for (Entry& e : listeners_) v(e.target);
    }

  private:
    struct Entry {
        ListenerId id = 0;
        std::string label;
        std::function<void(Args...)> plain;
        Ref<Component> target;
        std::function<void(Component*, Args...)> bound;
    };

    template <class T, class F>
    ListenerId AddBound(std::string& label, T* target, F&& call) {
        Entry e;
        e.id = ++nextId_;
        e.label = std::move(label);
        e.target = Ref<Component>(static_cast<Component*>(target));
        e.bound = std::forward<F>(call);
        listeners_.push_back(std::move(e));
        return nextId_;
    }
    void CopyBoundFrom(const Event& o) {
        nextId_ = o.nextId_;
        for (const Entry& e : o.listeners_)
            if (!e.plain) listeners_.push_back(e);
    }

    std::vector<Entry> listeners_;
    ListenerId nextId_ = 0;
};

// One named operation to call later: an animation event's receiver, a tween's completion.
// Bound or plain as above.
class Action {
  public:
    Action() = default;
    Action(std::string label, std::function<void()> fn) : label_(std::move(label)) {
        event_.AddListener(label_, std::move(fn));
    }
    template <class T>
    Action(std::string label, T* target, void (T::*method)()) : label_(std::move(label)) {
        event_.AddListener(label_, target, method);
    }
    void operator()() { event_.Invoke(); }
    const std::string& label() const { return label_; }
    bool empty() const { return event_.ListenerCount() == 0; }
    void VisitRefs(RefVisitor& v) { event_.VisitRefs(v); }

  private:
    std::string label_;
    Event<> event_;
};

}  // namespace eng
