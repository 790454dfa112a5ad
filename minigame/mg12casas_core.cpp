/*
 * Holds the state of the duel screen: the coins, the hearts, the current guardian and the pictures
 * of both fighters. OnCreate reads the save, OnStart loads the shared pictures and fills the
 * counters, CreateEnemy sets up a guardian, Ataque records the player's choice, and ResetRound
 * clears it for another round. Idle animations and rounds run as named sequences, started and
 * stopped by those names. Coins are counted in totalCoins and go back into the save record through
 * SavePlayer.
 */
#include "minigame/mg12casas_core.h"

#include <string>

#include "core/save_data.h"
#include "localization/localization_manager.h"
#include "minigame/catalogue/guardians.h"
#include "minigame/duel_flash.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "ui/modal_shade.h"

namespace {

eng::Sprite Load(const std::string& path) {
    return eng::Assets::LoadSprite(path);
}

// A missing object or one without an image is skipped, so callers need not check their references
// first.
void SetPicture(eng::Object* o, const eng::Sprite& sprite) {
    if (!o) return;
    if (auto* image = o->GetComponent<eng::Image>()) image->sprite = sprite;
}

}  // namespace

void MG12CasasCore::OnCreate() {
    // An unreadable file is kept aside and the duel plays from a new game's purse, as the main
    // scene would; the coins then join a fresh save instead of the run ending here.
    pData = SaveData::LoadPlayerOrRecover();
}

void MG12CasasCore::OnStart() {
    // Without a stored preference the music keeps its own volume; a stored 1 means full volume and
    // any other number means silence.
    if (music && eng::Preferences::HasKey("MusicVolume"))
        music->SetVolume(eng::Preferences::GetInt("MusicVolume") == 1 ? 1.0f : 0.0f);
    totalCoins = pData.pCoins;
    ShowCoins();
    enemyId = ARIESID;
    // Has to come before ShowHearts, which draws with the heart pictures loaded here.
    LoadPictures();
    playerHealth = 4;
    ShowHearts();
}

void MG12CasasCore::OnFrame() {
    // Whatever view was brought forward last, the way out stays on top of it.
    if (exit) exit->SetAsLastSibling();
}

void MG12CasasCore::OnPause(bool paused) {
    // The call that ends a pause passes false and writes nothing.
    if (paused) SavePlayer();
}

void MG12CasasCore::OnQuit() {
    SavePlayer();
}

void MG12CasasCore::LoadPictures() {
    fullHeart = Load("Minigames/HeartFull");
    emptyHeart = Load("Minigames/HeartEmpty");
    pButL1 = Load("Minigames/12casas/btn_atkL");
    pButL2 = Load("Minigames/12casas/btn_atkL2");
    pButM1 = Load("Minigames/12casas/btn_atkM");
    pButM2 = Load("Minigames/12casas/btn_atkM2");
    pButH1 = Load("Minigames/12casas/btn_atkH");
    pButH2 = Load("Minigames/12casas/btn_atkH2");
    enemyAtkL = Load("Minigames/12casas/enemyDown");
    enemyAtkM = Load("Minigames/12casas/enemyMed");
    enemyAtkH = Load("Minigames/12casas/enemyUp");
    const std::string knight = "Minigames/12Casas/bronze/bronze_";
    p_idle1 = Load(knight + "idle1");
    p_idle2 = Load(knight + "idle2");
    p_dmg = Load(knight + "dmg");
    p_dead = Load(knight + "dead");
    p_atkL1 = Load(knight + "atkL1");
    p_atkL2 = Load(knight + "atkL2");
    p_atkM1 = Load(knight + "atkM1");
    p_atkM2 = Load(knight + "atkM2");
    p_atkH1 = Load(knight + "atkH1");
    p_atkH2 = Load(knight + "atkH2");
    // The button pictures have only just been loaded, so the buttons are given them now.
    ReleaseButtons();
}

void MG12CasasCore::LoadEnemyPictures(const std::string& name) {
    if (arenaSymbol) arenaSymbol->sprite = Load("Minigames/12Casas/arena_" + name);
    const std::string base = "Minigames/12Casas/" + name + "/" + name + "_";
    e_idle1 = Load(base + "idle1");
    e_idle2 = Load(base + "idle2");
    e_dmg = Load(base + "dmg");
    e_dead = Load(base + "dead");
    e_atkL1 = Load(base + "atkL1");
    e_atkL2 = Load(base + "atkL2");
    e_atkM1 = Load(base + "atkM1");
    e_atkM2 = Load(base + "atkM2");
    e_atkH1 = Load(base + "atkH1");
    e_atkH2 = Load(base + "atkH2");
}

void MG12CasasCore::StartGameCloseTutorial() {
    if (tutorial) tutorial->SetActive(false);
    StartSequence("StartGame", StartGame());
}

void MG12CasasCore::QuitGame() {
    SavePlayer();
    eng::Scenes::Load("Game");
}

void MG12CasasCore::SavePlayer() {
    // pData still holds the count from loading until this copy; saving without it would lose the
    // coins counted since.
    pData.pCoins = totalCoins;
    SaveData::SavePData(pData);
}

