/*
 * Fills the static map of cat rows when the component is created and looks rows up by id. Each row
 * takes the next id and the pictures numbered for it, while its name is drawn at random from a
 * shrinking pool. Find returns a pointer into the shared map, so it must not be kept across
 * another OnCreate, which clears the map.
 */
#include "cats/catalogue/cat_helper_dictionary.h"

#include "platform/log.h"
#include "platform/random.h"

std::map<int, CatHelperclass> CatHelperDictionary::catHelperList;

std::vector<std::string> CatHelperDictionary::DefaultNames() {
    return {"Wesley",   "Wayne",    "Cory",    "Shona",   "Candis",   "Dori",      "Dianna",
            "Darrick",  "Portia",   "Edmund",  "Imogene", "Mina",     "Alden",     "Deanna",
            "Raguel",   "Pierre",   "Joane",   "Phyliss", "Ruthanne", "Elisa",     "Arleen",
            "Marsha",   "Theressa", "Aleshia", "Mercy",   "Malorie",  "Vincenza",  "Fatimah",
            "Willa",    "Marni",    "Porter",  "Avis",    "Alyce",    "Donnetta",  "Luella",
            "Bao",      "Ariel",    "Shiloh",  "Twana",   "Randolph", "Stephenie", "Livia",
            "Angelica", "Prince",   "Tina"};
}

void CatHelperDictionary::OnCreate() {
    catHelperList.clear();
    // The draw removes names from this copy, so gNames stays whole for the next build.
    genericNames = gNames;
    // Every row needs a name of its own; a scene asking for more rows than names gets fewer rows.
    int rows = catTotal;
    if (rows > static_cast<int>(genericNames.size())) {
        eng::Log::Error("CatHelperDictionary: catTotal " + std::to_string(catTotal) +
                        " exceeds the " + std::to_string(genericNames.size()) + " names");
        rows = static_cast<int>(genericNames.size());
    }
    for (int i = 0; i < rows; ++i) {
        id = i;
        // Ids count from 0 but picture files from 1: id 0 loads cathelper1, catSleep1 and
        // CatHead1.
        catNumber = i + 1;
        // The upper bound is exclusive, so aux is a valid index. With 8 rows and 45 names the last
        // draw is still among 38.
        aux = eng::Random::Range(0, static_cast<int>(genericNames.size()));
        cName = genericNames[aux];
        genericNames.erase(genericNames.begin() + aux);
        const std::string folder = "CatHelpers/";
        const std::string number = std::to_string(catNumber);
        eng::Sprite standing = eng::Assets::LoadSprite(folder + "cathelper" + number);
        cSleep = eng::Assets::LoadSprite(folder + "CatSleep/catSleep" + number);
        cHead = eng::Assets::LoadSprite(folder + "Heads/CatHead" + number);
        c1 = CatHelperclass(id, cName, standing, cSleep, cHead);
        catHelperList[id] = c1;
    }
}

const CatHelperclass* CatHelperDictionary::Find(int catId) {
    auto it = catHelperList.find(catId);
    return it == catHelperList.end() ? nullptr : &it->second;
}
