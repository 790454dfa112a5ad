/*
 * Fills a card template's named children from a catalogue row. CreateCard looks up the row, then
 * writes picture, name, number, optional copies label and frame, mostly through the card_parts
 * helpers, which other screens can call as well.
 */
#include "cards/card_prefab.h"

#include <string>

#include "cards/catalogue/cards_dictionary.h"
#include "core/player_data_component.h"
#include "platform/assets.h"
#include "platform/widgets.h"

namespace card_parts {

// A null card, a missing child and a child without an Image are all passed over, so callers need
// no checks of their own.
void SetSprite(eng::Object* card, const char* child, const std::string& path) {
    eng::Object* o = card ? card->FindChild(child) : nullptr;
    if (auto* image = o ? o->GetComponent<eng::Image>() : nullptr)
        image->sprite = eng::Assets::LoadSprite(path);
}

void SetText(eng::Object* card, const char* child, const std::string& text) {
    eng::Object* o = card ? card->FindChild(child) : nullptr;
    if (auto* t = o ? o->GetComponent<eng::Text>() : nullptr) t->text = text;
}

void SetShown(eng::Object* card, const char* child, bool shown) {
    if (eng::Object* o = card ? card->FindChild(child) : nullptr) o->SetActive(shown);
}

}  // namespace card_parts

void CardPrefab::CreateCard(eng::Object* newCard, int cardId, bool cardCopies, bool craftCard) {
    const CardsClass* card = CardsDictionary::Find(cardId);
    // Checked before the first write, so a template is never left half filled.
    if (!newCard || !card) return;
    eng::Object* image = newCard->FindChild("CardImage");
    if (auto* picture = image ? image->GetComponent<eng::Image>() : nullptr)
        picture->sprite = card->cardSprite;
    card_parts::SetText(newCard, "CardName", card->cardName);
    card_parts::SetText(newCard, "CardNumber", card->cardNumber);
    if (cardCopies) {
        int copies = 0;
        if (gatolar::PlayerData* player = gatolar::PlayerData::Instance.Get())
            player->playerCards.TryGetValue(cardId, copies);
        // One copy is held back from the count: 3 in hand read as "2x".
        if (craftCard) --copies;
        // The label is only switched on here; without cardCopies it keeps the state the template
        // came with.
        card_parts::SetShown(newCard, "CardCopiesBG", true);
        card_parts::SetShown(newCard, "CardCopiesNumber", true);
        card_parts::SetText(newCard, "CardCopiesNumber", std::to_string(copies) + "x");
    }
    card_parts::SetSprite(
        newCard, "CardFrame",
        card->IsLegendary() ? "CardsFrames/CardFrameV2Legend" : "CardsFrames/CardFrameV2");
}
