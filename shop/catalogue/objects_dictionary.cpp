/*
 * Fills the static table of decoration objects from a fixed list of pictures and names. A first
 * pass loads each picture and makes its shop entry, and a second joins the two into objList, keyed
 * by row number. The table is shared through the class, while the working lists belong to the
 * component.
 */
#include "shop/catalogue/objects_dictionary.h"

std::map<int, ObjClass> ObjectsDictionary::objList;

namespace {

struct ObjRow {
    const char* picture;
    const char* name;
};

// A row's place is its id: the cake, seventh in the list, gets id 6. Inserting a row in the middle
// would shift the ids of those after it, so new ones belong at the end.
constexpr ObjRow kObjects[] = {
    {"Objetos/yarnball", "Bola de lã"},
    {"Objetos/tenisBall", "Bola de Tênis"},
    {"Objetos/pingPongBall", "Bola de PingPong"},
    {"Objetos/poteComidaBlue", "Pote de Comida"},
    {"Objetos/poteComidaRed", "Pote de Comida"},
    {"Objetos/poteComidaGreen", "Pote de Comida"},
    {"Objetos/cake", "Bolo"},
    {"Objetos/rubberMouse", "Rato de Borracha"},
    {"Objetos/rubberDuck", "Pato de Borracha"},
    {"Objetos/beachBall", "Bola de Praia"},
    {"Objetos/arranhador", "Arranhador"},
    {"Objetos/cactus", "Cactus"},
    {"Objetos/caixaAreia", "Caixa de Areia"},
    {"Objetos/caixaPapelao", "Caixa de Papelão"},
    {"Objetos/caminha", "Caminha"},
    {"Objetos/almofada", "Almofada"},
};

// One price for the whole table, in coins.
constexpr int kObjectPrice = 12;

}  // namespace

// The lists are emptied first because the loop only appends to them.
void ObjectsDictionary::OnStart() {
    objList.clear();
    objShopList.clear();
    objSpriteList.clear();
    for (const ObjRow& row : kObjects) {
        auxSprite = eng::Assets::LoadSprite(row.picture);
        objShop =
            ShopItemClass(auxId++, OBJCATEGORY, row.name, "Desc", kObjectPrice, "coin", auxSprite);
        objSpriteList.push_back(auxSprite);
        objShopList.push_back(objShop);
    }
    for (size_t i = 0; i < objShopList.size(); ++i) {
        obj = ObjClass(static_cast<int32_t>(i), objShopList[i], objSpriteList[i]);
        objList[static_cast<int>(i)] = obj;
    }
}
