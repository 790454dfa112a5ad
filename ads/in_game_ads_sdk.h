#pragma once
// The advertising SDK that ships with the game: no network, only our own house advertisements
// (the game's packs and cats) shown full-screen with a countdown. Loads become ready after a
// short delay and now and then fail, as a network's would; a rewarded video pays only once its
// countdown has run out, and only then can it be closed.
//
// It lives on the frame loop: InGameAdPlayer (a kept object made on first use) calls Tick every
// frame and draws what is on screen, so every event is delivered on the main thread.
#include <optional>
#include <string>
#include <vector>

#include "platform/ads_sdk.h"
#include "platform/random.h"

class InGameAdsSdk : public eng::AdsSdk {
  public:
    struct Settings {
        float loadSeconds = 1.5f;  // from a load to its answer
        float failChance = 0.1f;   // of a load, 0 to 1
        float splashSeconds = 3.0f;
        float interstitialSeconds = 5.0f;
        float rewardSeconds = 10.0f;
        uint64_t seed = 0x5eed;  // its own draws, so the game's seeded draws stay the same
    };
    struct OnScreen {
        eng::AdKind kind = eng::AdKind::Splash;
        std::string placementId;
        float secondsLeft = 0;
        bool closable = false;  // the countdown has run out
    };

    explicit InGameAdsSdk(Settings settings);
    InGameAdsSdk() : InGameAdsSdk(Settings{}) {}
    ~InGameAdsSdk() override;
    InGameAdsSdk(const InGameAdsSdk&) = delete;
    InGameAdsSdk& operator=(const InGameAdsSdk&) = delete;

    void Initialize(const std::string& appId, const std::string& appKey) override;
    bool IsInitialized() const override { return initialized_; }
    void SetListener(eng::AdsListener* listener) override { listener_ = listener; }
    void Load(eng::AdKind kind, const std::string& placementId, int timeoutMs = 0) override;
    bool IsReady(const std::string& placementId) const override;
    void Show(eng::AdKind kind, const std::string& placementId) override;

    // One frame: loads answer, the countdown of the advertisement on screen runs.
    void Tick(float dt);
    const std::optional<OnScreen>& onScreen() const { return onScreen_; }
    // The close button: ends the advertisement once its countdown has run out.
    void PressClose();
    // A press on the advertisement itself.
    void PressAd();

    const Settings& settings() const { return settings_; }

  private:
    struct Loading {
        eng::AdKind kind;
        std::string placementId;
        float secondsLeft;
        float timeoutLeft;  // < 0: no limit of the caller's
    };
    void Emit(eng::AdKind kind, eng::AdEvent event, const eng::AdEventInfo& info);
    float SecondsOf(eng::AdKind kind) const;
    void EnsurePlayer();

    Settings settings_;
    eng::Random random_;
    eng::AdsListener* listener_ = nullptr;
    bool initialized_ = false;
    std::vector<Loading> loading_;
    std::vector<std::string> loaded_;
    std::optional<OnScreen> onScreen_;
};
