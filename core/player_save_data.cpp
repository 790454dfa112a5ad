/*
 * Builds the save snapshot in two ways: with a new game's starting values, or copied field by
 * field from a live player for the next save.
 */
#include "core/player_save_data.h"

#include "core/player_state.h"
#include "platform/clock.h"

// pPlayerScenes stays empty here; PlayerData::OnCreate adds scene 0 after loading.
PlayerSaveData::PlayerSaveData()
    : pCoins(100),
      pRuby(50),
      pPlayerBooster(1),
      pPlayerPacks{1, 2, 3, 4, 5, 6, 7, 8, 99},
      pCatGoldTime(eng::Clock::Device().Now()) {}

// Copying the lists copies the shared pointers, so a cat changed later changes in this snapshot
// too.
PlayerSaveData::PlayerSaveData(const PlayerState& player)
    : pCoins(player.playerCoins),
      pRuby(player.playerRuby),
      pPlayerCards(player.playerCards),
      pPlayerAllCats(player.playerAllCats),
      pPlayerActiveCats(player.playerActiveCats),
      pPlayerBusyCats(player.playerBusyCats),
      pPlayerQuests(player.playerQuests),
      pPlayerBooster(player.playerBooster),
      pPlayerBoosterGold(player.playerBoosterGold),
      pPlayerBoosterDiamond(player.playerBoosterDiamond),
      pTotalQuests(player.totalQuests),
      pActiveScene(player.playerActiveScene),
      pPlayerScenes(player.playerScenes),
      pPlayerPacks(player.playerPacks),
      pDebugMode(player.debugMode),
      pAdCount(player.questAdCount),
      pCatGoldTime(player.catGoldTime),
      pHats(player.playerHats),
      pBodys(player.playerBodys),
      pFaces(player.playerFaces),
      pTails(player.playerTails),
      saveLibrary(player.saveLibrary) {}
