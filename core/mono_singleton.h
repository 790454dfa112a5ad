#pragma once
// One component of a type T for the whole run: found among the live objects or made on first use,
// and kept across scene loads. A second copy (the one in a scene loaded again) removes its own
// object when it is created. Once the application quits, Instance gives nothing and makes nothing.
//
//   class AdManager : public MonoSingleton<AdManager> { ... };
//
// A subclass that needs its own creation step overrides OnCreate and calls
// MonoSingleton<T>::OnCreate() first.
#include "platform/object.h"

// Keeps its object alive across scene loads from its first activation on.
class KeepAcrossScenes : public eng::ComponentOf<KeepAcrossScenes> {
  public:
    void OnStart() override { eng::Object::KeepAcrossScenes(&object()); }
};

template <class T>
class MonoSingleton : public eng::ComponentOf<T> {
  public:
    static inline eng::Ref<T> instance;
    static inline bool isQuit = false;

    static T* Instance() {
        if (T* live = instance.Get()) return live;
        if (isQuit) return nullptr;
        instance = eng::Object::FindComponent<T>();
        if (!instance) {
            eng::Object* holder = eng::Object::Create(std::string(eng::TypeNameOf(typeid(T))));
            instance = holder->AddComponent<T>();
        }
        return instance.Get();
    }
    static T* GetInstance() { return Instance(); }

    // The creation step.
    void OnCreate() override {
        if (isQuit) return;
        T* self = static_cast<T*>(this);
        if (!instance) {
            this->object().template GetOrAddComponent<KeepAcrossScenes>();
            instance = self;
        } else if (instance.Get() != self) {
            eng::Object::Destroy(&this->object());
        }
    }

    // The quit handler.
    void OnQuit() override { isQuit = true; }
};
