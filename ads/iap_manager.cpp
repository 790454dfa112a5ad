/*
 * Turns a pack identifier into a rewarded video whose reward action adds the pack's coins and
 * rubies to the player and saves. An unknown identifier is logged and pays nothing.
 */
#include "ads/iap_manager.h"

#include <array>

#include "ads/ad_manager.h"
#include "core/player_data_component.h"
#include "core/saturating.h"
#include "core/save_data.h"
#include "platform/log.h"

namespace {

struct Pack {
    // Refers to one of IAPManager's static strings, so copies of a Pack stay valid after the call
    // that made them.
    const std::string& id;
    int coins;
    int rubies;
};

// In the order the identifiers are compared.
const std::array<Pack, 6>& Packs() {
    static const std::array<Pack, 6> packs{{
        {IAPManager::RUBY_25, 0, 25},
        {IAPManager::RUBY_100, 0, 100},
        {IAPManager::RUBY_300, 0, 300},
        {IAPManager::RCOIN_50, 150, 50},
        {IAPManager::RCOIN_150, 500, 150},
        {IAPManager::RCOIN_450, 1800, 450},
    }};
    return packs;
}

}  // namespace

void IAPManager::ProcessPurchase(const std::string& purchasedID) {
    const Pack* chosen = nullptr;
    for (const Pack& p : Packs())
        if (p.id == purchasedID) {
            chosen = &p;
            break;
        }
    if (!chosen) {
        eng::Log::Info("ProcessPurchase: FAIL. Unrecognized product: '" + purchasedID + "'");
        return;
    }
    AdManager* ads = AdManager::Instance();
    if (!ads) return;
    const Pack pack = *chosen;
    ads->ShowRewardVideo(
        [pack] {
            eng::Log::Info("ProcessPurchase: PASS. Product: '" + pack.id + "'");
            // Looked up when the reward arrives, not when the button is pressed, as the whole
            // video lies between the two. The save follows both additions so it holds the complete
            // reward.
            gatolar::PlayerData* player = gatolar::PlayerData::Instance.Get();
            if (!player) return;
            player->playerCoins = SaturatingAdd(player->playerCoins, pack.coins);
            player->playerRuby = SaturatingAdd(player->playerRuby, pack.rubies);
            SaveData::SavePlayer(*player);
        },
        "reward pack " + pack.id);
}
