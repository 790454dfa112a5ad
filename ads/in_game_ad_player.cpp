/*
 * Drives the bundled SDK from the frame loop and mirrors its state on screen. Each frame ticks the
 * SDK, then builds, updates or removes the panel to match what onScreen() reports; presses go back
 * to the SDK, which decides whether they count. A file-level reference tracks the live player,
 * which EnsureFor creates and Detach removes.
 */
#include "ads/in_game_ad_player.h"

#include <cmath>
#include <string>

#include "ads/in_game_ads_sdk.h"
#include "localization/localize.h"
#include "platform/clock.h"
#include "ui/ui_parts.h"

using eng::Object;

namespace {
// Reads empty once its object is gone (an engine torn down in a test, say).
eng::Ref<InGameAdPlayer> live;
}  // namespace

void InGameAdPlayer::EnsureFor(InGameAdsSdk* sdk) {
    // A player already being destroyed does not count, since it would soon stop ticking; a new one
    // is made instead.
    if (InGameAdPlayer* p = live.Get(); p && p->sdk == sdk && !p->object().IsDestroying()) return;
    Object* root = Object::Create("InGameAd");
    root->layout.Stretch();
    Object::KeepAcrossScenes(root);
    InGameAdPlayer* player = root->AddComponent<InGameAdPlayer>();
    player->sdk = sdk;
    live = player;
}

void InGameAdPlayer::Detach(InGameAdsSdk* sdk) {
    InGameAdPlayer* p = live.Get();
    if (!p || p->sdk != sdk) return;
    // Cleared before Destroy so that a frame still run on this object returns early and does not
    // touch the departing SDK.
    p->sdk = nullptr;
    Object::Destroy(&p->object());
    live = nullptr;
}

void InGameAdPlayer::Close() {
    if (sdk) sdk->PressClose();
}

void InGameAdPlayer::Click() {
    if (sdk) sdk->PressAd();
}

void InGameAdPlayer::OnFrame() {
    if (!sdk) return;
    // Ticking comes first, so the panel below shows this frame's state, including an advertisement
    // that a load's answer has just started.
    sdk->Tick(eng::Time::deltaTime());
    const auto& shown = sdk->onScreen();
    if (!shown) {
        if (Object* p = panel.Get()) {
            Object::Destroy(p);
            // Emptied along with the panel so the next advertisement builds a new one, with the
            // title for its own kind.
            panel = {};
        }
        return;
    }
    if (!panel) BuildPanel();
    // Above whatever the scene has opened since.
    object().SetAsLastSibling();
    // Rounded up, so 4.2 seconds reads 5 and 0 appears only when the countdown is over.
    const int left = static_cast<int>(std::ceil(shown->secondsLeft));
    if (eng::Text* t = countdown.Get()) {
        t->text = std::to_string(left);
        // The timer and the close button occupy the same corner; closable hides one and shows the
        // other.
        if (Object* timer = t->object().parent()) timer->SetActive(!shown->closable);
    }
    if (Object* c = closeButton.Get()) c->SetActive(shown->closable);
}

void InGameAdPlayer::BuildPanel() {
    // Needs an advertisement on screen, which OnFrame has checked before calling.
    const bool rewarded = sdk->onScreen()->kind == eng::AdKind::RewardedVideo;
    Object* p = ui::Fill(&object(), "InGameAdPanel");
    ui::AddImage(p, "", ui::kBackground);  // takes every press meant for the game beneath
    Object* card = ui::Place(p, "AdCard", {0.5f, 0.5f}, {0, 40}, {640, 1000});
    ui::AddPanel(card, ui::kSheet);
    card->AddComponent<eng::Button>()->onClick.AddListener("Click", this, &InGameAdPlayer::Click);

    eng::Text* title =
        ui::AddLabel(card, "AdTitle", "", {0.5f, 1.0f}, {0, -90}, {560, 100}, 44, true);
    title->color = ui::kInk;
    Quillane::BindText(&title->object(), rewarded ? "AD_HOUSE_REWARD_TITLE" : "AD_HOUSE_TITLE");

    ui::AddPicture(ui::Place(card, "AdPack", {0.5f, 0.5f}, {-120, 90}, {260, 390}),
                   "Sprites/UI/BoosterSprites/BoosterGold");
    ui::AddPicture(ui::Place(card, "AdCat", {0.5f, 0.5f}, {140, 40}, {300, 300}),
                   "CatHelpers/cathelper3");

    eng::Text* body = ui::AddLabel(card, "AdText", "", {0.5f, 0.0f}, {0, 200}, {560, 160}, 30);
    body->color = ui::kInk;
    body->wrap = true;
    Quillane::BindText(&body->object(), "AD_HOUSE_TEXT");

    Object* timer = ui::Place(p, "AdCountdown", {1.0f, 1.0f}, {-84, -84}, {96, 96});
    ui::AddPanel(timer, ui::kPrimary, 48.0f);
    eng::Text* count = ui::AddLabel(timer, "Seconds", "", {0.5f, 0.5f}, {0, 0}, {96, 96}, 36, true);
    count->color = ui::LabelColorOn(ui::kPrimary);

    eng::Button* close =
        ui::AddPictureButton(p, "AdClose", "Sprites/UI/Close", {1.0f, 1.0f}, {-84, -84}, {96, 96});
    close->onClick.AddListener("Close", this, &InGameAdPlayer::Close);
    close->object().SetActive(false);

    panel = p->ref();
    countdown = count->object().GetComponent<eng::Text>();
    closeButton = close->object().ref();
}
