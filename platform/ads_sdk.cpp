#include "platform/ads_sdk.h"

#include <algorithm>

#include "platform/services.h"

namespace eng {
AdsSdk& AdsSdk::Current() {
    return *Services::Current().ads;
}

void ScriptedAdsSdk::Initialize(const std::string& appId, const std::string& appKey) {
    calls_.push_back({"Initialize", appId});
    appKey_ = appKey;
    initialized_ = true;
}

void ScriptedAdsSdk::Load(AdKind, const std::string& placementId) {
    calls_.push_back({"Load", placementId});
    if (!ready_) {
        if (std::find(waiting_.begin(), waiting_.end(), placementId) == waiting_.end())
            waiting_.push_back(placementId);
        return;
    }
    if (std::find(loaded_.begin(), loaded_.end(), placementId) == loaded_.end())
        loaded_.push_back(placementId);
    if (listener_) listener_->OnAdLoaded(placementId);
}

bool ScriptedAdsSdk::IsReady(const std::string& placementId) const {
    return ready_ && std::find(loaded_.begin(), loaded_.end(), placementId) != loaded_.end();
}

void ScriptedAdsSdk::Show(AdKind, const std::string& placementId) {
    calls_.push_back({"Show", placementId});
    if (!IsReady(placementId)) {
        if (listener_) listener_->OnAdFailed(placementId, "not ready");
        return;
    }
    std::erase(loaded_, placementId);
    showing_ = placementId;
    if (listener_) listener_->OnAdShown(placementId);
}

void ScriptedAdsSdk::SetReady(bool ready) {
    ready_ = ready;
    if (!ready) {
        loaded_.clear();
        return;
    }
    std::vector<std::string> waiting;
    waiting.swap(waiting_);
    for (const auto& p : waiting) {
        loaded_.push_back(p);
        if (listener_) listener_->OnAdLoaded(p);
    }
}

void ScriptedAdsSdk::Reward() {
    if (!showing_.empty() && listener_) listener_->OnAdReward(showing_);
}

void ScriptedAdsSdk::Fail(const std::string& error) {
    if (!showing_.empty()) {
        std::string p = showing_;
        showing_.clear();
        if (listener_) listener_->OnAdFailed(p, error);
        return;
    }
    std::vector<std::string> waiting;
    waiting.swap(waiting_);
    for (const auto& p : waiting)
        if (listener_) listener_->OnAdFailed(p, error);
}

void ScriptedAdsSdk::Close() {
    if (showing_.empty()) return;
    std::string p = showing_;
    showing_.clear();
    if (listener_) listener_->OnAdClosed(p);
}

}  // namespace eng
