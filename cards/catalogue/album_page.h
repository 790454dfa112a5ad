#pragma once
// What one page of the album grid shows: which cards, in which of the three looks, where. Pure
// rules over the catalogue and the collection, so a page turn is this plus filling templates.
#include <map>
#include <vector>

#include "cards/catalogue/cards_class.h"
#include "core/dictionary.h"
#include "platform/geometry.h"

enum class AlbumCell {
    Owned,       // picture, name, number, copies when more than one
    Silhouette,  // not owned, of the player's groups: the name on a dark card
    Chain,       // of a group not yet unlocked: a chained card with the group's number
};

struct AlbumEntry {
    int cardId = 0;
    AlbumCell kind = AlbumCell::Owned;
    int copies = 0;
    eng::Vec2 position;  // from the centre of the card container
};

struct AlbumPage {
    static constexpr int CARDSPERPAGE = 9;
    static constexpr int COLUMNS = 3;

    int totalCards = 0;
    int totalPages = 0;
    std::vector<AlbumEntry> entries;

    // The page `page` (1-based) of the whole catalogue or of the owned cards only, in a container
    // of `width` x `height` whose cards are `cardHeight` tall.
    static AlbumPage Layout(const std::map<int, CardsClass>& cardsList,
                            const Dictionary<int, int>& playerCards,
                            const std::vector<int>& playerPacks, bool ownedOnly, int page,
                            float width, float height, float cardHeight);

    // The colour of a chain's group number.
    static eng::Color ChainColor(int group);
};
