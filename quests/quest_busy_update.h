#pragma once
// The timer of one quest row: counts the quest's remaining time down from its record, marks it
// complete, and on a tap on the completed row pays the reward, brings the cat home and opens the
// reward message, which the next tap anywhere closes, counting one more completed quest.
#include <string>

#include "core/buscas_var.h"
#include "platform/datetime.h"
#include "platform/handle.h"
#include "platform/object.h"

namespace eng {
class Text;
}
namespace gatolar {
class PlayerData;
}
class SceneDisplayControl;

class QuestBusyUpdate : public eng::ComponentOf<QuestBusyUpdate> {
  public:
    // The reward message is open.
    static bool coinsMessage;
    // From a collection until its message closes; a second collection meanwhile is ignored.
    static bool oneCompleteControl;

    int questId = 0;  // the cat on this quest, its key in playerQuests
    eng::Ref<eng::Object> messageMenu;
    bool activeAd = false;
    bool questComplete = false;

    eng::Ref<gatolar::PlayerData> player;
    eng::Ref<SceneDisplayControl> sceneDisplay;
    eng::DateTime tNow;
    eng::DateTime tQuest;
    eng::DateTime pauseDateTime;
    eng::TimeSpan tQuestOriginal;
    eng::TimeSpan t2;
    std::string timeText;
    float passingTime = 0.0f;
    float pauseTime = 0.0f;
    eng::Ref<eng::Object> questTime;  // the row's "TimeText"
    BuscasVar busca;

    void CompletedQuest();
    void OnCompletedQuest();
    void OpenMessage();
    void CloseMessage();
    void HandleAdResult(bool result);
    void ShowAd() { HandleAdResult(true); }

    void OnStart() override;
    void OnFrame() override;
    void OnPause(bool paused) override;
    void VisitRefs(eng::RefVisitor& v) override {
        v(messageMenu);
        v(player);
        v(sceneDisplay);
        v(questTime);
        v(label_);
    }

  private:
    void SetLabel(const std::string& text);
    bool pauseSeen_ = false;
    // The label changes once a second: timeText is worked out again only when the rounded
    // seconds it shows change, and the Text of questTime is kept once found.
    double labelSeconds_ = 0.0;
    bool labelMade_ = false;
    eng::Ref<eng::Text> label_;
};
