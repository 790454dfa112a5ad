#pragma once
// The forge: the cards owned at least twice, in pages of six; one chosen and forged gives up a
// copy for coins or rubies, shown in a message that any tap closes.
#include <vector>

#include "cards/catalogue/pagination.h"
#include "platform/animation.h"
#include "platform/handle.h"
#include "platform/object.h"
#include "platform/widgets.h"

class CraftMenuControl : public eng::ComponentOf<CraftMenuControl> {
  public:
    static constexpr int CARDSPERPAGE = 6;

    eng::Ref<eng::Object> cardPrefab;  // instances carry the tag "CraftCardPrefab"
    eng::Ref<eng::Object> setaRight;
    eng::Ref<eng::Object> setaLeft;
    eng::Ref<eng::Object> cardSelect;
    eng::Ref<eng::Object> cardContainer;
    eng::Ref<eng::Button> forjarButton;
    eng::Ref<eng::Object> messageMenu;
    eng::Ref<eng::Object> cardWhiteSelect;
    // The line under the chosen card: "choose a card", or why there is nothing to choose.
    eng::Ref<eng::Text> hintText;

    eng::Ref<eng::AnimationController> craftAnim;
    std::vector<int> repeatedCardsList;
    Pagination pageCards;
    bool coinsMessage = false;
    int currency = 1;
    int reward = 0;

    void OnStart() override;
    void OnFrame() override;

    void OpenSelectCard();
    void ShowCards();
    void ClearCards();
    void SelectCard(int id);
    void ForjarCarta(int cardID);
    void OpenMessage();
    void CloseMessage();

  private:
    // Whether a card is listed: owned at least twice, and known to the catalogue.
    static bool IsSpare(int id, int count);
    void ShowHint();
    // What the hint says now; nothing before its first showing.
    int hintState_ = -1;

    void VisitRefs(eng::RefVisitor& v) override {
        v(cardPrefab);
        v(setaRight);
        v(setaLeft);
        v(cardSelect);
        v(cardContainer);
        v(forjarButton);
        v(messageMenu);
        v(cardWhiteSelect);
        v(hintText);
        v(craftAnim);
        v(pageCards.setaRight);
        v(pageCards.setaLeft);
    }
};
