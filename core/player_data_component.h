#pragma once
// The player component on the screen object "PlayerData" of the main scene: the saved state
// (core/player_state.h) with what the component does on top of it. It loads the save when the
// scene starts, writes the wallet texts, closes the new-cat message, shows the version notice,
// and saves when the application goes to the background or quits. Recruiting a cat when the
// completed-quest count reaches the next threshold is NewCatRule's (cats/recruiting.h), beside it
// on the same object.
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
    // The quest catalogue's rebuild request, known to every screen as
    // QuestsDictionary::updateQuestDictionary (a reference to this flag). It lives here because
    // the player state asks for a rebuild once it has applied a save, and sits below the catalogue.
    static bool questCatalogueRequest;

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
    // These two need the cat catalogue and the scenery, so they are defined with recruiting
    // (cats/recruiting.cpp), on the screens' floor; the player state itself never calls them.
    void AddCatHelper();
    void OpenCatMessage(int catId, const std::string& catName);
    void CloseCatMessage();
    // Tells the player when the remote configuration announces another version.
    void VersionNotice();

    // The new-cat rule: with `catsOwned` cats, has `totalQuests` reached the next threshold?
    static bool NewCatDue(int catsOwned, double totalQuests);
};

}  // namespace gatolar
