// The timed sequences of the duel: the rounds, the fall of a guardian or of the knight, and the
// idle frames between strikes.
#include "localization/localization_manager.h"
#include "minigame/catalogue/guardians.h"
#include "minigame/duel_flash.h"
#include "minigame/mg12casas_core.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "ui/send_text_message.h"

// The sequences hand over to each other: one ends by starting the next under that sequence's own
// name. Keep the string and the method alike, because StopSequence finds a running sequence by
// that string.
eng::Sequence MG12CasasCore::StartGame() {
    CreateEnemy(ARIESID);
    co_await eng::Wait(5);
    BringToFront(arena.Get());
    StartSequence("RoundStart", RoundStart());
}

eng::Sequence MG12CasasCore::RoundStart() {
    co_await eng::Wait(5);
    // The idle pair takes turns, so at this moment either name may be the one waiting; both are
    // stopped before the strike picture goes up.
    StopSequence("EnemyIdle1");
    StopSequence("EnemyIdle2");
    StartSequence("NextEnemyAtk", NextEnemyAtk());
}

eng::Sequence MG12CasasCore::NextEnemyAtk() {
    enemyAtacking = true;
    // A cycling guardian steps on from the value enemyAtk still holds from before, so whatever
    // resets that field also decides where the cycle picks up.
    enemyAtk =
        duel::StrikesInCycle(difficulty) ? duel::NextInCycle(enemyAtk) : eng::Random::Range(1, 4);
    const float window = duel::ReactionWindow(difficulty);
    if (currentEnemyButton) {
        currentEnemyButton->SetActive(true);
        if (auto* indicator = currentEnemyButton->GetComponent<eng::Image>())
            indicator->sprite = enemyAtk == duel::kLow      ? enemyAtkL
                                : enemyAtk == duel::kMedium ? enemyAtkM
                                                            : enemyAtkH;
    }
    SetEnemyFrame(enemyAtk == duel::kLow ? e_atkL1 : enemyAtk == duel::kMedium ? e_atkM1 : e_atkH1);
    // An answer put into playerAtk during this wait still counts, as the field is not read until
    // ResolveAtk starts.
    co_await eng::Wait(window);
    StartSequence("ResolveAtk", ResolveAtk());
}

// Settles one exchange and picks what follows. Pictures are set in rising priority with no wait
// between them, so the last one set stays: strike, then damage, then death. With playerHealth at 1
// and a PlayerHit, the knight gets p_dmg, drops to 0, gets p_dead, and 1.5 seconds later
// PlayerLose starts.
eng::Sequence MG12CasasCore::ResolveAtk() {
    atkResolving = true;
    StopSequence("PlayerIdle1");
    StopSequence("PlayerIdle2");
    if (currentEnemyButton) currentEnemyButton->SetActive(false);

    const duel::Clash clash = duel::Resolve(playerAtk, enemyAtk);
    SetEnemyFrame(enemyAtk == duel::kLow ? e_atkL2 : enemyAtk == duel::kMedium ? e_atkM2 : e_atkH2);
    // With no answer (0) none of these match, and the knight keeps his frame unless the hit below
    // replaces it.
    if (playerAtk == duel::kLow) SetPlayerFrame(p_atkL2);
    if (playerAtk == duel::kMedium) SetPlayerFrame(p_atkM2);
    if (playerAtk == duel::kHigh) SetPlayerFrame(p_atkH2);
    if (clash == duel::Clash::PlayerHit) {
        SetPlayerFrame(p_dmg);
        --playerHealth;
    } else if (clash == duel::Clash::GuardianHit) {
        SetEnemyFrame(e_dmg);
        --enemyHealth;
    }
    if (flash && clash != duel::Clash::NoHit) flash->Flash(clash == duel::Clash::GuardianHit);

    if (enemyHealthBar) enemyHealthBar->SetValueWithoutNotify(static_cast<float>(enemyHealth));
    ShowHearts();
    if (enemyHealth <= 0) SetEnemyFrame(e_dead);
    if (playerHealth <= 0) SetPlayerFrame(p_dead);

    co_await eng::Wait(1.5);
    // One clash takes a point from one side at most. Should both ever stand at zero, the
    // guardian's fall is tested first and the knight wins.
    if (enemyHealth <= 0)
        StartSequence("PlayerNextEnemy", PlayerNextEnemy());
    else if (playerHealth <= 0)
        StartSequence("PlayerLose", PlayerLose());
    else
        ResetRound();
}

