#pragma once
// The component on each cat drawn in the scenery. It mirrors PlayerCat; the display sets only
// catId, catName and tiredOut (drawn asleep: the cat cannot go on a quest).
#include <string>
#include <utility>

#include "platform/object.h"

class CatVar : public eng::ComponentOf<CatVar> {
  public:
    int catId = 0;
    int catSceneId = 0;
    int catPosId = 0;
    std::string catName;
    bool tiredOut = false;
    bool cHat = false;
    bool cBody = false;
    bool cFace = false;
    bool cTail = false;
    int cHatId = 0;
    int cFaceId = 0;
    int cBodyId = 0;
    int cTailId = 0;

    CatVar() = default;
    CatVar(int catId_, int catSceneId_, int catPosId_, std::string catName_, bool tiredOut_,
           bool cHat_, bool cBody_, bool cFace_, bool cTail_, int cHatId_, int cFaceId_,
           int cBodyId_, int cTailId_)
        : catId(catId_),
          catSceneId(catSceneId_),
          catPosId(catPosId_),
          catName(std::move(catName_)),
          tiredOut(tiredOut_),
          cHat(cHat_),
          cBody(cBody_),
          cFace(cFace_),
          cTail(cTail_),
          cHatId(cHatId_),
          cFaceId(cFaceId_),
          cBodyId(cBodyId_),
          cTailId(cTailId_) {}
};
