#pragma once
// The cat catalogue, built when the main scene is created: fixed ids and pictures, names drawn
// anew without repetition on every start.
#include <map>
#include <string>
#include <vector>

#include "cats/catalogue/cat_helper_class.h"
#include "platform/object.h"

class CatHelperDictionary : public eng::ComponentOf<CatHelperDictionary> {
  public:
    static std::map<int, CatHelperclass> catHelperList;

    int catTotal = 8;
    std::vector<std::string> gNames = DefaultNames();
    std::vector<std::string> genericNames;

    // Working fields of the build.
    CatHelperclass c1;
    int aux = 0;
    int id = 0;
    int catNumber = 0;
    std::string cName;
    eng::Sprite cSleep;
    eng::Sprite cHead;

    void OnCreate() override;

    // The row of a cat id, or nullptr when a save names a cat the catalogue does not have.
    static const CatHelperclass* Find(int catId);
    static std::vector<std::string> DefaultNames();
};
