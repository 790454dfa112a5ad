#pragma once
// The main scene with the card screens, reached as a player reaches them: from a save of a given
// collection, through the buttons that open the album, the booster screen and the forge.
#include <initializer_list>
#include <utility>

#include "cards/album_menu_control.h"
#include "cards/booster_menu_control.h"
#include "cards/card_view.h"
#include "game_fixture.h"

namespace gametest {

class CardsTest : public GameTest {
  protected:
    CardsTest() {
        // The card screens' shared state lives as long as the program.
        CardView::cardBigView = false;
        BoosterMenuControl::boosterOpening = false;
        BoosterMenuControl::boosterFinished = true;
        BoosterMenuControl::allMenuBooster = false;
        AlbumMenuControl::albumCurrentPage = 1;
        AlbumMenuControl::updateAlbum = false;
    }

    // A household of one cat with these cards (id, copies) and packs in hand.
    void Start(std::initializer_list<std::pair<int, int>> cards, int packs = 1, int gold = 0,
               std::vector<int> groups = {1, 2, 3, 4, 5, 6, 7, 8, 99}) {
        Save([&](PlayerSaveData& d) {
            CatsAtHome(d, 1);
            for (auto [id, copies] : cards) d.pPlayerCards.Add(id, copies);
            d.pPlayerBooster = packs;
            d.pPlayerBoosterGold = gold;
            d.pPlayerPacks = groups;
        });
        LoadGame();
    }

    // Opens a screen the way a player does: the top bar's menu button, then the screen's button
    // in the main menu (its operation, "!OpenBoosterMenu").
    void OpenScreen(const char* operation) {
        ASSERT_TRUE(driver().Tap("MenuButton")) << driver().lastError();
        driver().Seconds(0.4);
        ASSERT_TRUE(driver().Tap(operation)) << driver().lastError();
        driver().Seconds(0.4);
    }
    void Open(const char* button) {
        ASSERT_TRUE(driver().Tap(button)) << driver().lastError();
        driver().Frames(2);
    }
    bool Shown(const char* path) { return driver().Active(path).value_or(false); }
    int Count(const char* path) { return driver().Count(path).value_or(-1); }
    std::string Text(const char* path) { return driver().Text(path).value_or("<none>"); }
    int Copies(int id) {
        const int* n = player().playerCards.Find(id);
        return n ? *n : 0;
    }
    int TotalCopies() {
        int n = 0;
        for (const auto& [id, count] : player().playerCards) n += count;
        return n;
    }
};

}  // namespace gametest
