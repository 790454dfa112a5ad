/*
 * Draws one page of the card catalogue as objects under cardContainer, and handles its paging and
 * its switch to owned cards only. The arrows, the toggle and the updateAlbum flag lead to
 * UpdateAlbumView, which destroys the cards on show, asks AlbumPage::Layout for the current page
 * and instantiates a card for each entry it returns. OnStart has to measure the container before
 * the first rebuild, since the layout works from those sizes.
 */
#include "cards/album_menu_control.h"

#include <string>

#include "cards/card_prefab.h"
#include "cards/card_view.h"
#include "cards/catalogue/album_page.h"
#include "cards/catalogue/cards_dictionary.h"
#include "core/player_data_component.h"

namespace {

void Show(const eng::Ref<eng::Object>& o, bool shown) {
    if (o) o->SetActive(shown);
}

}  // namespace

void AlbumMenuControl::OnStart() {
    player = eng::Object::FindComponent<gatolar::PlayerData>("PlayerData");
    if (eng::Object* text = object().FindChild("TextPage"))
        pageText = text->GetComponent<eng::Text>();
    cardContainer = object().FindChild("CardContainer");
    if (cardContainer) {
        cardContainerWidth = cardContainer->Width();
        cardContainerHeight = cardContainer->Height();
    }
    if (collectedCards)
        collectedCards->onValueChanged.AddListener("CollectedCardsToggle",
                                                   [this](bool) { CollectedCardsToggle(); });
    Show(setaLeft, false);
    UpdateAlbumView();
}

void AlbumMenuControl::OnFrame() {
    if (pageText)
        pageText->text = std::to_string(albumCurrentPage) + "/" + std::to_string(totalPages);
    // Setting the flag several times before this point still costs one rebuild, as UpdateAlbumView
    // clears it.
    if (updateAlbum) UpdateAlbumView();
    // Goes with the guards in PagePlus and PageMinus: neither the toggle nor the arrows change the
    // page while a card is enlarged.
    if (collectedCards) collectedCards->interactable = !CardView::cardBigView;
}

void AlbumMenuControl::UpdateAlbumView() {
    // Cleared ahead of the checks below, so a rebuild that lacks the player, the container or the
    // template is not tried again on each frame.
    updateAlbum = false;
    ClearAlbumView();
    if (!player || !cardContainer || !cardPrefab) return;
    const AlbumPage page = AlbumPage::Layout(
        CardsDictionary::cardsList, player->playerCards, player->playerPacks, showPCardsOnly,
        albumCurrentPage, cardContainerWidth, cardContainerHeight, cardPrefab->Height());
    // The layout's totals replace those that CollectedCardsToggle worked out.
    totalCards = page.totalCards;
    totalPages = page.totalPages;
    // Page 1 of 3 shows only the right arrow, page 3 of 3 only the left, and page 1 of 1 neither.
    Show(setaLeft, albumCurrentPage != 1);
    Show(setaRight, totalPages != albumCurrentPage);

    for (const AlbumEntry& e : page.entries) {
        const CardsClass& card = CardsDictionary::cardsList.at(e.cardId);
        // The cards are new on each rebuild, so the cases below set only what differs from the
        // template and have no earlier card's state to undo.
        eng::Object* o = eng::Object::Instantiate(*cardPrefab, cardContainer.Get());
        o->layout.anchoredPosition = e.position;
        if (auto* image = o->FindChild("CardImage")->GetComponent<eng::Image>())
            image->sprite = card.cardSprite;
        card_parts::SetText(o, "CardName", card.cardName);
        card_parts::SetText(o, "CardNumber", card.cardNumber);
        switch (e.kind) {
            case AlbumCell::Owned:
                // A single copy leaves the badge as the template has it; three copies read "3x".
                if (e.copies > 1) {
                    card_parts::SetShown(o, "CardCopiesBG", true);
                    card_parts::SetShown(o, "CardCopiesNumber", true);
                    card_parts::SetText(o, "CardCopiesNumber", std::to_string(e.copies) + "x");
                }
                card_parts::SetSprite(o, "CardFrame",
                                      card.IsLegendary() ? "CardsFrames/CardFrameV2Legend"
                                                         : "CardsFrames/CardFrameV2");
                break;
            case AlbumCell::Silhouette:
                card_parts::SetShown(o, "CardImage", false);
                card_parts::SetShown(o, "CardNumber", false);
                card_parts::SetSprite(o, "CardFrame", "Sprites/CardBlack");
                // Light on the dark card, so the name of a card still to find reads well.
                if (eng::Object* name = o->FindChild("CardName"))
                    if (auto* text = name->GetComponent<eng::Text>())
                        text->color = eng::Color::FromBytes(0xFF, 0xF6, 0xE5);
                break;
            case AlbumCell::Chain: {
                card_parts::SetShown(o, "CardImage", false);
                card_parts::SetShown(o, "CardNumber", false);
                card_parts::SetShown(o, "CardName", false);
                card_parts::SetShown(o, "CardChainNumber", true);
                // A chained card gives away only its group: the number takes the place of picture,
                // name and card number.
                card_parts::SetText(o, "CardChainNumber", std::to_string(card.cardGroup));
                if (eng::Object* chain = o->FindChild("CardChainNumber"))
                    if (auto* text = chain->GetComponent<eng::Text>())
                        text->color = AlbumPage::ChainColor(card.cardGroup);
                card_parts::SetSprite(o, "CardFrame", "Sprites/CardChain");
                break;
            }
        }
    }
}

void AlbumMenuControl::PagePlus() {
    if (CardView::cardBigView) return;
    // On page 3 of 3 the test 4 <= 3 fails and the page stays, though the view is still rebuilt.
    if (albumCurrentPage + 1 <= totalPages) ++albumCurrentPage;
    UpdateAlbumView();
}

void AlbumMenuControl::PageMinus() {
    if (CardView::cardBigView) return;
    if (albumCurrentPage - 1 >= 1) --albumCurrentPage;
    UpdateAlbumView();
}

void AlbumMenuControl::CollectedCardsToggle() {
    if (collectedCards && collectedCards->isOn()) {
        totalPages = (totalCards + cardsPerPage - 1) / cardsPerPage;
        Show(setaRight, true);
        showPCardsOnly = false;
    } else {
        const int owned = player ? player->playerCards.Count() : 0;
        // Rounds up: at nine a page, 9 owned cards give (9 + 8) / 9 = 1 page and 10 give 2. No
        // cards give 0, which is raised to 1 so that page 1 exists.
        totalPages = (owned + cardsPerPage - 1) / cardsPerPage;
        if (totalPages == 0) {
            totalPages = 1;
            Show(setaRight, false);
        }
        showPCardsOnly = true;
        // The owned cards can fill fewer pages than the catalogue, so a page number kept from
        // there could lie past the end.
        albumCurrentPage = 1;
    }
    UpdateAlbumView();
}

// Goes by the tag and not by the container, so an object given this tag for another purpose would
// be destroyed with the cards.
void AlbumMenuControl::ClearAlbumView() {
    for (eng::Object* o : eng::Object::FindAllWithTag("AlbumCard")) eng::Object::Destroy(o);
}
