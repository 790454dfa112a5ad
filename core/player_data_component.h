#pragma once
// The player component on the screen object "PlayerData" of the main scene: the saved state
// (core/player_state.h) with what the component does on top of it. It loads the save when the
// scene starts, writes the wallet texts, recruits a cat when the completed-quest count reaches
// the next threshold, shows the new-cat message and the version notice, and saves when the
// application goes to the background or quits.
//
// Like the rest of the game's screen code it lives in the namespace gatolar; the driver, the scene
// and every screen know it as "PlayerData".
#include <optional>
#include <string>
#include <vector>

#include "core/player_save_data.h"
#include "core/player_state.h"
#include "platform/object.h"
#include "platform/widgets.h"

class SceneDisplayControl;

namespace gatolar {

class PlayerData : public eng::ComponentOf<PlayerData>, public ::PlayerState {
  public:
    static eng::Ref<PlayerData> Instance;
    // The new-cat message is open.
    static bool catMessage;

    std::string currentVersion = "1.0.0";
    std::string newVersion;
    std::optional<PlayerSaveData> saveData;

    eng::Ref<eng::Text> coinsText;
    eng::Ref<eng::Text> rubyText;
    eng::Ref<eng::Object> tutorialMenu;
    std::vector<eng::Ref<eng::Object>> cardObjList;
    eng::Ref<eng::Object> messageMenu;
    eng::Ref<SceneDisplayControl> sceneDisplay;

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void VisitRefs(eng::RefVisitor& v) override;

    // Recruits one cat (none when every catalogue row is owned) and opens the new-cat message.
    void AddCatHelper();
    void OpenCatMessage(int catId, const std::string& catName);
    void CloseCatMessage();
    // Tells the player when the remote configuration announces another version.
    void VersionNotice();

    // The new-cat rule: with `catsOwned` cats, has `totalQuests` reached the next threshold?
    static bool NewCatDue(int catsOwned, double totalQuests);
};

}  // namespace gatolar
