#pragma once
// The advertising SDK as the game sees it: initialised with an application id and key, it loads
// and shows advertisements per placement id and reports what happened through AdsListener.
//
// Which events come, per kind of advertisement:
//   every kind      Loaded (a splash's says whether its fetch ran out of time), LoadFailed
//   interstitial    Shown, Clicked, ShowFailed, VideoStarted, VideoEnded, VideoFailed, Closed
//   rewarded video  VideoStarted, Clicked, VideoEnded, Reward (watched to the end), VideoFailed,
//                   Closed
//   splash          Shown, Closed
// An SDK may deliver events on any thread; the listener is told which (see AdsListener).
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace eng {

enum class AdKind { Splash, Interstitial, RewardedVideo };

enum class AdEvent {
    Loaded,
    LoadFailed,
    Shown,
    Clicked,
    Closed,
    ShowFailed,
    VideoStarted,
    VideoEnded,
    VideoFailed,
    Reward
};

// What an event carries: the placement, an error for failures, and the SDK's own details (the
// callback information), as key and value texts in the SDK's order.
struct AdEventInfo {
    std::string placementId;
    int errorCode = 0;
    std::string errorMessage;
    bool timedOut = false;  // a splash load that gave up waiting
    std::vector<std::pair<std::string, std::string>> callbackInfo;

    static AdEventInfo At(std::string placementId) {
        AdEventInfo info;
        info.placementId = std::move(placementId);
        return info;
    }
    static AdEventInfo Error(std::string placementId, int code, std::string message) {
        AdEventInfo info = At(std::move(placementId));
        info.errorCode = code;
        info.errorMessage = std::move(message);
        return info;
    }
};

class AdsListener {
  public:
    virtual ~AdsListener() = default;
    virtual void OnInitSuccess() {}
    virtual void OnInitFail(const std::string& /*message*/) {}
    virtual void OnAdEvent(AdKind /*kind*/, AdEvent /*event*/, const AdEventInfo& /*info*/) {}
};

class AdsSdk {
  public:
    virtual ~AdsSdk() = default;
    virtual void SetDebugLogging(bool /*on*/) {}
    // Exactly one of OnInitSuccess / OnInitFail follows, now or later.
    virtual void Initialize(const std::string& appId, const std::string& appKey) = 0;
    virtual bool IsInitialized() const = 0;
    // The listener is not owned; nullptr stops the events.
    virtual void SetListener(AdsListener* listener) = 0;
    // timeoutMs: how long a fetch may take before it gives up (0: the SDK's own limit).
    virtual void Load(AdKind kind, const std::string& placementId, int timeoutMs = 0) = 0;
    virtual bool IsReady(const std::string& placementId) const = 0;
    virtual void Show(AdKind kind, const std::string& placementId) = 0;

    // The running engine's (services.h); a ScriptedAdsSdk unless the backend gives another.
    static AdsSdk& Current();
};

// The test SDK: nothing happens on its own. A test or the driver says what the network does:
// SetReady(true) makes loads succeed (and reports loaded for the ones waiting), Fail() fails the
// advertisement being shown (or every waiting load), TimeOut() ends the waiting loads by time-out,
// Reward() and Close() end the one on screen. SetInitResult decides how Initialize answers.
class ScriptedAdsSdk : public AdsSdk {
  public:
    struct Call {
        std::string verb;  // "Initialize", "Load", "Show"
        std::string arg;   // app id, or placement id
        bool operator==(const Call&) const = default;
    };

    void Initialize(const std::string& appId, const std::string& appKey) override;
    bool IsInitialized() const override { return initialized_; }
    void SetListener(AdsListener* listener) override { listener_ = listener; }
    void Load(AdKind kind, const std::string& placementId, int timeoutMs = 0) override;
    bool IsReady(const std::string& placementId) const override;
    void Show(AdKind kind, const std::string& placementId) override;

    // An empty message: initialisation succeeds; otherwise it fails with that message.
    void SetInitResult(std::string failMessage) { initFail_ = std::move(failMessage); }
    void SetReady(bool ready);
    void Reward();
    void Fail(const std::string& error = "no fill");
    void TimeOut();
    void Close();

    bool ready() const { return ready_; }
    // The placement on screen, "" when none.
    const std::string& showing() const { return showing_; }
    const std::vector<Call>& calls() const { return calls_; }
    const std::string& appKey() const { return appKey_; }

  private:
    struct Waiting {
        AdKind kind;
        std::string placementId;
    };
    void Emit(AdKind kind, AdEvent event, AdEventInfo info);

    AdsListener* listener_ = nullptr;
    bool initialized_ = false;
    bool ready_ = false;
    std::string initFail_;
    std::string appKey_;
    std::string showing_;
    AdKind showingKind_ = AdKind::Splash;
    std::vector<Waiting> waiting_;  // placements asked to load while not ready
    std::vector<std::string> loaded_;
    std::vector<Call> calls_;
};

}  // namespace eng
