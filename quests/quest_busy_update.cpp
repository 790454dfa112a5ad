/*
 * Carries one quest row from its countdown to the closing of its reward message. The start copies
 * the quest's record and works out the seconds left from the clock; frames then count them down,
 * and a pause is subtracted on return. Running out of time or using the shortcut leads to
 * CompletedQuest, which makes the button collect. Collecting pays, moves the cat from the away
 * list to the home list, saves and opens the message. The two static flags are shared by all rows,
 * so one open message holds back every other collection.
 */
#include "quests/quest_busy_update.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "cats/free_position.h"
#include "cats/scene_display_control.h"
#include "core/player_data_component.h"
#include "core/saturating.h"
#include "core/save_data.h"
#include "core/unbiased_time.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/widgets.h"
#include "quests/catalogue/quest_rules.h"
#include "quests/catalogue/quests_dictionary.h"
#include "quests/quest_menu_control.h"
#include "ui/ui_parts.h"

bool QuestBusyUpdate::coinsMessage = false;
bool QuestBusyUpdate::oneCompleteControl = false;

namespace {

// Where "Ok" sits on the ready pill: the middle of the part that its tick leaves free.
constexpr float kReadyLabelX = -14.0f;

void Show(eng::Object* o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

void QuestBusyUpdate::SetLabel(const std::string& text) {
    if (!questTime) return;
    if (auto* label = questTime->GetComponent(label_)) label->text = text;
}

// questId and activeAd are read here, so whoever adds the component must set them before it
// starts.
void QuestBusyUpdate::OnStart() {
    if (!player) player = eng::Object::FindComponent<gatolar::PlayerData>("PlayerData");
    if (auto* d = eng::Object::FindComponent<SceneDisplayControl>("SceneryBG")) sceneDisplay = d;
    questTime = object().FindChild("TimeText");
    const BuscasVar* record = player ? player->playerQuests.Find(questId) : nullptr;
    if (!record) {
        // Rows are built from the running quests, so this one was collected before it started.
        eng::Log::Error("QuestBusyUpdate: cat " + std::to_string(questId) + " is on no quest");
        eng::Object::Destroy(&object());
        return;
    }
    // A copy is kept because collecting removes the record from playerQuests, while the pay and
    // the message still need its reward and currency.
    busca = *record;

    tNow = UnbiasedTime::Instance()->Now();
    tQuest = busca.buscaStarted;
    tQuestOriginal = eng::TimeSpan::FromSeconds(busca.buscaTime);
    // Time left is the duration minus the time since the start: 414 seconds begun 100 seconds ago
    // leave 314. A quest that ended while nothing was running comes out negative, and the first
    // frame completes it.
    t2 = eng::TimeSpan{tQuestOriginal.ticks - (tNow - tQuest).ticks};
    passingTime = pauseTime = static_cast<float>(quest_rules::TruncateToInt(t2.TotalSeconds()));
    SetLabel(quest_rules::ClockLabel(t2));

    // Only the row with the shortcut listens for a press while its quest is running.
    if (activeAd)
        if (auto* button = GetComponent<eng::Button>())
            button->onClick.AddListener("HandleAdResult", [this] { HandleAdResult(true); });
}

void QuestBusyUpdate::OnFrame() {
    // Should a row marked for destruction still get a frame, it must neither complete its quest
    // nor close the message.
    if (object().IsDestroying()) return;
    if (questComplete) {
        SetLabel("Ok");
    } else {
        passingTime -= eng::Time::deltaTime();
        // CompletedQuest runs once from here, since questComplete sends later frames to the other
        // branch. Setting the time to 0 makes this frame's label "00" instead of a negative
        // number; "Ok" follows in the next frame.
        if (passingTime < 0) {
            CompletedQuest();
            passingTime = 0;
        }
        // SecondsLabel shows the seconds rounded this way.
        const double seconds = std::round(static_cast<double>(passingTime));
        // labelMade_ covers a first value that rounds to 0: it equals the initial labelSeconds_,
        // and without the flag timeText would stay empty.
        if (!labelMade_ || seconds != labelSeconds_) {
            timeText = quest_rules::SecondsLabel(passingTime);
            labelSeconds_ = seconds;
            labelMade_ = true;
        }
        SetLabel(timeText);
    }
    if (coinsMessage && eng::Input::PressBegan()) CloseMessage();
}

// The time away is taken off the value held at the pause: 120 seconds left and 50 away give 70. A
// longer absence gives a negative value, which the next frame turns into completion.
void QuestBusyUpdate::OnPause(bool paused) {
    const eng::DateTime now = UnbiasedTime::Instance()->Now();
    if (paused) {
        pauseTime = passingTime;
        pauseDateTime = now;
        pauseSeen_ = true;
    } else if (pauseSeen_) {
        // A device may report a return to the foreground it never left (at start-up): without
        // a pause of its own the row would count the whole age of the clock as time away.
        passingTime = pauseTime - static_cast<float>((now - pauseDateTime).TotalSeconds());
        pauseSeen_ = false;
    }
}

void QuestBusyUpdate::CompletedQuest() {
    questComplete = true;
    Show(object().FindChild("AdButton"), false);
    Show(object().FindChild("AdBack"), false);
    if (auto* button = GetComponent<eng::Button>()) {
        // The old listeners must go first, or a tap on the shortcut row would run HandleAdResult
        // again as well as collect. It also keeps a repeated call from adding a second collection
        // listener.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener("OnCompletedQuest", this, &QuestBusyUpdate::OnCompletedQuest);
    }
    if (eng::Object* bg = object().FindChild("TimeBg"))
        if (auto* image = bg->GetComponent<eng::Image>()) {
            image->sprite = eng::Assets::LoadSprite("Sprites/UI/V2Buscas/BBTimeReady");
            image->color = eng::Color::White();
        }
    // The ready pill is a light green that the light label of the running time would fade into,
    // and its tick takes the right end: "Ok" turns to ink and moves to the middle of what is left.
    if (questTime)
        if (auto* label = questTime->GetComponent<eng::Text>()) {
            label->color = ui::kInk;
            questTime->layout.anchoredPosition.x = kReadyLabelX;
        }
    if (auto* picture = GetComponent<eng::Graphic>())
        picture->color = eng::Color::FromBytes(216, 248, 166);
}

// A true result completes the quest however much time is left; passingTime stays as it is, because
// questComplete alone stops the countdown. Nothing is paid here: that takes a tap on the completed
// row.
void QuestBusyUpdate::HandleAdResult(bool result) {
    if (!result) return;
    eng::Log::Info("Video completed - Offer a reward to the player");
    QuestMenuControl::adOn = false;
    CompletedQuest();
}

void QuestBusyUpdate::OnCompletedQuest() {
    if (oneCompleteControl || !player) return;
    oneCompleteControl = true;
    gatolar::PlayerData& p = *player;

    p.playerQuests.Remove(questId);
    // DispatchPay gives currency 1 or 2, so the other branch is the ruby one.
    if (busca.buscaCurrency == 1)
        p.playerCoins = SaturatingAdd(p.playerCoins, busca.buscaReward);
    else
        p.playerRuby = SaturatingAdd(p.playerRuby, busca.buscaReward);

    const int positions = sceneDisplay ? static_cast<int>(sceneDisplay->scenePos.size()) : 0;
    // The position is chosen before the cat is added to playerActiveCats, so the list passed does
    // not yet hold its new record.
    const int pos = PositionForCat(p.playerActiveCats, positions, "QuestBusyUpdate");
    const int scene = eng::Random::Range(0, static_cast<int>(p.playerScenes.size()));
    auto home = std::make_shared<PlayerCat>(questId, scene, pos, std::string(), false, false, false,
                                            false, false, 0, 0, 0, 0);

    if (auto it = std::find(p.playerBusyCats.begin(), p.playerBusyCats.end(), questId);
        it != p.playerBusyCats.end())
        p.playerBusyCats.erase(it);
    if (!p.playerActiveCats.Add(questId, home)) {
        // Only a save from elsewhere has a cat at home that is also away; it comes home again.
        eng::Log::Error("QuestBusyUpdate: cat " + std::to_string(questId) +
                        " was at home and away at once");
        p.playerActiveCats.Set(questId, home);
    }

    if (sceneDisplay) sceneDisplay->DisplayOneCat(questId, false, false);
    // Saving waits until the quest is removed, the reward paid and the cat back home, so one save
    // holds all three changes.
    SaveData::SavePlayer(p);
    QuestsDictionary::updateQuestDictionary = true;
    OpenMessage();
}

void QuestBusyUpdate::OpenMessage() {
    // Raised even when there is no panel to show, because the next press must still reach
    // CloseMessage, which releases oneCompleteControl.
    coinsMessage = true;
    eng::Object* panel = messageMenu.Get();
    if (!panel) return;
    panel->SetActive(true);
    eng::Object* message = panel->FindChild("CoinsMessage");
    Show(message, true);
    if (auto* picture = panel->GetComponent<eng::Graphic>())
        picture->color = eng::Color::FromBytes(172, 253, 164);
    if (!message) return;
    if (eng::Object* coin = message->FindChild("CMCoin"))
        if (auto* image = coin->GetComponent<eng::Image>())
            image->sprite = eng::Assets::LoadSprite(busca.buscaCurrency == 2 ? "Sprites/UI/rubyIcon"
                                                                             : "Sprites/UI/Coin");
    if (eng::Object* value = message->FindChild("CMCoinValue"))
        if (auto* text = value->GetComponent<eng::Text>())
            text->text = std::to_string(busca.buscaReward);
}

void QuestBusyUpdate::CloseMessage() {
    coinsMessage = false;
    if (eng::Object* panel = messageMenu.Get()) {
        Show(panel->FindChild("CoinsMessage"), false);
        panel->SetActive(false);
    }
    QuestMenuControl::updateQuests = true;
    // The quest is counted here and not at collection; going from 4 to 5 is what makes
    // DispatchDraws true.
    if (player) player->totalQuests += 1;
    // From here on another completed row can be collected.
    oneCompleteControl = false;
    eng::Object::Destroy(&object());
}
