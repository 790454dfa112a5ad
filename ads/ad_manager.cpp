/*
 * Passes the game's advertisement requests to the SDK and answers its events. Each callback is
 * packed into a Pending record; Queue handles it on the spot on the main thread, and otherwise
 * stores it for OnFrame to drain. Handle then sorts records by what they report and by
 * advertisement kind. The two static reward actions link ShowRewardVideo to the event that later
 * pays or fails. OnCreate has to run on the main thread, since every later thread check compares
 * with the id it records.
 */
#include "ads/ad_manager.h"

#include <utility>

#include "ads/dialog_view.h"
#include "platform/clock.h"
#include "platform/json.h"
#include "platform/log.h"

using eng::AdEvent;
using eng::AdEventInfo;
using eng::AdKind;
using eng::Log;

namespace {

eng::AdsSdk& Sdk() {
    return eng::AdsSdk::Current();
}

// The SDK's details as one JSON object, members in the order the SDK gave them.
std::string InfoJson(const AdEventInfo& info) {
    eng::Json j = eng::Json::MakeObject();
    j.Set("placementId", info.placementId);
    for (const auto& [key, value] : info.callbackInfo) j.Set(key, value);
    return j.Dump();
}

std::string ErrorJson(const AdEventInfo& info) {
    eng::Json j = eng::Json::MakeObject();
    j.Set("code", info.errorCode);
    j.Set("message", info.errorMessage);
    return j.Dump();
}

// Code 3 with message "no fill" and label "--erg.code:" gives "--erg.code:3--msg:no fill".
std::string ErrorDetails(const char* codeLabel, const AdEventInfo& info) {
    return std::string(codeLabel) + std::to_string(info.errorCode) + "--msg:" + info.errorMessage;
}

}  // namespace

void AdManager::OnCreate() {
    MonoSingleton<AdManager>::OnCreate();
    mainThread_ = std::this_thread::get_id();
}

void AdManager::Init() {
    eng::AdsSdk& sdk = Sdk();
    sdk.SetDebugLogging(isDebug);
    // The listener goes in before Initialize because the bundled SDK reports success from inside
    // that call, and with no listener the answer would be lost. In that case the splash is already
    // requested by the time the two loads below start.
    sdk.SetListener(this);
    sdk.Initialize(AppID, AppKey);
    LoadInterstitialAd();
    LoadRewardVideoAd();
}

void AdManager::LoadInterstitialAd() {
    Sdk().Load(AdKind::Interstitial, InterstitialID);
}

void AdManager::LoadRewardVideoAd() {
    Sdk().Load(AdKind::RewardedVideo, RewardVideoID);
}

void AdManager::ShowSplashAD() {
    Log::Info("展示开屏");
    // When nothing is ready, the load's Loaded event comes back through Handle, which calls this
    // method again to show it. The limit is in milliseconds: the bundled SDK turns 5000 into 5
    // seconds.
    if (Sdk().IsReady(OpenSplashID))
        Sdk().Show(AdKind::Splash, OpenSplashID);
    else
        Sdk().Load(AdKind::Splash, OpenSplashID, 5000);
}

void AdManager::ShowRewardVideo(std::function<void()> success, std::string description) {
    Log::Info("ShowRewardVideo: " + RewardVideoID);
    // Both actions are stored before Show, since the SDK may report a failure from inside that
    // call and HandleRewarded then runs whatever is stored.
    rewardSuccessAction = {std::move(success), std::move(description)};
    rewardFailedAction = {[] {
                              if (DialogView* dialog = DialogView::Instance())
                                  dialog->ShowDialog("");
                          },
                          "show the no-video dialog"};
    if (Sdk().IsReady(RewardVideoID)) {
        Sdk().Show(AdKind::RewardedVideo, RewardVideoID);
    } else {
        // This load serves a later press: its Loaded event is only logged, so the player gets the
        // dialog now and no video starts by itself.
        LoadRewardVideoAd();
        Run(rewardFailedAction);
    }
}

