/*
 * Puts a loaded snapshot into the live player state, the reverse of PlayerSaveData's constructor
 * from a PlayerState.
 */
#include "core/player_state.h"

#include "core/player_save_data.h"

// Replaces each saved field outright and merges nothing. A field added to the save needs a line
// here and one in that constructor, or it is lost between runs.
void PlayerState::LoadPlayerData(const PlayerSaveData& data) {
    playerCoins = data.pCoins;
    playerRuby = data.pRuby;
    playerCards = data.pPlayerCards;
    playerAllCats = data.pPlayerAllCats;
    playerActiveCats = data.pPlayerActiveCats;
    playerBusyCats = data.pPlayerBusyCats;
    playerQuests = data.pPlayerQuests;
    playerBooster = data.pPlayerBooster;
    playerBoosterGold = data.pPlayerBoosterGold;
    playerBoosterDiamond = data.pPlayerBoosterDiamond;
    totalQuests = data.pTotalQuests;
    playerActiveScene = data.pActiveScene;
    playerScenes = data.pPlayerScenes;
    playerPacks = data.pPlayerPacks;
    debugMode = data.pDebugMode;
    questAdCount = data.pAdCount;
    catGoldTime = data.pCatGoldTime;
    playerHats = data.pHats;
    playerBodys = data.pBodys;
    playerFaces = data.pFaces;
    playerTails = data.pTails;
    saveLibrary = data.saveLibrary;
}
