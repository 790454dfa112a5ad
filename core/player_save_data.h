#pragma once
// The snapshot of the player's state that the save file carries: one field for each saved field
// of PlayerData, in the order the file lists them.
#include <string>
#include <vector>

#include "core/buscas_var.h"
#include "core/dictionary.h"
#include "core/player_cat.h"
#include "core/player_roupa_class.h"
#include "platform/datetime.h"

class PlayerState;

class PlayerSaveData {
  public:
    int pCoins = 0;
    int pRuby = 0;
    Dictionary<int, int> pPlayerCards;
    std::vector<PlayerCatPtr> pPlayerAllCats;
    Dictionary<int, PlayerCatPtr> pPlayerActiveCats;
    std::vector<int> pPlayerBusyCats;
    Dictionary<int, BuscasVar> pPlayerQuests;
    int pPlayerBooster = 0;
    int pPlayerBoosterGold = 0;
    int pPlayerBoosterDiamond = 0;
    double pTotalQuests = 0;
    int pActiveScene = 0;
    std::vector<int> pPlayerScenes;
    std::vector<int> pPlayerPacks;
    bool pDebugMode = false;
    int pAdCount = 0;
    eng::DateTime pCatGoldTime;
    std::vector<PlayerRoupaClass> pHats;
    std::vector<PlayerRoupaClass> pBodys;
    std::vector<PlayerRoupaClass> pFaces;
    std::vector<PlayerRoupaClass> pTails;

    // Not a member in the file: the library the file that was read names the game's classes in.
    // It goes back into the file unchanged, since a .NET reader finds the classes by that name;
    // empty for a new game, which is written with SaveData::libraryName.
    std::string saveLibrary;

    // A new game: 100 coins, 50 rubies, one common booster pack, card groups 1 to 8 and 99, and
    // the device's local time as the golden cat's last time.
    PlayerSaveData();
    // The saved fields of a player. The cats stay the player's own objects.
    explicit PlayerSaveData(const PlayerState& player);

    // Every field zero or empty, for decoders that set every field themselves.
    struct Blank {};
    explicit PlayerSaveData(Blank) {}
};