void AdManager::ShowInterstitialAd() {
    if (AdTimeCountDown > 0) {
        Log::Info("ShowInterstitialAd: too soon, " + std::to_string(AdTimeCountDown) + " s left");
        return;
    }
    Log::Info("ShowInterstitialAd: " + InterstitialID);
    // The interval starts on each call that passes the check above, even one that finds nothing
    // ready and only loads. With 40, calls in the next 40 seconds return early.
    countdown_ = ADTimeInterval;
    AdTimeCountDown = static_cast<float>(countdown_);
    if (Sdk().IsReady(InterstitialID))
        Sdk().Show(AdKind::Interstitial, InterstitialID);
    else
        LoadInterstitialAd();
}

void AdManager::initSuccess() {
    // Set before the splash is requested, because Handle drops splash events while this is false.
    splashSubscribed_ = true;
    ShowSplashAD();
}

void AdManager::initFail(const std::string& message) {
    Log::Info("Developer callback SDK initFail:" + message);
}

void AdManager::OnInitSuccess() {
    Pending p;
    p.what = Pending::What::InitSuccess;
    Queue(std::move(p));
}

void AdManager::OnInitFail(const std::string& message) {
    Pending p;
    p.what = Pending::What::InitFail;
    // The message travels in the event details, so Pending needs no field for it; Handle takes it
    // out again for initFail.
    p.info.errorMessage = message;
    Queue(std::move(p));
}

void AdManager::OnAdEvent(AdKind kind, AdEvent event, const AdEventInfo& info) {
    Pending p;
    p.kind = kind;
    p.event = event;
    p.info = info;
    Queue(std::move(p));
}

void AdManager::Queue(Pending p) {
    // On the main thread the effects are complete before the SDK's call returns, and such an event
    // runs ahead of those still waiting in the queue.
    if (OnMainThread()) {
        Handle(p);
        return;
    }
    std::lock_guard lock(queue_.mutex);
    queue_.items.push_back(std::move(p));
}

void AdManager::OnFrame() {
    std::vector<Pending> pending;
    {
        std::lock_guard lock(queue_.mutex);
        // The swap empties the shared list under a short lock, so handlers run without the mutex
        // and an SDK thread never waits for a reward action. Events arriving meanwhile are taken
        // next frame.
        pending.swap(queue_.items);
    }
    for (const Pending& p : pending) Handle(p);
    if (AdTimeCountDown > 0) {
        // AdTimeCountDown is public, so other code may assign it. A mismatch with the private
        // double means that happened, and the public value wins: 40 running and 10 assigned
        // continues from 10.
        if (static_cast<float>(countdown_) != AdTimeCountDown) countdown_ = AdTimeCountDown;
        countdown_ -= eng::Time::deltaTime();
        // The public value stops at zero: 0.01 left and a frame of 0.016 leaves countdown_ at
        // -0.006 but stores 0, which lets the next interstitial through.
        AdTimeCountDown = countdown_ > 0 ? static_cast<float>(countdown_) : 0.0f;
    }
}

void AdManager::OnPause(bool paused) {
    if (!paused) ShowSplashAD();
}

void AdManager::OnDestroy() {
    // Another copy of the component being destroyed must not cut off the current instance, so only
    // that one clears the SDK's pointer to itself.
    if (instance.Get() == this) Sdk().SetListener(nullptr);
}

void AdManager::Handle(const Pending& p) {
    switch (p.what) {
        // The two initialisation records return here because their kind is just the default,
        // Splash, and must not reach the second switch.
        case Pending::What::InitSuccess:
            initSuccess();
            return;
        case Pending::What::InitFail:
            initFail(p.info.errorMessage);
            return;
        case Pending::What::Event:
            break;
    }
    switch (p.kind) {
        case AdKind::Interstitial:
            HandleInterstitial(p.event, p.info);
            return;
        case AdKind::RewardedVideo:
            HandleRewarded(p.event, p.info);
            return;
        case AdKind::Splash:
            // A load ended by its time limit also arrives as Loaded, but with timedOut set and
            // nothing ready. Without that test ShowSplashAD would start another load each time the
            // limit ran out.
            if (splashSubscribed_ && p.event == AdEvent::Loaded && !p.info.timedOut) ShowSplashAD();
            return;
    }
}