void MG12CasasCore::CreateEnemy(int id) {
    // Stops the idle sequences of the previous fight before the pictures they show are replaced
    // and new ones are started.
    StopIdles();
    // A number outside the houses yields Aries, so the code below reads the guardian's own fields
    // and not the id passed in.
    const duel::Guardian& g = duel::GuardianOf(id);
    currentEnemy = std::string(g.name);
    if (enemyNameText)
        enemyNameText->text = Quillane::LocalizationManager::GetTranslationText(g.nameKey);
    difficulty = g.difficulty;
    enemyHealth = g.health;
    if (enemyHealthBar) {
        enemyHealthBar->maxValue = static_cast<float>(g.health);
        enemyHealthBar->SetValueWithoutNotify(static_cast<float>(g.health));
    }
    LoadEnemyPictures(currentEnemy);
    // This one guardian is shown on a separate, larger object. Exactly one of the two objects is
    // made active, and currentEnemyButton follows the same choice.
    const bool big = g.id == SAGITARIUSID;
    if (enemyBigObj) enemyBigObj->SetActive(big);
    if (enemyObj) enemyObj->SetActive(!big);
    currentEnemyButton = big ? enemyBigButton : enemyButton;
    // Must follow LoadEnemyPictures, or the first frame would be the previous guardian's.
    SetEnemyFrame(e_idle1);
    StartSequence("EnemyIdle1", EnemyIdle1());
    StartSequence("PlayerIdle1", PlayerIdle1());
    playerAtk = duel::kNoAttack;
    enemyAtk = eng::Random::Range(1, 4);
    atkResolving = false;
    playerAtacking = false;
    enemyAtacking = false;
    ReleaseButtons();
}

void MG12CasasCore::Ataque(int atk) {
    // Once a clash is being resolved the choice is fixed. Until then the player may press again,
    // and the last press replaces the earlier one.
    if (atkResolving) return;
    playerAtacking = true;
    playerAtk = atk;
    SetPlayerFrame(atk == duel::kLow ? p_atkL1 : atk == duel::kMedium ? p_atkM1 : p_atkH1);
    // Each button is set on every press, so the one chosen before goes back to its released
    // picture.
    SetPicture(btnAtkLow.Get(), atk == duel::kLow ? pButL2 : pButL1);
    SetPicture(btnAtkMed.Get(), atk == duel::kMedium ? pButM2 : pButM1);
    SetPicture(btnAtkHigh.Get(), atk == duel::kHigh ? pButH2 : pButH1);
}

void MG12CasasCore::ResetRound() {
    // Stops every sequence on this component, not just the idles, so the idles have to be started
    // again below.
    StopAllSequences();
    atkResolving = false;
    StartSequence("EnemyIdle1", EnemyIdle1());
    StartSequence("PlayerIdle1", PlayerIdle1());
    playerAtk = duel::kNoAttack;
    playerAtacking = false;
    enemyAtacking = false;
    ReleaseButtons();
    // Started last, so the new round finds the player's choice and the flags already cleared.
    // enemyAtk is not reset here and still holds the last strike.
    StartSequence("NextRound", NextRound());
}

void MG12CasasCore::ReleaseButtons() {
    SetPicture(btnAtkLow.Get(), pButL1);
    SetPicture(btnAtkMed.Get(), pButM1);
    SetPicture(btnAtkHigh.Get(), pButH1);
}

void MG12CasasCore::ShowCoins() {
    if (coinsText) coinsText->text = std::to_string(totalCoins);
}

void MG12CasasCore::ShowHearts() {
    eng::Image* hearts[] = {playerHeart1.Get(), playerHeart2.Get(), playerHeart3.Get(),
                            playerHeart4.Get()};
    // With playerHealth at 3, hearts 0 to 2 are full and heart 3 is empty; at 0 or below all four
    // are empty.
    for (int i = 0; i < 4; ++i)
        if (hearts[i]) hearts[i]->sprite = i < playerHealth ? fullHeart : emptyHeart;
}

void MG12CasasCore::SetPlayerFrame(const eng::Sprite& frame) {
    SetPicture(playerObj.Get(), frame);
}

void MG12CasasCore::SetEnemyFrame(const eng::Sprite& frame) {
    // Both objects get the frame, so callers need not know which of the two is showing the
    // guardian.
    SetPicture(enemyObj.Get(), frame);
    SetPicture(enemyBigObj.Get(), frame);
}

void MG12CasasCore::StopIdles() {
    // Each fighter has two idle sequences and either may be the one running, so all four names are
    // stopped.
    StopSequence("PlayerIdle1");
    StopSequence("PlayerIdle2");
    StopSequence("EnemyIdle1");
    StopSequence("EnemyIdle2");
}

void MG12CasasCore::BringToFront(eng::Object* o) {
    ui::BringToFront(o);
}

eng::AnimationController* MG12CasasCore::MarkerAnimation() const {
    // The result is null when the icon is not set, so callers must check it.
    return playerIcon ? playerIcon->GetComponent<eng::AnimationController>() : nullptr;
}

void MG12CasasCore::VisitRefs(eng::RefVisitor& v) {
    v(arena);
    v(mapaZodiaco);
    v(playerIcon);
    v(playerObj);
    v(enemyObj);
    v(enemyBigObj);
    v(btnAtkLow);
    v(btnAtkMed);
    v(btnAtkHigh);
    v(enemyButton);
    v(enemyBigButton);
    v(currentEnemyButton);
    v(messageMenu);
    v(playerWonScreen);
    v(exit);
    v(tutorial);
    v(enemyHealthBar);
    v(music);
    v(coinsText);
    v(arenaSymbol);
    v(playerHeart1);
    v(playerHeart2);
    v(playerHeart3);
    v(playerHeart4);
    v(flash);
    v(enemyNameText);
    v(playerLostScreen);
}
