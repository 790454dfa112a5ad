/*
 * Runs the forge, where a player gives up one copy of a card owned at least twice for coins or
 * rubies. OpenSelectCard lists the spare cards, ShowCards lays out a page of them, and SelectCard
 * fills the slot and binds the forge button to that card. ForjarCarta takes the copy, keeps the
 * drawn reward in currency and reward, and starts the animation, whose event calls OpenMessage to
 * pay it out. The next press closes the message and empties the slot.
 */
#include "cards/craft_menu_control.h"

#include <algorithm>
#include <string>

#include "cards/card_prefab.h"
#include "cards/catalogue/cards_dictionary.h"
#include "cards/catalogue/forge_reward.h"
#include "cards/catalogue/gallery.h"
#include "core/player_data_component.h"
#include "localization/localize.h"
#include "platform/assets.h"
#include "platform/input.h"
#include "platform/random.h"
#include "ui/ui_parts.h"

namespace {

gatolar::PlayerData* Player() {
    return gatolar::PlayerData::Instance.Get();
}

eng::Button* ButtonOf(const eng::Ref<eng::Object>& o) {
    return o ? o->GetComponent<eng::Button>() : nullptr;
}

}  // namespace

void CraftMenuControl::OnStart() {
    craftAnim = object().GetComponent<eng::AnimationController>();
}

// coinsMessage stays false while the animation plays, so presses made then close nothing. The hint
// is checked each frame, so a changed collection shows without any notification.
void CraftMenuControl::OnFrame() {
    if (coinsMessage && eng::Input::PressBegan()) CloseMessage();
    ShowHint();
}

// Two copies are the minimum because one must remain. An id the catalogue lacks is never spare, as
// its reward depends on its row.
bool CraftMenuControl::IsSpare(int id, int count) {
    return count >= 2 && CardsDictionary::Find(id);
}

void CraftMenuControl::ShowHint() {
    gatolar::PlayerData* player = Player();
    if (!hintText || !player) return;
    bool spare = false;
    for (const auto& [id, count] : player->playerCards)
        if (IsSpare(id, count)) {
            spare = true;
            break;
        }
    // With nothing to choose, the blank card and the forge button do nothing: the hint says why.
    if (hintState_ == static_cast<int>(spare)) return;
    // Remembering the last answer limits the text and colour updates to the frames where it
    // changes.
    hintState_ = static_cast<int>(spare);
    if (auto* key = hintText->object().GetComponent<Quillane::Localize>())
        key->QuickConnect(spare ? "FORGE_CHOOSE" : "FORGE_EMPTY");
    ui::SetButtonFill(forjarButton.Get(), spare ? ui::kPrimary : ui::kDisabled);
}

void CraftMenuControl::OpenSelectCard() {
    gatolar::PlayerData* player = Player();
    if (!player) return;
    // Rebuilt on every opening, since forging may have left a card with a single copy.
    repeatedCardsList.clear();
    for (const auto& [id, count] : player->playerCards)
        if (IsSpare(id, count)) repeatedCardsList.push_back(id);
    if (repeatedCardsList.empty()) return;
    std::sort(repeatedCardsList.begin(), repeatedCardsList.end());
    if (cardSelect) cardSelect->SetActive(true);
    pageCards =
        Pagination(setaRight, setaLeft, CARDSPERPAGE, static_cast<int>(repeatedCardsList.size()));
    // The constructor leaves the right arrow untouched and sets finalElement to a full page; this
    // call settles both. With 4 spare cards and 6 a page, finalElement drops from 6 to 4 and both
    // arrows are hidden.
    pageCards.PageChanged();
    // Opened again and again, each arrow still moves one page a press.
    if (eng::Button* right = ButtonOf(setaRight)) {
        right->onClick.RemoveAllListeners();
        right->onClick.AddListener("ClickSetaRight", [this] {
            pageCards.ClickSetaRight();
            ShowCards();
        });
    }
    if (eng::Button* left = ButtonOf(setaLeft)) {
        left->onClick.RemoveAllListeners();
        left->onClick.AddListener("ClickSetaLeft", [this] {
            pageCards.ClickSetaLeft();
            ShowCards();
        });
    }
    ShowCards();
}