void AdManager::HandleInterstitial(AdEvent event, const AdEventInfo& info) {
    const std::string& id = info.placementId;
    switch (event) {
        case AdEvent::Loaded:
            Log::Info("Developer callback onInterstitialAdLoad :" + id);
            return;
        case AdEvent::LoadFailed:
            Log::Info("Developer callback onInterstitialAdLoadFail :" + id +
                      ErrorDetails("--erg.code:", info));
            return;
        case AdEvent::Shown:
            Log::Info("Developer callback onInterstitialAdShow :" + id);
            return;
        case AdEvent::Clicked:
            Log::Info("Developer callback onInterstitialAdClick :" + id);
            return;
        case AdEvent::Closed:
            Log::Info("Developer callback onInterstitialAdClose :" + id);
            // Showing uses up the loaded advertisement, so the next one is requested as soon as
            // this one closes.
            LoadInterstitialAd();
            return;
        case AdEvent::ShowFailed:
            Log::Info("Developer callback onInterstitialAdFailedToShow :" + id);
            return;
        case AdEvent::VideoStarted:
            Log::Info("Developer callback onInterstitialAdStartPlayingVideo :" + id);
            return;
        case AdEvent::VideoEnded:
            Log::Info("Developer callback onInterstitialAdEndPlayingVideo :" + id);
            return;
        case AdEvent::VideoFailed:
            Log::Info("Developer callback onInterstitialAdFailedToPlayVideo :" + id +
                      ErrorDetails("--code:", info));
            return;
        case AdEvent::Reward:
            return;  // interstitials pay nothing
    }
}

void AdManager::HandleRewarded(AdEvent event, const AdEventInfo& info) {
    const std::string& id = info.placementId;
    switch (event) {
        case AdEvent::Loaded:
            Log::Info("Developer callback onAdLoad :" + id);
            return;
        case AdEvent::LoadFailed:
            Log::Info("Developer callback onAdLoadFail :" + id + ErrorDetails("--erg.code:", info));
            return;
        case AdEvent::VideoStarted:
            Log::Info("Developer onAdVideoStartEvent------->" + InfoJson(info));
            return;
        case AdEvent::VideoEnded:
            Log::Info("Developer onAdVideoEndEvent------->" + InfoJson(info));
            return;
        // Either failure means no reward is coming. The bundled SDK uses VideoFailed when a
        // rewarded video cannot start.
        case AdEvent::VideoFailed:
        case AdEvent::ShowFailed:
            Log::Info("Developer onAdVideoClosedEvent------->" + ErrorJson(info));
            Run(rewardFailedAction);
            return;
        case AdEvent::Clicked:
            Log::Info("Developer callback onAdClick :" + id);
            return;
        // The bundled SDK sends this when the countdown ends, before Closed, so the action runs
        // while the advertisement is still on screen.
        case AdEvent::Reward:
            Log::Info("Developer onReward------->" + InfoJson(info));
            Run(rewardSuccessAction);
            Log::Info("Developer onReward------->" + rewardSuccessAction.description);
            return;
        case AdEvent::Closed:
            Log::Info("Developer onAdVideoClosedEvent------->" + InfoJson(info));
            LoadRewardVideoAd();
            return;
        case AdEvent::Shown:
            return;
    }
}

// Both actions are empty until the first ShowRewardVideo; an empty one is skipped, as calling an
// empty std::function throws.
void AdManager::Run(const Action& action) {
    // A copy: the action may start another video, which replaces the stored one.
    Action copy = action;
    if (copy) copy.run();
}
