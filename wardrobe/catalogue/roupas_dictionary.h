#pragma once
// The clothing catalogue: one table per slot, built once when the main scene is created.
#include <map>
#include <vector>

#include "platform/assets.h"
#include "platform/object.h"
#include "wardrobe/catalogue/roupinha_class.h"

class RoupasDictionary : public eng::ComponentOf<RoupasDictionary> {
  public:
    static constexpr int HATCATEGORY = 1;
    static constexpr int BODYCATEGORY = 2;
    static constexpr int FACECATEGORY = 3;
    static constexpr int TAILCATEGORY = 4;

    static std::map<int, RoupinhaClass> hatList;
    static std::map<int, RoupinhaClass> bodyList;
    static std::map<int, RoupinhaClass> faceList;
    static std::map<int, RoupinhaClass> tailList;

    std::vector<eng::Sprite> roupaIdleList;
    std::vector<eng::Sprite> roupaSleepList;

    void OnCreate() override;

    // The table of a slot number, or nullptr for a number that is no slot.
    static const std::map<int, RoupinhaClass>* ListOf(int category);
    // The item of a slot, or nullptr when the id is not in the catalogue (a save from elsewhere).
    static const RoupinhaClass* Find(int category, int roupaId);
};
