/*
 * Plays the part of an advertising network whose answers are given by hand. A Load made while the
 * network is not ready waits in waiting_ until SetReady(true), Fail or TimeOut settles it; a
 * loaded placement moves from loaded_ to showing_ on Show, and Close or Fail takes it off again.
 * The listener is called from inside the call that causes the event, so it can call back into this
 * object before that call returns.
 */
#include "platform/ads_sdk.h"

#include <algorithm>

#include "platform/services.h"

namespace eng {
namespace {
AdEventInfo TimedOut(const std::string& placementId) {
    AdEventInfo info = AdEventInfo::At(placementId);
    info.timedOut = true;
    return info;
}
}  // namespace

AdsSdk& AdsSdk::Current() {
    // Services must already hold an SDK here, since the pointer is dereferenced unchecked.
    return *Services::Current().ads;
}

void ScriptedAdsSdk::Emit(AdKind kind, AdEvent event, AdEventInfo info) {
    if (listener_) listener_->OnAdEvent(kind, event, info);
}

void ScriptedAdsSdk::Initialize(const std::string& appId, const std::string& appKey) {
    calls_.push_back({"Initialize", appId});
    appKey_ = appKey;
    // The result is stored before the listener is told, so IsInitialized() is right inside its
    // callback and also when there is no listener.
    initialized_ = initFail_.empty();
    if (!listener_) return;
    if (initialized_)
        listener_->OnInitSuccess();
    else
        listener_->OnInitFail(initFail_);
}

void ScriptedAdsSdk::Load(AdKind kind, const std::string& placementId, int) {
    calls_.push_back({"Load", placementId});
    if (!ready_) {
        // One entry per placement id, so repeated loads get a single answer when the wait ends.
        bool known = std::any_of(waiting_.begin(), waiting_.end(),
                                 [&](const Waiting& w) { return w.placementId == placementId; });
        if (!known) waiting_.push_back({kind, placementId});
        return;
    }
    if (std::find(loaded_.begin(), loaded_.end(), placementId) == loaded_.end())
        loaded_.push_back(placementId);
    Emit(kind, AdEvent::Loaded, AdEventInfo::At(placementId));
}

bool ScriptedAdsSdk::IsReady(const std::string& placementId) const {
    return ready_ && std::find(loaded_.begin(), loaded_.end(), placementId) != loaded_.end();
}

void ScriptedAdsSdk::Show(AdKind kind, const std::string& placementId) {
    calls_.push_back({"Show", placementId});
    if (!IsReady(placementId)) {
        AdEventInfo info = AdEventInfo::Error(placementId, 1, "not ready");
        Emit(kind, kind == AdKind::RewardedVideo ? AdEvent::VideoFailed : AdEvent::ShowFailed,
             info);
        return;
    }
    // A load is good for one showing; the placement must be loaded again before the next Show.
    std::erase(loaded_, placementId);
    showing_ = placementId;
    showingKind_ = kind;
    Emit(kind, kind == AdKind::RewardedVideo ? AdEvent::VideoStarted : AdEvent::Shown,
         AdEventInfo::At(placementId));
}

void ScriptedAdsSdk::SetReady(bool ready) {
    ready_ = ready;
    if (!ready) {
        loaded_.clear();
        return;
    }
    std::vector<Waiting> waiting;
    // Emptied before any event goes out, because a listener may call Load and change the lists
    // during the loop.
    waiting.swap(waiting_);
    for (const auto& w : waiting) {
        loaded_.push_back(w.placementId);
        Emit(w.kind, AdEvent::Loaded, AdEventInfo::At(w.placementId));
    }
}

void ScriptedAdsSdk::Reward() {
    if (showing_.empty() || showingKind_ != AdKind::RewardedVideo) return;
    Emit(showingKind_, AdEvent::VideoEnded, AdEventInfo::At(showing_));
    // The video stays on screen after the reward; Closed comes from Close.
    Emit(showingKind_, AdEvent::Reward, AdEventInfo::At(showing_));
}

void ScriptedAdsSdk::Fail(const std::string& error) {
    if (!showing_.empty()) {
        // The id is copied and showing_ cleared first, so a listener that shows the next
        // advertisement from its callback is not undone afterwards.
        std::string p = showing_;
        showing_.clear();
        Emit(showingKind_,
             showingKind_ == AdKind::Splash ? AdEvent::ShowFailed : AdEvent::VideoFailed,
             AdEventInfo::Error(p, 2, error));
        return;
    }
    std::vector<Waiting> waiting;
    waiting.swap(waiting_);
    for (const auto& w : waiting)
        Emit(w.kind, AdEvent::LoadFailed, AdEventInfo::Error(w.placementId, 3, error));
}

void ScriptedAdsSdk::TimeOut() {
    std::vector<Waiting> waiting;
    waiting.swap(waiting_);
    for (const auto& w : waiting) {
        // A splash reports its time-out as Loaded with timedOut set, but does not enter loaded_,
        // so IsReady stays false for it.
        if (w.kind == AdKind::Splash)
            Emit(w.kind, AdEvent::Loaded, TimedOut(w.placementId));
        else
            Emit(w.kind, AdEvent::LoadFailed, AdEventInfo::Error(w.placementId, 4, "time-out"));
    }
}

void ScriptedAdsSdk::Close() {
    if (showing_.empty()) return;
    std::string p = showing_;
    showing_.clear();
    Emit(showingKind_, AdEvent::Closed, AdEventInfo::At(p));
}

}  // namespace eng
