#pragma once
// The quest panel: one row (a cat's portrait with its timer) per running quest, rebuilt in full
// from the player state on every request, and the instant-completion shortcut offered on one row.
#include "platform/handle.h"
#include "platform/object.h"

namespace gatolar {
class PlayerData;
}
class SceneDisplayControl;

class QuestMenuControl : public eng::ComponentOf<QuestMenuControl> {
  public:
    // Some row offers the shortcut.
    static bool adOn;
    // A request to rebuild the rows, done once in the next frame however often it is set.
    static bool updateQuests;

    eng::Ref<eng::Object> messageMenu;  // the reward message, handed to each row
    eng::Ref<eng::Object> buscaPrefab;  // the row template, tagged "BuscaPrefab"
    eng::Ref<eng::Object> buscaContainer;
    // Says how to send a cat while no quest is running.
    eng::Ref<eng::Object> emptyText;
    eng::Ref<eng::Object> adButtonObj;  // "AdButton" of the row last built
    eng::Ref<eng::Object> adVoltar;     // "AdBack" of the row last built
    eng::Ref<gatolar::PlayerData> player;
    eng::Ref<SceneDisplayControl> sceneDisplay;

    void UpdateQuestMenu();
    void ClearBuscas();

    void OnStart() override;
    void OnFrame() override;
    void VisitRefs(eng::RefVisitor& v) override {
        v(messageMenu);
        v(buscaPrefab);
        v(buscaContainer);
        v(emptyText);
        v(adButtonObj);
        v(adVoltar);
        v(player);
        v(sceneDisplay);
    }
};
