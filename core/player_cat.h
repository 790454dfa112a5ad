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

    PlayerCat(int catId, int catSceneId, int catPosId, std::optional<std::string> catName,
              bool tiredOut, bool cHat, bool cBody, bool cFace, bool cTail, int cHatId, int cFaceId,
              int cBodyId, int cTailId)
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

    bool operator==(const PlayerCat&) const = default;
};

using PlayerCatPtr = std::shared_ptr<PlayerCat>;
