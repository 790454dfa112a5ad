/*
 * Shows one themed page at a time in a shared scroll view. The arrows and the arrow keys both go
 * through SetaRight and SetaLeft, which keep currentScene between 1 and totalScene and hide the
 * arrow at either end; ChangeAlbumScene then swaps the page.
 */
#include "cards/album_scene_control.h"

#include "platform/input.h"

namespace {

void Show(const eng::Ref<eng::Object>& o, bool shown) {
    if (o) o->SetActive(shown);
}

}  // namespace

void AlbumSceneControl::OnStart() {
    currentScene = 1;
    Show(setaL, false);
    Show(setaR, true);
    ChangeAlbumScene();
}

void AlbumSceneControl::OnFrame() {
    if (eng::Input::GetKeyDown(eng::Key::Right)) SetaRight();
    if (eng::Input::GetKeyDown(eng::Key::Left)) SetaLeft();
}

void AlbumSceneControl::SetaRight() {
    ++currentScene;
    Show(setaL, true);
    // The keys still work when the arrow is hidden, so the step is clamped: from 8 it goes to 9
    // and back to 8.
    if (currentScene >= totalScene) {
        currentScene = totalScene;
        Show(setaR, false);
    }
    ChangeAlbumScene();
}

void AlbumSceneControl::SetaLeft() {
    --currentScene;
    Show(setaR, true);
    if (currentScene <= 1) {
        currentScene = 1;
        Show(setaL, false);
    }
    ChangeAlbumScene();
}

// Stops the scrolling first, so that motion from the old page does not carry over to the new one.
void AlbumSceneControl::ChangeAlbumScene() {
    if (albumScroll) albumScroll->StopMovement();
    DeactiveAllAlbuns();
    eng::Ref<eng::Object> page;
    switch (currentScene) {
        case ELEMENTALINDEX:
            page = elementalAlbum;
            break;
        case ZODIACINDEX:
            page = zodiacAlbum;
            break;
        case FOODINDEX:
            page = foodAlbum;
            break;
        case GREGOINDEX:
            page = gregosAlbum;
            break;
        case NORDICINDEX:
            page = nordicAlbum;
            break;
        case EGITOINDEX:
            page = egitoAlbum;
            break;
        case TRABALHOINDEX:
            page = trabalhoAlbum;
            break;
        // PIRATEINDEX has no case of its own and lands here.
        default:
            page = pirateAlbum;
            break;
    }
    currentAlbumObj = page;
    if (!page) return;
    page->SetActive(true);
    if (albumScroll) albumScroll->content = page;
    // The pages hang from their top edge, so zero shows the new page from its top, wherever it was
    // last scrolled to.
    page->layout.anchoredPosition = {0, 0};
}

void AlbumSceneControl::DeactiveAllAlbuns() {
    for (auto* page : {&pirateAlbum, &elementalAlbum, &zodiacAlbum, &foodAlbum, &gregosAlbum,
                       &nordicAlbum, &egitoAlbum, &trabalhoAlbum})
        Show(*page, false);
}
