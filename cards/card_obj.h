#pragma once
// One card spot of a themed album page: empty until its card is owned, then the card in the
// page's frame. A legendary spot stays invisible until then.
#include "cards/catalogue/cards_class.h"
#include "platform/handle.h"
#include "platform/object.h"
#include "platform/widgets.h"

class CardObj : public eng::ComponentOf<CardObj> {
  public:
    int cardId = 0;  // set in the scene
    CardsClass card;
    eng::Ref<eng::Image> cardBG;
    eng::Ref<eng::Image> cardImage;
    eng::Ref<eng::Image> cardFrame;
    eng::Ref<eng::Text> cardName;
    eng::Ref<eng::Text> cardNumberText;

    void OnStart() override;
    void UpdateCard();

    void VisitRefs(eng::RefVisitor& v) override {
        v(cardBG);
        v(cardImage);
        v(cardFrame);
        v(cardName);
        v(cardNumberText);
    }

  private:
    eng::Color bgColor_ = eng::Color::White();  // the spot's own colour, given back once owned
};
