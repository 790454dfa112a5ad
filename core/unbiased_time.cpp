/*
 * Hands out one clock component, created on first request and held in a static reference; Now asks
 * the device clock on each call.
 */
#include "core/unbiased_time.h"

#include "platform/clock.h"

eng::Ref<UnbiasedTime> UnbiasedTime::instance;

UnbiasedTime* UnbiasedTime::Instance() {
    if (!instance) {
        eng::Object* holder = eng::Object::Create("UnbiasedTimeSingleton");
        instance = holder->AddComponent<UnbiasedTime>();
        eng::Object::KeepAcrossScenes(holder);
    }
    return instance.Get();
}

eng::DateTime UnbiasedTime::Now() const {
    return eng::Clock::Device().Now();
}
