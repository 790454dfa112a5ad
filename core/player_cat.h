#pragma once
// One cat of the player: who it is (catalogue id, name, clothes) and where it stands at home.
// Cats are shared objects: the record of a cat that never left home is the same object in the
// all-cats list and in the active-cats map, so they are always held by std::shared_ptr.
#include <memory>
#include <optional>
#include <string>

class PlayerCat {
  public:
    int catId = 0;
    int catSceneId = 0;
    int catPosId = 0;
    std::optional<std::string> catName;  // no value only when a file carries a null name
    bool tiredOut = false;
    bool cHat = false;
    bool cBody = false;
    bool cFace = false;
    bool cTail = false;
    int cHatId = 0;
    int cFaceId = 0;
    int cBodyId = 0;
    int cTailId = 0;

    PlayerCat(int catId_, int catSceneId_, int catPosId_, std::optional<std::string> catName_,
              bool tiredOut_, bool cHat_, bool cBody_, bool cFace_, bool cTail_, int cHatId_,
              int cFaceId_, int cBodyId_, int cTailId_)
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

    bool operator==(const PlayerCat&) const = default;
};

using PlayerCatPtr = std::shared_ptr<PlayerCat>;
