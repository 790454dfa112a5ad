/*
 * Runs the booster screen: choosing a kind of pack, opening one and paying out its prize.
 * OpenBooster spends a pack, draws its slots, fills the card faces and starts the animation. Once
 * boosterFinished is set, OnFrame pays the prize and SetaBack may return to the closed view. The
 * player's data holds the real pack counts, and playerBooster is only a copy of the chosen kind's
 * count for display, so code that changes a count has to refresh it too.
 */
#include "cards/booster_menu_control.h"

#include <string>

#include "cards/card_obj.h"
#include "cards/card_prefab.h"
#include "cards/card_view.h"
#include "cards/catalogue/booster_draw.h"
#include "cards/catalogue/cards_dictionary.h"
#include "cards/special_card_control.h"
#include "core/player_data_component.h"
#include "core/save_data.h"
#include "localization/localization_manager.h"
#include "localization/localize.h"
#include "platform/random.h"
#include "ui/send_text_message.h"

namespace {

void Show(const eng::Ref<eng::Object>& o, bool shown) {
    if (o) o->SetActive(shown);
}

}  // namespace

void BoosterMenuControl::OnCreate() {
    Instance = this;
}

void BoosterMenuControl::OnStart() {
    // Copied once from the references the builder set; OpenBooster finds its slots through this
    // list.
    cardOpenList = {cardOpen1, cardOpen2, cardOpen3};
    player = eng::Object::FindComponent<gatolar::PlayerData>("PlayerData");
    if (player) playerBooster = player->playerBooster;
    // The arrows choose a fixed kind instead of stepping: right is always 2, left always 1.
    if (setaRight)
        if (auto* b = setaRight->GetComponent<eng::Button>())
            b->onClick.AddListener("SetBoosterType", [this] { SetBoosterType(2); });
    if (setaLeft)
        if (auto* b = setaLeft->GetComponent<eng::Button>())
            b->onClick.AddListener("SetBoosterType", [this] { SetBoosterType(1); });
    Show(setaLeft, false);
}

// Points into the player's data, so OpenBooster can take a pack off through the result. Null means
// no player or an unknown type, and OpenBooster then does nothing.
int* BoosterMenuControl::CountOf(int type) const {
    if (!player) return nullptr;
    switch (type) {
        case BoosterDraw::COMMONBOOSTER:
            return &player->playerBooster;
        case BoosterDraw::GOLDBOOSTER:
            return &player->playerBoosterGold;
        case BoosterDraw::DIAMONDBOOSTER:
            return &player->playerBoosterDiamond;
        default:
            return nullptr;
    }
}

// Brings everything that depends on the kind into line: the animator's state, the pack's picture,
// the shown count, the caption and the arrows, of which only the one leading to the other kind
// stays visible.
void BoosterMenuControl::SetBoosterType(int type) {
    boosterType = type;
    const bool gold = type == BoosterDraw::GOLDBOOSTER;
    if (boosterAnim) boosterAnim->SetInt("boosterType", gold ? 2 : 1);
    card_parts::SetSprite(
        defaultMenu.Get(), "BoosterBig",
        gold ? "Sprites/UI/BoosterSprites/BoosterGold" : "Sprites/UI/BoosterSprites/BoosterComum");
    if (player) playerBooster = gold ? player->playerBoosterGold : player->playerBooster;
    if (boosterKindText)
        if (auto* name = boosterKindText->object().GetComponent<Quillane::Localize>())
            name->QuickConnect(gold ? "BOOSTER_GOLD" : "BOOSTER_COMMON");
    Show(setaLeft, gold);
    Show(setaRight, !gold);
}

