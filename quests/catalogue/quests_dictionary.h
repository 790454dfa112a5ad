#pragma once
// The quest catalogue: the eighteen errands, rebuilt in full whenever the completed-quest count
// may have changed, since the duration and reward columns follow that count. A dispatched cat
// works out its own duration and pay (cat_menu.h); these rows are data for whoever wants them.
#include <map>

#include "core/player_data_component.h"
#include "platform/handle.h"
#include "platform/object.h"
#include "quests/catalogue/quests_class.h"

class QuestsDictionary : public eng::ComponentOf<QuestsDictionary> {
  public:
    static std::map<int, QuestsClass> questList;
    // Set by whoever changed the completed-quest count; one rebuild per frame however often set.
    // The flag itself is the player state's (see PlayerData::questCatalogueRequest).
    static inline bool& updateQuestDictionary = gatolar::PlayerData::questCatalogueRequest;

    eng::Ref<gatolar::PlayerData> player;

    // Working fields of the build.
    QuestsClass q1;
    int qDiff = 0;
    int qTime = 0;
    int qReward = 0;

    void CreatDic();
    // The rebuild for a given count, for whoever has no player state at hand.
    void CreatDic(double totalQuests);

    void OnStart() override;
    void OnFrame() override;
    void VisitRefs(eng::RefVisitor& v) override { v(player); }
};
