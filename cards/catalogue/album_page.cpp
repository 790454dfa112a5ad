/*
 * Works out one album page without touching any scene object. Layout filters the catalogue into a
 * list, counts the pages, then cuts out the page's slice and gives each card in it a position and
 * a look.
 */
#include "cards/catalogue/album_page.h"

#include <algorithm>

AlbumPage AlbumPage::Layout(const std::map<int, CardsClass>& cardsList,
                            const Dictionary<int, int>& playerCards,
                            const std::vector<int>& playerPacks, bool ownedOnly, int page,
                            float width, float height, float cardHeight) {
    AlbumPage out;
    // The map iterates by id, so both lists come out sorted.
    std::vector<const CardsClass*> list;
    if (ownedOnly) {
        // A save may name a card this catalogue does not have; it has nothing to show.
        for (const auto& [id, card] : cardsList)
            if (playerCards.ContainsKey(id)) list.push_back(&card);
        // At least 1, so an empty collection still has one page, with no entries on it.
        out.totalCards = std::max<int>(1, static_cast<int>(list.size()));
    } else {
        // An unowned legendary card is left out altogether, so the totals grow once it is found.
        for (const auto& [id, card] : cardsList)
            if (!card.IsLegendary() || playerCards.ContainsKey(id)) list.push_back(&card);
        out.totalCards = static_cast<int>(list.size());
    }
    // Rounds up: 9 cards give 17 / 9 = 1 page, 10 give 18 / 9 = 2.
    out.totalPages = (out.totalCards + CARDSPERPAGE - 1) / CARDSPERPAGE;

    const int from = std::max(0, CARDSPERPAGE * (page - 1));
    // Page 2 covers indexes 9 to 17, or fewer at the list's end; a page past the end gives no
    // entries.
    const int to = std::min<int>(CARDSPERPAGE * page, static_cast<int>(list.size()));
    // Centre of the top row, its upper edge on the container's: height 800 and cards of 228 give
    // 286.
    float y = height - height * 0.5f - cardHeight * 0.5f;
    for (int i = from; i < to; ++i) {
        const CardsClass& card = *list[i];
        AlbumEntry e;
        e.cardId = card.cardID;
        const int column = (i - from) % COLUMNS;
        e.position = {(column - 1) * width / 3, y};
        // Ownership is tested first, so an owned card of a locked group still shows as owned.
        if (const int* copies = playerCards.Find(card.cardID)) {
            e.kind = AlbumCell::Owned;
            e.copies = *copies;
        } else if (std::find(playerPacks.begin(), playerPacks.end(), card.cardGroup) !=
                   playerPacks.end()) {
            e.kind = AlbumCell::Silhouette;
        } else {
            e.kind = AlbumCell::Chain;
        }
        out.entries.push_back(e);
        if (column == COLUMNS - 1) y -= cardHeight + height / 80;
    }
    return out;
}

eng::Color AlbumPage::ChainColor(int group) {
    // The second step keeps a negative group in range: -1 gives -1, then 3.
    switch (((group % 4) + 4) % 4) {
        case 0:
            return eng::Color::FromBytes(63, 108, 231);
        case 1:
            return eng::Color::FromBytes(47, 203, 58);
        case 2:
            return eng::Color::FromBytes(229, 187, 64);
        default:
            return eng::Color::FromBytes(229, 64, 87);
    }
}