void BoosterMenuControl::OpenBooster() {
    int* count = CountOf(boosterType);
    // A count that is not null also proves that the player exists, so the code below uses player
    // without another check.
    if (!count || *count <= 0) return;
    // Groups with no card at all give nothing to draw: the pack stays in hand.
    const BoosterDraw draw(CardsDictionary::cardsList, player->playerPacks);
    if (!draw.CanOpen()) return;
    // Taken off only after both checks have passed, so a refused opening costs nothing.
    --*count;
    playerBooster = *count;

    Show(defaultMenu, false);
    Show(setaBack, true);
    boosterOpening = true;
    // Has to be reset before the animation starts: a value left from the last pack would let
    // SetaBack and the payout run at once.
    boosterFinished = false;
    coinCard = rubyCard = boosterCard = false;
    std::vector<int> drawn;
    for (int i = 0; i < BoosterDraw::CARDSPERPACK; ++i) {
        const BoosterSlot slot =
            draw.DrawSlot(boosterType, i, player->playerCards, drawn, eng::Random::Shared());
        // A slot beyond the list has no object to show it, but is still drawn.
        eng::Object* o =
            i < static_cast<int>(cardOpenList.size()) ? cardOpenList[i].Get() : nullptr;
        if (slot.prize != BoosterPrize::None) {
            // The flags only note the prize; OnFrame adds it to the player's data after the cards
            // have opened.
            rubyCard = slot.prize == BoosterPrize::Ruby;
            boosterCard = slot.prize == BoosterPrize::Booster;
            coinCard = slot.prize == BoosterPrize::Coin;
            card_parts::SetShown(o, "CardNumber", false);
            const char* frame = rubyCard      ? "Sprites/FrameRuby"
                                : boosterCard ? "Sprites/FrameBooster"
                                              : "Sprites/FrameCoin";
            const int amount = rubyCard      ? BoosterDraw::RUBYPRIZE
                               : boosterCard ? BoosterDraw::BOOSTERPRIZE
                                             : BoosterDraw::COINPRIZE;
            card_parts::SetSprite(o, "CardFrame", frame);
            // A prize shows its amount where a card shows its name.
            card_parts::SetText(o, "CardName", std::to_string(amount));
            continue;
        }
        const CardsClass& card = CardsDictionary::cardsList.at(slot.cardId);
        // The slots are reused from pack to pack, so the number that an earlier prize hid has to
        // be shown again.
        card_parts::SetShown(o, "CardNumber", true);
        card_parts::SetShown(o, "CardName", true);
        card_parts::SetText(o, "CardName", card.cardName);
        card_parts::SetText(o, "CardNumber", card.cardNumber);
        if (eng::Object* image = o ? o->FindChild("CardImage") : nullptr)
            if (auto* picture = image->GetComponent<eng::Image>())
                picture->sprite = card.cardSprite;
        card_parts::SetSprite(
            o, "CardFrame",
            card.IsLegendary() ? "CardsFrames/CardFrameV2Legend" : "CardsFrames/CardFrameV2");
    }
    // Set after the loop, so the faces are already filled in when the slots begin to grow.
    if (boosterAnim) boosterAnim->SetBool("boosterOpen", true);
    SaveData::SavePlayer(*player);
    UpdateCards();
}

void BoosterMenuControl::SetaBack() {
    // Ignored while the cards are still growing and while one is enlarged.
    if (!boosterFinished || CardView::cardBigView) return;
    if (boosterAnim) boosterAnim->SetBool("boosterOpen", false);
    boosterOpening = false;
    Show(defaultMenu, true);
    Show(setaBack, false);
    CheckGatoPlaneta();
}

// Runs on the way back from a pack. The card is added whether or not there is a SpecialCardControl
// to present it.
void BoosterMenuControl::CheckGatoPlaneta() {
    if (!player || !BoosterDraw::GrantsGatoPlaneta(player->playerCards)) return;
    if (SpecialCardControl* special = SpecialCardControl::Instance.Get())
        special->OpenGatoPlaneta();
    player->playerCards.Add(CardsDictionary::PLANETCATID, 1);
}

// Has the listed album spots update themselves after a pack; entries that are gone or carry no
// CardObj are passed over.
void BoosterMenuControl::UpdateCards() {
    if (!player) return;
    for (const eng::Ref<eng::Object>& spot : player->cardObjList)
        if (spot)
            if (auto* obj = spot->GetComponent<CardObj>()) obj->UpdateCard();
}

void BoosterMenuControl::OnFrame() {
    // A request to go back to the common pack, handled once and then cleared.
    if (allMenuBooster) {
        SetBoosterType(1);
        allMenuBooster = false;
    }
    // Written on each frame from the copy, so changing playerBooster is enough to update the text
    // and the hint.
    if (boosterNumberText) boosterNumberText->text = std::to_string(playerBooster) + "x";
    Show(noBoosterHint, playerBooster <= 0);
    // boosterFinished stays set until the next pack, so the code below runs on many frames. Each
    // flag is cleared as its prize is paid, which keeps it from being paid twice.
    if (!boosterFinished || !player) return;
    auto won = [] { return Quillane::LocalizationManager::GetTranslationText("SCR_GANHOU"); };
    if (rubyCard) {
        rubyCard = false;
        player->playerRuby += BoosterDraw::RUBYPRIZE;
        SendTextMessage::CoinsMessage(won(), BoosterDraw::RUBYPRIZE, 2);
    } else if (boosterCard) {
        boosterCard = false;
        player->playerBooster += BoosterDraw::BOOSTERPRIZE;
        // The count shown is a copy; the pack won must show up in it at once.
        if (boosterType == BoosterDraw::COMMONBOOSTER) playerBooster = player->playerBooster;
        SendTextMessage::CoinsMessage(won(), BoosterDraw::BOOSTERPRIZE, 3);
    } else if (coinCard) {
        coinCard = false;
        player->playerCoins += BoosterDraw::COINPRIZE;
        SendTextMessage::CoinsMessage(won(), BoosterDraw::COINPRIZE, 1);
    }
}