void CraftMenuControl::ShowCards() {
    ClearCards();
    if (repeatedCardsList.empty() || !cardPrefab || !cardContainer) return;
    Gallery gallery(3, 2);
    const float w = cardContainer->Width();
    const float h = cardContainer->Height();
    CardPrefab* filler = CardPrefab::Instance.Get();
    const int last = std::min<int>(pageCards.finalElement, repeatedCardsList.size());
    for (int index = std::max(0, pageCards.initalElement); index < last; ++index) {
        const int id = repeatedCardsList[index];
        eng::Object* o = eng::Object::Instantiate(*cardPrefab, cardContainer.Get());
        if (filler) filler->CreateCard(o, id, true, true);
        // The modulo turns the list index into a place on the page: with 6 a page, index 7 becomes
        // 1, the middle column of the top row, at x 0 and y h/4.
        o->layout.anchoredPosition = {gallery.GetPosX(index % CARDSPERPAGE, w / 3),
                                      gallery.GetPosY(index % CARDSPERPAGE, h * 0.5f)};
        if (auto* button = o->GetComponent<eng::Button>())
            button->onClick.AddListener("SelectCard", [this, id] { SelectCard(id); });
    }
}

// Goes by tag and not by container, so no object that should outlive a page may carry it.
void CraftMenuControl::ClearCards() {
    for (eng::Object* o : eng::Object::FindAllWithTag("CraftCardPrefab")) eng::Object::Destroy(o);
}

void CraftMenuControl::SelectCard(int id) {
    if (cardSelect) cardSelect->SetActive(false);
    if (CardPrefab* filler = CardPrefab::Instance.Get())
        filler->CreateCard(cardWhiteSelect.Get(), id, false, false);
    for (const char* part : {"CardImage", "CardName", "CardNumber"})
        card_parts::SetShown(cardWhiteSelect.Get(), part, true);
    // Clearing first leaves one handler, for the card chosen last.
    if (forjarButton) {
        forjarButton->onClick.RemoveAllListeners();
        forjarButton->onClick.AddListener("ForjarCarta", [this, id] { ForjarCarta(id); });
    }
}

void CraftMenuControl::ForjarCarta(int cardID) {
    gatolar::PlayerData* player = Player();
    const CardsClass* card = CardsDictionary::Find(cardID);
    // Points at the count inside playerCards, so the decrement below changes the collection
    // itself.
    int* copies = player ? player->playerCards.Find(cardID) : nullptr;
    // Unbound before the checks, so another press does nothing until a card is selected again.
    if (forjarButton) forjarButton->onClick.RemoveAllListeners();
    // The last copy is never forged away: the button is bound only to cards owned twice.
    if (!card || !copies || *copies < 2) return;
    if (craftAnim) craftAnim->SetBool("craftCard", true);
    --*copies;
    // The reward is decided here but joins the player's balance in OpenMessage, once the animation
    // has played.
    const ForgeReward r = ForgeReward::For(*card, eng::Random::Shared());
    currency = r.currency;
    reward = r.reward;
}

void CraftMenuControl::OpenMessage() {
    gatolar::PlayerData* player = Player();
    coinsMessage = true;
    if (!messageMenu) return;
    messageMenu->SetActive(true);
    eng::Object* coins = messageMenu->FindChild("CoinsMessage");
    if (coins) coins->SetActive(true);
    if (auto* picture = messageMenu->GetComponent<eng::Graphic>())
        picture->color = eng::Color::FromBytes(172, 253, 164);
    const bool rubies = currency == ForgeReward::RUBIES;
    card_parts::SetSprite(coins, "CMCoin", rubies ? "Sprites/UI/rubyIcon" : "Sprites/UI/Coin");
    // The conditional yields the chosen balance itself, not a copy, so the addition lands in the
    // player's data.
    if (player) (rubies ? player->playerRuby : player->playerCoins) += reward;
    card_parts::SetText(coins, "CMCoinValue", std::to_string(reward));
}

void CraftMenuControl::CloseMessage() {
    card_parts::SetSprite(cardWhiteSelect.Get(), "CardFrame", "Sprites/CardWhite");
    // The slot is empty again: nothing of the forged card stays on the blank card.
    for (const char* part : {"CardImage", "CardName", "CardNumber"})
        card_parts::SetShown(cardWhiteSelect.Get(), part, false);
    coinsMessage = false;
    // Lets the graph return to Idle; otherwise setting the flag for the next card would start no
    // new animation.
    if (craftAnim) craftAnim->SetBool("craftCard", false);
    if (messageMenu) {
        if (eng::Object* coins = messageMenu->FindChild("CoinsMessage")) coins->SetActive(false);
        messageMenu->SetActive(false);
    }
}
