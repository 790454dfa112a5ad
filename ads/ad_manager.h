#pragma once
// The game's layer over the advertising SDK: initialises it, keeps one rewarded video and one
// interstitial loaded, shows the splash advertisement when the SDK is ready and on every return
// from the background, and turns a rewarded video into a call of the caller's reward action.
//
// The SDK may report from another thread; events from anywhere but the main thread wait in a
// queue until the next frame, so reward actions (which open menus and change the wallet) always
// run on the main thread.
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/mono_singleton.h"
#include "platform/ads_sdk.h"

class AdManager : public MonoSingleton<AdManager>, public eng::AdsListener {
  public:
    // Account settings. The key identifies the game to the network: it is passed to the SDK and
    // never written to the log.
    static inline std::string AppID = "gatolar-app";
    static inline std::string AppKey = "gatolar-house-key";
    static inline std::string OpenSplashID = "gatolar-splash";
    static inline std::string InterstitialID = "gatolar-interstitial";
    static inline std::string RewardVideoID = "gatolar-reward";

    // One reward action at a time for the whole program; a later ShowRewardVideo replaces it.
    struct Action {
        std::function<void()> run;
        std::string description;
        explicit operator bool() const { return static_cast<bool>(run); }
    };
    static inline Action rewardSuccessAction;
    static inline Action rewardFailedAction;

    bool isDebug = false;
    int ADTimeInterval = 40;
    float AdTimeCountDown = 0.0f;

    void Init();
    void ShowRewardVideo(std::function<void()> success, std::string description = "reward action");
    void ShowInterstitialAd();
    void LoadInterstitialAd();
    void LoadRewardVideoAd();
    void ShowSplashAD();

    // SDK callbacks.
    void initSuccess();
    void initFail(const std::string& message);
    void OnInitSuccess() override;
    void OnInitFail(const std::string& message) override;
    void OnAdEvent(eng::AdKind kind, eng::AdEvent event, const eng::AdEventInfo& info) override;

    void OnCreate() override;
    void OnFrame() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;

  private:
    struct Pending {
        enum class What { InitSuccess, InitFail, Event } what = What::Event;
        eng::AdKind kind = eng::AdKind::Splash;
        eng::AdEvent event = eng::AdEvent::Loaded;
        eng::AdEventInfo info;
    };
    bool OnMainThread() const { return std::this_thread::get_id() == mainThread_; }
    void Queue(Pending p);
    void Handle(const Pending& p);
    void HandleInterstitial(eng::AdEvent event, const eng::AdEventInfo& info);
    void HandleRewarded(eng::AdEvent event, const eng::AdEventInfo& info);
    static void Run(const Action& action);

    // The countdown kept in double: forty seconds of float frame times summed in float miss zero
    // by a few millionths, and the interstitial would wait a frame longer than it should.
    double countdown_ = 0.0;
    std::thread::id mainThread_ = std::this_thread::get_id();
    bool splashSubscribed_ = false;
    // Copies of the component (a scene copy) start with an empty queue of their own.
    struct EventQueue {
        std::mutex mutex;
        std::vector<Pending> items;
        EventQueue() = default;
        EventQueue(const EventQueue&) {}
        EventQueue& operator=(const EventQueue&) { return *this; }
    };
    EventQueue queue_;
};
