#pragma once
// Safe references to screen objects and components. A Ref names a slot of one process-wide table
// and the slot's generation when the Ref was made; destroying the target bumps the generation, so
// every Ref to it reads empty from then on, including Refs held in static members that outlive a
// scene or an Engine. Nothing is reference-counted: the tree owns its objects, Refs only observe.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace eng {

class Object;
class Component;

namespace detail {

struct HandleId {
    uint32_t index = 0;  // 0 is never a live slot
    uint32_t generation = 0;
    bool operator==(const HandleId&) const = default;
};

// The table behind every Ref. Main thread only.
class HandleTable {
  public:
    static HandleId Acquire(void* target, bool isComponent);
    static void Release(HandleId id);
    // The target if the id is current, else nullptr.
    static void* Resolve(HandleId id) {
        auto& s = Slots();
        if (id.index == 0 || id.index >= s.size()) return nullptr;
        const Slot& slot = s[id.index];
        return slot.generation == id.generation ? slot.target : nullptr;
    }
    static size_t LiveCount();

  private:
    struct Slot {
        void* target = nullptr;
        uint32_t generation = 1;
        bool isComponent = false;
    };
    static std::vector<Slot>& Slots();
};

}  // namespace detail

// Untyped part of a Ref; RefVisitor works on it so that copying a template can re-point any Ref.
class RefBase {
  public:
    detail::HandleId id() const { return id_; }
    bool IsAlive() const { return detail::HandleTable::Resolve(id_) != nullptr; }
    void Reset() { id_ = {}; }

  protected:
    RefBase() = default;
    explicit RefBase(detail::HandleId id) : id_(id) {}
    detail::HandleId id_;
    friend class RefVisitor;
};

// Ref<Object> or Ref<SomeComponent>. Reads as empty (nullptr, false) once the target is destroyed.
template <class T>
class Ref : public RefBase {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : RefBase(target ? IdOf(target) : detail::HandleId{}) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : RefBase(other.id()) {}

    T* Get() const {
        void* p = detail::HandleTable::Resolve(id_);
        if (!p) return nullptr;
        if constexpr (std::is_same_v<T, Object>) {
            return static_cast<Object*>(p);
        } else {
            return static_cast<T*>(static_cast<Component*>(p));
        }
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    Ref& operator=(T* target) { return *this = Ref(target); }

  private:
    static detail::HandleId IdOf(const T* target);
};

// Walks the Refs held by a component (see Component::VisitRefs). Copying a template uses it to
// point Refs that aimed inside the template at the matching parts of the copy.
class RefVisitor {
  public:
    virtual ~RefVisitor() = default;
    template <class T>
    void operator()(Ref<T>& ref) {
        Visit(static_cast<RefBase&>(ref));
    }
    template <class T>
    void operator()(std::vector<Ref<T>>& refs) {
        for (auto& r : refs) Visit(static_cast<RefBase&>(r));
    }
    // Any type with a VisitRefs(RefVisitor&) member: events, records holding Refs.
    template <class T>
    requires requires(T& t, RefVisitor& v) { t.VisitRefs(v); }
    void operator()(T& holder) { holder.VisitRefs(*this); }

  protected:
    virtual void Visit(RefBase& ref) = 0;
    static detail::HandleId& IdOf(RefBase& ref) { return ref.id_; }
};

}  // namespace eng
