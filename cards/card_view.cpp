#include "cards/card_view.h"

#include "platform/tween.h"

void CardView::OnStart() {
    cardclone = &object();
    cardButton = object().GetComponent<eng::Button>();
    menus = object().parent();
    if (menus) {
        const eng::Vec2 centre = menus->WorldPosition();
        posX = centre.x;
        posY = centre.y;
    }
    lastPos = object().WorldPosition();
    if (cardButton) cardButton->onClick.AddListener("OpenCardview", this, &CardView::OpenCardview);
}

void CardView::OnDestroy() {
    // A page rebuilt under an enlarged card takes the copy with it; the album must not stay
    // locked waiting for a tap on a card that is gone.
    if (enlarged_) cardBigView = false;
}

void CardView::OpenCardview() {
    if (cardBigView) return;
    eng::Object* image = object().FindChild("CardImage");
    if (!image || !image->activeSelf()) return;
    cardBigView = true;
    eng::Object* copy = eng::Object::Instantiate(object(), menus.Get());
    // Only after the copy is made: the copy's own view must not think it is the enlarged one.
    enlarged_ = true;
    currentCardBig = copy;
    lastPos = copy->WorldPosition();
    // The copy is only a picture of the card: its own view would enlarge it again.
    if (auto* view = copy->GetComponent<CardView>()) eng::Object::Destroy(view);
    if (auto* button = copy->GetComponent<eng::Button>()) button->onClick.RemoveAllListeners();
    eng::Tween::Scale(*copy, {2, 2}, tweenTime).OnComplete([this] { AddCloseListener(); });
    eng::Tween::Move(*copy, {posX, posY}, tweenTime);
}

void CardView::AddCloseListener() {
    if (!currentCardBig) return;
    if (auto* button = currentCardBig->GetComponent<eng::Button>())
        button->onClick.AddListener("CloseCardView", this, &CardView::CloseCardView);
}

void CardView::CloseCardView() {
    cardBigView = false;
    enlarged_ = false;
    eng::Object* copy = currentCardBig.Get();
    if (!copy) return;
    if (auto* button = copy->GetComponent<eng::Button>()) button->onClick.RemoveAllListeners();
    eng::Tween::Scale(*copy, {1, 1}, tweenTime).OnComplete([this] { DestroyCardBig(); });
    eng::Tween::Move(*copy, lastPos, tweenTime);
}

void CardView::DestroyCardBig() {
    if (currentCardBig) eng::Object::Destroy(currentCardBig.Get());
    currentCardBig.Reset();
}
