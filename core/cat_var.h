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
    CatVar(int catId, int catSceneId, int catPosId, std::string catName, bool tiredOut, bool cHat,
           bool cBody, bool cFace, bool cTail, int cHatId, int cFaceId, int cBodyId, int cTailId)
        : catId(catId),
          catSceneId(catSceneId),
          catPosId(catPosId),
          catName(std::move(catName)),
          tiredOut(tiredOut),
          cHat(cHat),
          cBody(cBody),
          cFace(cFace),
          cTail(cTail),
          cHatId(cHatId),
          cFaceId(cFaceId),
          cBodyId(cBodyId),
          cTailId(cTailId) {}
};
