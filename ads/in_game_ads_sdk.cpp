/*
 * Simulates an advertising network with timers. Load puts a request in loading_, Tick counts it
 * down and either moves the placement to loaded_ or reports a failure, and Show takes it from
 * there into onScreen_. Tick then runs the countdown, after which PressClose can end the
 * advertisement. Events go straight to the listener, which may call back into the SDK, so state is
 * changed before an event is sent.
 */
#include "ads/in_game_ads_sdk.h"

#include <algorithm>

#include "ads/in_game_ad_player.h"

using eng::AdEvent;
using eng::AdEventInfo;
using eng::AdKind;

InGameAdsSdk::InGameAdsSdk(Settings settings) : settings_(settings), random_(settings.seed) {}

InGameAdsSdk::~InGameAdsSdk() {
    // The player holds a plain pointer to this SDK and must let go of it first.
    InGameAdPlayer::Detach(this);
}

void InGameAdsSdk::Emit(AdKind kind, AdEvent event, const AdEventInfo& info) {
    if (listener_) listener_->OnAdEvent(kind, event, info);
}

float InGameAdsSdk::SecondsOf(AdKind kind) const {
    switch (kind) {
        case AdKind::Splash:
            return settings_.splashSeconds;
        case AdKind::Interstitial:
            return settings_.interstitialSeconds;
        case AdKind::RewardedVideo:
            return settings_.rewardSeconds;
    }
    return settings_.interstitialSeconds;
}

void InGameAdsSdk::Initialize(const std::string&, const std::string&) {
    // Nothing to reach: the house advertisements are always there.
    initialized_ = true;
    EnsurePlayer();
    // Answered within the call, so the listener has to be set beforehand to hear it.
    if (listener_) listener_->OnInitSuccess();
}

void InGameAdsSdk::EnsurePlayer() {
    InGameAdPlayer::EnsureFor(this);
}

void InGameAdsSdk::Load(AdKind kind, const std::string& placementId, int timeoutMs) {
    EnsurePlayer();
    if (IsReady(placementId)) {
        Emit(kind, AdEvent::Loaded, AdEventInfo::At(placementId));
        return;
    }
    bool loading = std::any_of(loading_.begin(), loading_.end(),
                               [&](const Loading& l) { return l.placementId == placementId; });
    // A placement has one load at a time; a repeated request shares the pending answer, and its
    // own time limit is ignored.
    if (loading) return;
    // 5000 ms becomes 5.0 seconds; zero or less becomes -1, which Tick reads as no limit.
    loading_.push_back({kind, placementId, settings_.loadSeconds,
                        timeoutMs > 0 ? static_cast<float>(timeoutMs) / 1000.0f : -1.0f});
}

bool InGameAdsSdk::IsReady(const std::string& placementId) const {
    return std::find(loaded_.begin(), loaded_.end(), placementId) != loaded_.end();
}

void InGameAdsSdk::Show(AdKind kind, const std::string& placementId) {
    // A refused Show leaves the advertisement on screen and the loaded list as they were.
    if (onScreen_ || !IsReady(placementId)) {
        AdEventInfo info = AdEventInfo::Error(placementId, 1, onScreen_ ? "busy" : "not ready");
        Emit(kind, kind == AdKind::RewardedVideo ? AdEvent::VideoFailed : AdEvent::ShowFailed,
             info);
        return;
    }
    // Each load pays for one showing; the placement must be loaded again before the next.
    std::erase(loaded_, placementId);
    EnsurePlayer();
    onScreen_ = OnScreen{kind, placementId, SecondsOf(kind), false};
    Emit(kind, kind == AdKind::RewardedVideo ? AdEvent::VideoStarted : AdEvent::Shown,
         AdEventInfo::At(placementId));
}

void InGameAdsSdk::Tick(float dt) {
    // Answer the loads whose time has come. Answers may start new loads, so the due ones are
    // taken out of the list before any event goes out.
    std::vector<std::pair<Loading, bool>> due;  // the load, and whether the caller's limit ended it
    for (auto it = loading_.begin(); it != loading_.end();) {
        it->secondsLeft -= dt;
        // Read before the subtraction: a limit of 0.01 falls below zero in a 0.016 frame and would
        // otherwise look like no limit at all.
        const bool limited = it->timeoutLeft >= 0;
        if (limited) it->timeoutLeft -= dt;
        if (it->secondsLeft <= 0 || (limited && it->timeoutLeft <= 0)) {
            // If load and limit end in the same frame, secondsLeft is not above zero and the load
            // counts as answered in time.
            due.emplace_back(*it, it->secondsLeft > 0);
            it = loading_.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto& [l, timedOut] : due) {
        // A late splash is reported as Loaded with the flag set, yet never enters loaded_, so
        // IsReady stays false for it.
        if (timedOut && l.kind == AdKind::Splash) {
            AdEventInfo info = AdEventInfo::At(l.placementId);
            info.timedOut = true;
            Emit(l.kind, AdEvent::Loaded, info);
        } else if (timedOut) {
            Emit(l.kind, AdEvent::LoadFailed, AdEventInfo::Error(l.placementId, 4, "time-out"));
        } else if (random_.NextFloat(0.0f, 1.0f) < settings_.failChance) {
            Emit(l.kind, AdEvent::LoadFailed, AdEventInfo::Error(l.placementId, 3, "no fill"));
        } else {
            loaded_.push_back(l.placementId);
            Emit(l.kind, AdEvent::Loaded, AdEventInfo::At(l.placementId));
        }
    }

    // Once closable, the countdown is finished and this return keeps the ending events from being
    // sent again.
    if (!onScreen_ || onScreen_->closable) return;
    onScreen_->secondsLeft -= dt;
    if (onScreen_->secondsLeft > 0) return;
    onScreen_->secondsLeft = 0;
    onScreen_->closable = true;
    // A copy, because the listener may close this advertisement while handling the first event,
    // and the second still needs its kind and placement.
    OnScreen ended = *onScreen_;
    if (ended.kind != AdKind::Splash)
        Emit(ended.kind, AdEvent::VideoEnded, AdEventInfo::At(ended.placementId));
    if (ended.kind == AdKind::RewardedVideo)
        Emit(ended.kind, AdEvent::Reward, AdEventInfo::At(ended.placementId));
}

void InGameAdsSdk::PressClose() {
    if (!onScreen_ || !onScreen_->closable) return;
    OnScreen ended = *onScreen_;
    // Cleared before Closed goes out, so a listener that shows another advertisement in reply is
    // not refused as busy.
    onScreen_.reset();
    Emit(ended.kind, AdEvent::Closed, AdEventInfo::At(ended.placementId));
}

void InGameAdsSdk::PressAd() {
    // A press counts during the countdown too, and leaves the advertisement up.
    if (onScreen_) Emit(onScreen_->kind, AdEvent::Clicked, AdEventInfo::At(onScreen_->placementId));
}
