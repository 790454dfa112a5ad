#pragma once
// The player's whole saved state. This is the part of the player component that the save file
// carries: the saved fields with their new-game values and their properties, and the loading of a
// snapshot into them. The component's behaviour (wallet texts, the new-cat rule, saving on pause)
// is built on top of it.
#include <string>
#include <utility>
#include <vector>

#include "core/buscas_var.h"
#include "core/dictionary.h"
#include "core/player_cat.h"
#include "core/player_roupa_class.h"
#include "platform/datetime.h"

class PlayerSaveData;

class PlayerState {
  public:
    int playerCoins = 100;
    int playerRuby = 50;
    Dictionary<int, int> playerCards;
    std::vector<PlayerCatPtr> playerAllCats;
    Dictionary<int, PlayerCatPtr> playerActiveCats;
    std::vector<int> playerBusyCats;
    std::vector<int> playerPacks{1, 2, 3, 4, 5, 6, 7, 8, 99};
    int questAdCount = 0;
    bool debugMode = false;
    eng::DateTime catGoldTime;
    Dictionary<int, BuscasVar> playerQuests;
    std::vector<PlayerRoupaClass> playerHats;
    std::vector<PlayerRoupaClass> playerBodys;
    std::vector<PlayerRoupaClass> playerFaces;
    std::vector<PlayerRoupaClass> playerTails;
    int playerBooster = 1;
    int playerBoosterGold = 0;
    int playerBoosterDiamond = 0;
    double totalQuests = 0;
    int playerActiveScene = 0;
    std::vector<int> playerScenes{0};
    // The library name of the save file this state was loaded from (see PlayerSaveData).
    std::string saveLibrary;

    // Takes every saved field from a snapshot. The cats are the snapshot's own objects, so a cat
    // shared by the all-cats list and the active-cats map stays one object here.
    void LoadPlayerData(const PlayerSaveData& data);

    int PlayerCoins() const { return playerCoins; }
    void PlayerCoins(int v) { playerCoins = v; }
    int PlayerRuby() const { return playerRuby; }
    void PlayerRuby(int v) { playerRuby = v; }
    const Dictionary<int, int>& PlayerCards() const { return playerCards; }
    void PlayerCards(Dictionary<int, int> v) { playerCards = std::move(v); }
    const std::vector<PlayerCatPtr>& PlayerAllCats() const { return playerAllCats; }
    void PlayerAllCats(std::vector<PlayerCatPtr> v) { playerAllCats = std::move(v); }
    const Dictionary<int, PlayerCatPtr>& PlayerActiveCats() const { return playerActiveCats; }
    void PlayerActiveCats(Dictionary<int, PlayerCatPtr> v) { playerActiveCats = std::move(v); }
    const std::vector<int>& PlayerBusyCats() const { return playerBusyCats; }
    void PlayerBusyCats(std::vector<int> v) { playerBusyCats = std::move(v); }
    const std::vector<int>& PlayerPacks() const { return playerPacks; }
    void PlayerPacks(std::vector<int> v) { playerPacks = std::move(v); }
    int QuestAdCount() const { return questAdCount; }
    void QuestAdCount(int v) { questAdCount = v; }
    bool DebugMode() const { return debugMode; }
    void DebugMode(bool v) { debugMode = v; }
    eng::DateTime CatGoldTime() const { return catGoldTime; }
    void CatGoldTime(eng::DateTime v) { catGoldTime = v; }
    const Dictionary<int, BuscasVar>& PlayerQuests() const { return playerQuests; }
    void PlayerQuests(Dictionary<int, BuscasVar> v) { playerQuests = std::move(v); }
    const std::vector<PlayerRoupaClass>& PlayerHats() const { return playerHats; }
    void PlayerHats(std::vector<PlayerRoupaClass> v) { playerHats = std::move(v); }
    const std::vector<PlayerRoupaClass>& PlayerBodys() const { return playerBodys; }
    void PlayerBodys(std::vector<PlayerRoupaClass> v) { playerBodys = std::move(v); }
    const std::vector<PlayerRoupaClass>& PlayerFaces() const { return playerFaces; }
    void PlayerFaces(std::vector<PlayerRoupaClass> v) { playerFaces = std::move(v); }
    const std::vector<PlayerRoupaClass>& PlayerTails() const { return playerTails; }
    void PlayerTails(std::vector<PlayerRoupaClass> v) { playerTails = std::move(v); }
    int PlayerBooster() const { return playerBooster; }
    void PlayerBooster(int v) { playerBooster = v; }
    int PlayerBoosterGold() const { return playerBoosterGold; }
    void PlayerBoosterGold(int v) { playerBoosterGold = v; }
    int PlayerBoosterDiamond() const { return playerBoosterDiamond; }
    void PlayerBoosterDiamond(int v) { playerBoosterDiamond = v; }
    double TotalQuests() const { return totalQuests; }
    void TotalQuests(double v) { totalQuests = v; }
    int PlayerActiveScene() const { return playerActiveScene; }
    void PlayerActiveScene(int v) { playerActiveScene = v; }
    const std::vector<int>& PlayerScenes() const { return playerScenes; }
    void PlayerScenes(std::vector<int> v) { playerScenes = std::move(v); }
};
