// The card catalogue and the album as a player feels them: building the catalogue (at the start
// of the main scene and at each change of language), the rules of one album page, and a whole
// page turn of the album grid in the main scene (the rules, the old cards removed, nine new ones
// made and filled, and the frame that follows). Logic only; nothing is drawn.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/menu_button_control.h"
#include "cards/album_menu_control.h"
#include "cards/catalogue/album_page.h"
#include "cards/catalogue/cards_dictionary.h"
#include "core/player_save_data.h"
#include "core/save_data.h"
#include "localization/localization_manager.h"
#include "platform/assets.h"
#include "platform/backends/headless/headless_backend.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "scenes/game.h"
#include "scenes/registry.h"
#include "ui/navigation.h"

namespace {

const eng::DateTime kStart = eng::DateTime::FromCivil(2026, 5, 1, 9, 30, 0);

// Half the catalogue owned, some of it twice, and one legendary card.
PlayerSaveData HalfTheAlbum() {
    PlayerSaveData save;
    save.pCatGoldTime = kStart;
    save.pPlayerScenes = {0};
    auto cat =
        std::make_shared<PlayerCat>(0, 0, 0, "Mina", false, false, false, false, false, 0, 0, 0, 0);
    save.pPlayerAllCats.push_back(cat);
    save.pPlayerActiveCats.Add(0, cat);
    for (int id = 0; id < 169; id += 2) save.pPlayerCards.Add(id, 1 + id % 3);
    return save;
}

struct Game {
    eng::HeadlessBackend backend{Options()};
    Game() {
        RegisterScenes();
        if (!eng::Scenes::IsRegistered(kGameScene)) RegisterGameScene();
        SaveData::SavePData(HalfTheAlbum());
        eng::Scenes::Load(kGameScene);
        for (int i = 0; i < 5; ++i) backend.NewFrame();
    }
    static eng::HeadlessOptions Options() {
        eng::HeadlessOptions o;
        o.clockStart = kStart;
        return o;
    }
};

// The album open on its grid, as its tab shows it.
eng::Object* ShowGrid() {
    MenuButtonControl::Instance->OpenAlbumMenu();
    eng::Object* album = ui::Navigation::Panel(ui::ALBUMMENUINDEX);
    album->FindChild("Sheet/AlbumPages")->SetActive(false);
    eng::Object* grid = album->FindChild("Sheet/AlbumGrid");
    grid->SetActive(true);
    return grid;
}

void BM_BuildCatalogue(benchmark::State& state) {
    eng::Log::SetEcho(false);
    Game game;  // the assets and the localization store, as the game has them
    CardsDictionary dictionary;
    for (auto _ : state) {
        dictionary.CreateCardList();
        benchmark::DoNotOptimize(CardsDictionary::cardsList.size());
    }
}
BENCHMARK(BM_BuildCatalogue)->Unit(benchmark::kMicrosecond);

void BM_AlbumPageRules(benchmark::State& state) {
    eng::Log::SetEcho(false);
    Game game;
    const PlayerSaveData save = HalfTheAlbum();
    const std::vector<int> packs{1, 2, 3, 4, 5, 6, 7, 8, 99};
    int page = 1;
    for (auto _ : state) {
        AlbumPage p = AlbumPage::Layout(CardsDictionary::cardsList, save.pPlayerCards, packs, false,
                                        page, 492, 720, 228);
        benchmark::DoNotOptimize(p.entries.data());
        page = page % 18 + 1;
    }
}
BENCHMARK(BM_AlbumPageRules)->Unit(benchmark::kMicrosecond);

// One press of the grid's right arrow and the frame after it, over and over (at the last page
// the grid goes back to the first, as a press of the left arrow would).
void BM_AlbumPageTurn(benchmark::State& state) {
    eng::Log::SetEcho(false);
    Game game;
    eng::Object* grid = ShowGrid();
    for (int i = 0; i < 30; ++i) game.backend.NewFrame();
    auto* album = grid->GetComponent<AlbumMenuControl>();
    for (auto _ : state) {
        if (AlbumMenuControl::albumCurrentPage == album->totalPages)
            AlbumMenuControl::albumCurrentPage = 0;
        album->PagePlus();
        game.backend.NewFrame();
    }
}
BENCHMARK(BM_AlbumPageTurn)->Unit(benchmark::kMicrosecond);

// The frame alone with the grid open, to tell the page turn's share from the frame's.
void BM_AlbumOpenFrame(benchmark::State& state) {
    eng::Log::SetEcho(false);
    Game game;
    ShowGrid();
    for (int i = 0; i < 30; ++i) game.backend.NewFrame();
    for (auto _ : state) game.backend.NewFrame();
}
BENCHMARK(BM_AlbumOpenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
