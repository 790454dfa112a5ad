#pragma once
// A card that grows to twice its size in the middle of its list when tapped, and goes back when
// the enlarged copy is tapped. While one card is enlarged the album's arrows and toggle and the
// booster screen's back arrow wait.
#include "platform/geometry.h"
#include "platform/handle.h"
#include "platform/object.h"
#include "platform/widgets.h"

class CardView : public eng::ComponentOf<CardView> {
  public:
    static inline bool cardBigView = false;

    eng::Ref<eng::Object> cardclone;
    eng::Ref<eng::Button> cardButton;
    eng::Ref<eng::Object> menus;
    float posX = 0;
    float posY = 0;
    eng::Vec2 lastPos;
    eng::Ref<eng::Object> currentCardBig;
    float tweenTime = 0.15f;

    void OnStart() override;
    void OnDestroy() override;

    void OpenCardview();
    void AddCloseListener();
    void CloseCardView();
    void DestroyCardBig();

    void VisitRefs(eng::RefVisitor& v) override {
        v(cardclone);
        v(cardButton);
        v(menus);
        v(currentCardBig);
    }

  private:
    bool enlarged_ = false;  // this card's copy is the one enlarged
};
