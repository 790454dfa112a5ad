#pragma once
// The album grid: the catalogue in pages of nine, owned cards in full, unowned cards of the
// player's groups as silhouettes, cards of locked groups as chains; a toggle limits it to owned
// cards.
#include "platform/handle.h"
#include "platform/object.h"
#include "platform/widgets.h"

namespace gatolar {
class PlayerData;
}

class AlbumMenuControl : public eng::ComponentOf<AlbumMenuControl> {
  public:
    // Shared by every grid, so the page survives the album being closed and opened again.
    static inline int albumCurrentPage = 1;
    // Rebuild on the next frame.
    static inline bool updateAlbum = false;

    eng::Ref<eng::Object> cardPrefab;  // instances carry the tag "AlbumCard"
    eng::Ref<eng::Object> setaRight;
    eng::Ref<eng::Object> setaLeft;
    eng::Ref<eng::Toggle> collectedCards;

    eng::Ref<gatolar::PlayerData> player;
    eng::Ref<eng::Text> pageText;
    eng::Ref<eng::Object> cardContainer;
    float cardContainerWidth = 0;
    float cardContainerHeight = 0;

    int cardsPerPage = 9;
    int totalCards = 0;
    int totalPages = 0;
    bool showPCardsOnly = false;

    void OnStart() override;
    void OnFrame() override;

    void UpdateAlbumView();
    void PagePlus();
    void PageMinus();
    void CollectedCardsToggle();
    void ClearAlbumView();

    void VisitRefs(eng::RefVisitor& v) override {
        v(cardPrefab);
        v(setaRight);
        v(setaLeft);
        v(collectedCards);
        v(player);
        v(pageText);
        v(cardContainer);
    }
};
