/*
 * Holds the page references and the paging state for the themed album. The builder fills in the
 * references, and currentScene selects which page is active.
 */
#pragma once
// The eight themed album pages, one per group 1 to 8, paged by the two arrows or the arrow keys.
#include "platform/handle.h"
#include "platform/object.h"
#include "platform/widgets.h"

class AlbumSceneControl : public eng::ComponentOf<AlbumSceneControl> {
  public:
    // Values of currentScene, counted from 1; ChangeAlbumScene maps them to the page references
    // below.
    static constexpr int PIRATEINDEX = 1;
    static constexpr int ELEMENTALINDEX = 2;
    static constexpr int ZODIACINDEX = 3;
    static constexpr int FOODINDEX = 4;
    static constexpr int GREGOINDEX = 5;
    static constexpr int NORDICINDEX = 6;
    static constexpr int EGITOINDEX = 7;
    static constexpr int TRABALHOINDEX = 8;

    eng::Ref<eng::ScrollView> albumScroll;
    eng::Ref<eng::Object> pirateAlbum;
    eng::Ref<eng::Object> elementalAlbum;
    eng::Ref<eng::Object> zodiacAlbum;
    eng::Ref<eng::Object> foodAlbum;
    eng::Ref<eng::Object> gregosAlbum;
    eng::Ref<eng::Object> nordicAlbum;
    eng::Ref<eng::Object> egitoAlbum;
    eng::Ref<eng::Object> trabalhoAlbum;
    eng::Ref<eng::Object> setaR;
    eng::Ref<eng::Object> setaL;

    // The page ChangeAlbumScene chose last; null if that page's reference was not set.
    eng::Ref<eng::Object> currentAlbumObj;
    // Has to equal the highest index above: a larger value would add steps that fall back to the
    // pirate page.
    int totalScene = 8;
    int currentScene = 1;

    void OnStart() override;
    void OnFrame() override;

    void SetaRight();
    void SetaLeft();
    void ChangeAlbumScene();
    void DeactiveAllAlbuns();

    // Passes on each Ref field of the class, so a new one belongs in this list too.
    void VisitRefs(eng::RefVisitor& v) override {
        v(albumScroll);
        v(pirateAlbum);
        v(elementalAlbum);
        v(zodiacAlbum);
        v(foodAlbum);
        v(gregosAlbum);
        v(nordicAlbum);
        v(egitoAlbum);
        v(trabalhoAlbum);
        v(setaR);
        v(setaL);
        v(currentAlbumObj);
    }
};
