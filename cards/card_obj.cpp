/*
 * Draws one card spot from the catalogue row of its id and the player's collection. OnStart copies
 * the row, finds the child parts by name, draws once through UpdateCard and then adds the spot's
 * object to the player's cardObjList. UpdateCard can run again whenever the collection changes, as
 * it works out the look afresh from playerCards each time.
 */
#include "cards/card_obj.h"

#include "cards/catalogue/cards_dictionary.h"
#include "core/player_data_component.h"
#include "platform/assets.h"

namespace {

template <class T>
T* Part(eng::Object& spot, const char* child) {
    eng::Object* o = spot.FindChild(child);
    return o ? o->GetComponent<T>() : nullptr;
}

template <class T>
void Show(const eng::Ref<T>& part, bool shown) {
    if (part) part->object().SetActive(shown);
}

}  // namespace

void CardObj::OnStart() {
    if (const CardsClass* row = CardsDictionary::Find(cardId)) card = *row;
    cardBG = object().GetComponent<eng::Image>();
    // Read before the first UpdateCard, which may overwrite this colour with a transparent one.
    if (cardBG) bgColor_ = cardBG->color;
    cardImage = Part<eng::Image>(object(), "CardImage");
    cardFrame = Part<eng::Image>(object(), "Frame");
    cardName = Part<eng::Text>(object(), "CName");
    cardNumberText = Part<eng::Text>(object(), "CNumber");
    UpdateCard();
    if (gatolar::PlayerData* player = gatolar::PlayerData::Instance.Get())
        player->cardObjList.push_back(&object());
}

void CardObj::UpdateCard() {
    gatolar::PlayerData* player = gatolar::PlayerData::Instance.Get();
    // The key alone decides, not the count stored under it; with no player the spot counts as not
    // owned.
    const bool owned = player && player->playerCards.ContainsKey(cardId);
    if (cardImage) cardImage->sprite = card.cardSprite;
    if (owned) {
        // An earlier call may have hidden these parts while the card was not owned.
        Show(cardImage, true);
        Show(cardFrame, true);
        Show(cardName, true);
        Show(cardNumberText, true);
        if (card.IsLegendary()) {
            if (cardFrame) cardFrame->sprite = eng::Assets::LoadSprite("CardsFrames/FrameGold");
            if (cardBG) {
                cardBG->sprite = eng::Assets::LoadSprite("CardsFrames/FrameBGGold");
                cardBG->color = bgColor_;
            }
        } else if (cardFrame) {
            cardFrame->sprite = eng::Assets::LoadSprite("CardsFrames/FrameComum");
        }
        if (cardName) cardName->text = card.cardName;
        if (cardNumberText) cardNumberText->text = card.cardNumber;
    } else if (card.IsLegendary()) {
        Show(cardImage, false);
        if (cardFrame) cardFrame->sprite = eng::Assets::LoadSprite("CardsFrames/FrameGold");
        if (cardBG) {
            cardBG->sprite = eng::Assets::LoadSprite("CardsFrames/FrameBGGold");
            // The background image sits on the spot's own object, so it is made transparent;
            // deactivating that object would switch off the whole spot.
            cardBG->color = eng::Color{1, 1, 1, 0};
        }
        Show(cardFrame, false);
        Show(cardName, false);
        Show(cardNumberText, false);
    } else {
        Show(cardImage, false);
        if (cardFrame) cardFrame->sprite = eng::Assets::LoadSprite("CardsFrames/FrameComum");
        if (cardName) cardName->text = card.cardName;
        if (cardNumberText) cardNumberText->text = card.cardNumber;
    }
}
