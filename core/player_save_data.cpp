#include "core/player_save_data.h"

#include <chrono>
#include <ctime>

#include "core/player_data.h"

eng::DateTime DeviceLocalNow() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t secs = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&secs, &local);
    auto sub = duration_cast<nanoseconds>(now.time_since_epoch()) % seconds(1);
    eng::DateTime t = eng::DateTime::FromCivil(local.tm_year + 1900, local.tm_mon + 1,
                                               local.tm_mday, local.tm_hour, local.tm_min,
                                               local.tm_sec, eng::DateTimeKind::Local);
    t.ticks += sub.count() / 100;
    return t;
}

PlayerSaveData::PlayerSaveData()
    : pCoins(100),
      pRuby(50),
      pPlayerBooster(1),
      pPlayerPacks{1, 2, 3, 4, 5, 6, 7, 8, 99},
      pCatGoldTime(DeviceLocalNow()) {}

PlayerSaveData::PlayerSaveData(const PlayerData& player)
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
      pTails(player.playerTails) {}