eng::Sequence MG12CasasCore::NextRound() {
    co_await eng::Wait(eng::Random::Range(2.0f, 7.0f));
    StopSequence("EnemyIdle1");
    StopSequence("EnemyIdle2");
    StartSequence("NextEnemyAtk", NextEnemyAtk());
}

// Pays for the fallen guardian, then moves on. enemyId is raised before the test: leaving house 11
// gives 12 and the climb goes on, leaving house 12 gives 13 and the duel is won. Between houses
// the reward stays in totalCoins, with no save here.
eng::Sequence MG12CasasCore::PlayerNextEnemy() {
    totalCoins += coinReward;
    ShowCoins();
    ++enemyId;
    if (enemyId <= duel::kHouses) {
        BringToFront(mapaZodiaco.Get());
        if (auto* marker = MarkerAnimation()) marker->SetInt("enemyID", enemyId);
        CreateEnemy(enemyId);
        // Started after the map comes forward, so that the message lands above it. It runs beside
        // this sequence and asks to close after 3 of the 5 seconds.
        StartSequence("GibMoney", GibMoney());
        co_await eng::Wait(5);
        BringToFront(arena.Get());
        StartSequence("RoundStart", RoundStart());
    } else {
        // The twelfth reward is saved before PlayerWin begins its wait. Starting from 100 coins
        // with the default rewards, 105 is saved here and 155 once the win reward is added.
        SavePlayer();
        BringToFront(mapaZodiaco.Get());
        if (auto* marker = MarkerAnimation()) marker->SetBool("playerWin", true);
        StartSequence("PlayerWin", PlayerWin());
    }
}

eng::Sequence MG12CasasCore::GibMoney() {
    SendTextMessage::CoinsMessage(
        Quillane::LocalizationManager::GetTranslationText("MSGMENU_COINDESC"), coinReward, 1);
    BringToFront(messageMenu.Get());
    co_await eng::Wait(3);
    // Only a message still open is closed: a request left over after the player tapped it away
    // would shut the next house's message the moment it opened.
    if (SendTextMessage::coinMessageActive) SendTextMessage::closeCoinMSG = true;
}

eng::Sequence MG12CasasCore::PlayerWin() {
    co_await eng::Wait(2);
    if (playerWonScreen) {
        playerWonScreen->SetActive(true);
        BringToFront(playerWonScreen.Get());
    }
    totalCoins += winReward;
    ShowCoins();
    SavePlayer();
    co_await eng::Wait(5);
    eng::Scenes::Load("Game");
}

eng::Sequence MG12CasasCore::PlayerLose() {
    SavePlayer();
    if (playerLostScreen) {
        playerLostScreen->SetActive(true);
        BringToFront(playerLostScreen.Get());
    }
    co_await eng::Wait(5);
    eng::Scenes::Load("Game");
}

// Each idle frame starts the other after its delay. The flag is read after the wait, so raising it
// ends the pair at the next swap, and the pair must then be started afresh.
eng::Sequence MG12CasasCore::PlayerIdle1() {
    SetPlayerFrame(p_idle1);
    co_await eng::Wait(animFrameDelay);
    if (!playerAtacking) StartSequence("PlayerIdle2", PlayerIdle2());
}

eng::Sequence MG12CasasCore::PlayerIdle2() {
    SetPlayerFrame(p_idle2);
    co_await eng::Wait(animFrameDelay);
    if (!playerAtacking) StartSequence("PlayerIdle1", PlayerIdle1());
}

// enemyAtacking has to be lowered before this pair is restarted; otherwise one frame is shown and
// the swapping ends.
eng::Sequence MG12CasasCore::EnemyIdle1() {
    SetEnemyFrame(e_idle1);
    co_await eng::Wait(animFrameDelay);
    if (!enemyAtacking) StartSequence("EnemyIdle2", EnemyIdle2());
}

eng::Sequence MG12CasasCore::EnemyIdle2() {
    SetEnemyFrame(e_idle2);
    co_await eng::Wait(animFrameDelay);
    if (!enemyAtacking) StartSequence("EnemyIdle1", EnemyIdle1());
}
