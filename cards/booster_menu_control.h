#pragma once
// The booster screen: the packs of the chosen kind in hand, opening one into three cards (or two
// and a prize), and the way back, which may grant the Planet Cat.
#include <vector>

#include "platform/animation.h"
#include "platform/handle.h"
#include "platform/object.h"
#include "platform/widgets.h"

namespace gatolar {
class PlayerData;
}

class BoosterMenuControl : public eng::ComponentOf<BoosterMenuControl> {
  public:
    static inline eng::Ref<BoosterMenuControl> Instance;
    // From the start of an opening until the player goes back; the main menu reads and clears it.
    static inline bool boosterOpening = false;
    // False from the start of an opening until its animation reports its end.
    static inline bool boosterFinished = true;
    // Set by the main menu as it closes this screen: back to the common kind next frame.
    static inline bool allMenuBooster = false;

    eng::Ref<eng::Text> boosterNumberText;
    eng::Ref<eng::Object> cardOpen1;
    eng::Ref<eng::Object> cardOpen2;
    eng::Ref<eng::Object> cardOpen3;
    eng::Ref<eng::Object> defaultMenu;
    eng::Ref<eng::Object> setaBack;
    eng::Ref<eng::Object> setaRight;
    eng::Ref<eng::Object> setaLeft;
    eng::Ref<eng::AnimationController> boosterAnim;
    // The name of the kind shown, and the word that none of it is in hand and where packs come
    // from; both on the closed-pack view.
    eng::Ref<eng::Text> boosterKindText;
    eng::Ref<eng::Object> noBoosterHint;

    std::vector<eng::Ref<eng::Object>> cardOpenList;
    eng::Ref<gatolar::PlayerData> player;
    int playerBooster = 0;
    int boosterType = 1;
    bool coinCard = false;
    bool rubyCard = false;
    bool boosterCard = false;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void SetBoosterType(int type);
    void OpenBooster();
    void SetaBack();
    void CheckGatoPlaneta();
    void UpdateCards();

    void VisitRefs(eng::RefVisitor& v) override {
        v(boosterNumberText);
        v(cardOpen1);
        v(cardOpen2);
        v(cardOpen3);
        v(defaultMenu);
        v(setaBack);
        v(setaRight);
        v(setaLeft);
        v(boosterAnim);
        v(boosterKindText);
        v(noBoosterHint);
        v(cardOpenList);
        v(player);
    }

  private:
    // The count in hand of a kind, or nullptr for a kind that is no pack.
    int* CountOf(int type) const;
};

// The opening animation calls this at its end.
class BoosterFinished : public eng::ComponentOf<BoosterFinished> {
  public:
    void OpenBoosterFinished() { BoosterMenuControl::boosterFinished = true; }
};
