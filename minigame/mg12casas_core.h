#pragma once
// The twelve-houses duel: the bronze knight climbs the zodiac houses and fights each guardian in
// turn. Every round the guardian shows the height it will strike at and the player answers with
// one of three attacks before the window closes. It works on its own copy of the save file's
// record and writes only the coin balance back, on every way out; the scene always returns to
// "Game".
//
// The duel is paced by timed sequences of this component, each started and stopped by name:
//   StartGame (5 s) -> RoundStart (5 s) -> NextEnemyAtk (window) -> ResolveAtk (1.5 s)
//   -> ResetRound -> NextRound (2 to 7 s) -> NextEnemyAtk ...
//   a guardian falls: PlayerNextEnemy (5 s, with GibMoney's 3-second coin message) -> RoundStart
//   the twelfth falls: PlayerWin (2 s + 5 s); the knight falls: PlayerLose (5 s)
//   PlayerIdle1/2 and EnemyIdle1/2 swap the two idle frames between strikes.
#include <string>

#include "core/player_save_data.h"
#include "platform/animation.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/object.h"
#include "platform/sequence.h"
#include "platform/widgets.h"

class DuelFlash;

class MG12CasasCore : public eng::ComponentOf<MG12CasasCore> {
  public:
    static constexpr int ARIESID = 1;
    static constexpr int TAURUSID = 2;
    static constexpr int GEMINIID = 3;
    static constexpr int CANCERID = 4;
    static constexpr int LEOID = 5;
    static constexpr int VIRGOID = 6;
    static constexpr int LIBRAID = 7;
    static constexpr int SCORPIOID = 8;
    static constexpr int SAGITARIUSID = 9;
    static constexpr int AQUARIUSID = 10;
    static constexpr int CAPRICORNID = 11;
    static constexpr int PISCESID = 12;

    int playerHealth = 4;
    int enemyHealth = 0;
    // 0 none, 1 low, 2 medium, 3 high.
    int playerAtk = 0;
    int enemyAtk = 0;
    int difficulty = 1;
    // The house being fought, 1..12; 13 once the last guardian has fallen.
    int enemyId = 1;
    // The whole coin balance, as shown and as it will be saved.
    int totalCoins = 0;
    int coinReward = 5;
    int winReward = 50;
    bool playerAtacking = false;
    bool enemyAtacking = false;
    bool atkResolving = false;
    float animFrameDelay = 0.35f;
    std::string currentEnemy;
    PlayerSaveData pData;

    eng::Sprite p_idle1, p_idle2, p_atkL1, p_atkL2, p_atkM1, p_atkM2, p_atkH1, p_atkH2, p_dmg,
        p_dead;
    eng::Sprite e_idle1, e_idle2, e_atkL1, e_atkL2, e_atkM1, e_atkM2, e_atkH1, e_atkH2, e_dmg,
        e_dead;
    // 1 released, 2 pressed.
    eng::Sprite pButL1, pButL2, pButM1, pButM2, pButH1, pButH2;
    eng::Sprite enemyAtkL, enemyAtkM, enemyAtkH;
    eng::Sprite fullHeart, emptyHeart;

    // Set by the scene. The figures, buttons and indicators carry their picture on themselves.
    eng::Ref<eng::Object> arena;
    eng::Ref<eng::Object> mapaZodiaco;
    // The marker on the map; its controller takes "enemyID" and "playerWin".
    eng::Ref<eng::Object> playerIcon;
    eng::Ref<eng::Object> playerObj;
    eng::Ref<eng::Object> enemyObj;
    eng::Ref<eng::Object> enemyBigObj;
    eng::Ref<eng::Object> btnAtkLow;
    eng::Ref<eng::Object> btnAtkMed;
    eng::Ref<eng::Object> btnAtkHigh;
    eng::Ref<eng::Object> enemyButton;
    eng::Ref<eng::Object> enemyBigButton;
    eng::Ref<eng::Object> currentEnemyButton;
    eng::Ref<eng::Object> messageMenu;
    eng::Ref<eng::Object> playerWonScreen;
    eng::Ref<eng::Object> exit;
    eng::Ref<eng::Object> tutorial;
    eng::Ref<eng::Slider> enemyHealthBar;
    eng::Ref<eng::MusicSource> music;
    eng::Ref<eng::Text> coinsText;
    eng::Ref<eng::Image> arenaSymbol;
    eng::Ref<eng::Image> playerHeart1;
    eng::Ref<eng::Image> playerHeart2;
    eng::Ref<eng::Image> playerHeart3;
    eng::Ref<eng::Image> playerHeart4;
    // Optional: lights up the arena when a blow lands, so a hit or a lost heart is seen at once.
    eng::Ref<DuelFlash> flash;
    // Optional: the guardian's name over its health bar, and what the player sees on a defeat
    // while the duel winds down.
    eng::Ref<eng::Text> enemyNameText;
    eng::Ref<eng::Object> playerLostScreen;

    // The controls of the screen.
    void StartGameCloseTutorial();
    void AtaqueLow() { Ataque(1); }
    void AtaqueMed() { Ataque(2); }
    void AtaqueHigh() { Ataque(3); }
    void QuitGame();

    void CreateEnemy(int id);
    void ResetRound();
    void SavePlayer();

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    // Going to the background or quitting is a way out too: the coins won so far are saved.
    void OnPause(bool paused) override;
    void OnQuit() override;
    void VisitRefs(eng::RefVisitor& v) override;

  private:
    eng::Sequence StartGame();
    eng::Sequence RoundStart();
    eng::Sequence NextEnemyAtk();
    eng::Sequence ResolveAtk();
    eng::Sequence NextRound();
    eng::Sequence PlayerNextEnemy();
    eng::Sequence GibMoney();
    eng::Sequence PlayerWin();
    eng::Sequence PlayerLose();
    eng::Sequence PlayerIdle1();
    eng::Sequence PlayerIdle2();
    eng::Sequence EnemyIdle1();
    eng::Sequence EnemyIdle2();

    void Ataque(int atk);
    void LoadPictures();
    void LoadEnemyPictures(const std::string& name);
    void ReleaseButtons();
    void ShowCoins();
    void ShowHearts();
    void SetPlayerFrame(const eng::Sprite& frame);
    // Both guardian figures take the frame, so the hidden one is right when it is shown.
    void SetEnemyFrame(const eng::Sprite& frame);
    void StopIdles();
    void BringToFront(eng::Object* o);
    eng::AnimationController* MarkerAnimation() const;
};
