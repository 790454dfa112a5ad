#pragma once
// The advertising SDK as the game sees it: initialised with an application id and key, it loads
// and shows advertisements per placement id and reports what happened through AdsListener. Events
// are delivered on the main thread (the scripted implementation calls the listener from whoever
// drives it; a real SDK's implementation queues them for the frame loop).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class AdKind { Splash, Interstitial, RewardedVideo };

class AdsListener {
  public:
    virtual ~AdsListener() = default;
    virtual void OnAdLoaded(const std::string& /*placementId*/) {}
    virtual void OnAdFailed(const std::string& /*placementId*/, const std::string& /*error*/) {}
    virtual void OnAdShown(const std::string& /*placementId*/) {}
    virtual void OnAdReward(const std::string& /*placementId*/) {}
    virtual void OnAdClosed(const std::string& /*placementId*/) {}
};

class AdsSdk {
  public:
    virtual ~AdsSdk() = default;
    virtual void Initialize(const std::string& appId, const std::string& appKey) = 0;
    virtual bool IsInitialized() const = 0;
    // The listener is not owned; nullptr stops the events.
    virtual void SetListener(AdsListener* listener) = 0;
    virtual void Load(AdKind kind, const std::string& placementId) = 0;
    virtual bool IsReady(const std::string& placementId) const = 0;
    virtual void Show(AdKind kind, const std::string& placementId) = 0;

    // The running engine's (services.h); a ScriptedAdsSdk unless the backend gives another.
    static AdsSdk& Current();
};

// The test SDK: nothing happens on its own. A test or the driver says what the network does:
// SetReady(true) makes loads succeed (and reports loaded for the ones waiting), Fail() fails the
// advertisement being shown (or every waiting load), Reward() and Close() end the one on screen.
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
    void Load(AdKind kind, const std::string& placementId) override;
    bool IsReady(const std::string& placementId) const override;
    void Show(AdKind kind, const std::string& placementId) override;

    void SetReady(bool ready);
    void Reward();
    void Fail(const std::string& error = "no fill");
    void Close();

    bool ready() const { return ready_; }
    // The placement on screen, "" when none.
    const std::string& showing() const { return showing_; }
    const std::vector<Call>& calls() const { return calls_; }
    const std::string& appKey() const { return appKey_; }

  private:
    AdsListener* listener_ = nullptr;
    bool initialized_ = false;
    bool ready_ = false;
    std::string appKey_;
    std::string showing_;
    std::vector<std::string> waiting_;  // placements asked to load while not ready
    std::vector<std::string> loaded_;
    std::vector<Call> calls_;
};

}  // namespace eng
