#pragma once
// The shop as the main scene's builder makes it (inactive until the navigation opens it):
//
//   ShopMenu                      ShopMenuControl; a clear shield under the sheet
//     Sheet                       (ui/sheet.h) Title, CloseButton (the navigation binds it),
//                                 BackButton (setaBack)
//     ButtonsContainer            SBoosterBut, SRoupasBut, SObjetosBut, SSceneryBut, SCashBut
//     BoosterContainer            ShopBooster, ShopBoosterGold, ShopKeys: SBImage, SBPrice, SBName
//     RoupaButtonsContainer       SHatBut, SBodyBut, SFaceBut, STailBut
//     ShopItemContainer           the 2 x 2 grid; SetaLeft, SetaRight, PageText, EmptyText
//     CashContainer               filled by the reward packs
//     ShopConfirmMenu             the dialog: SCItemName, SCItemImage/Image, SCItemDescription,
//                                 SCItemPrice, SCItemCoin, SCConfirm, SCCancel
//   template ShopItem             one cell, tagged "ShopItem": SItemImage/Image, SItemName,
//                                 SItemPrice, SItemCoin
#include "platform/object.h"

eng::Object* BuildShopPanel(eng::Object* canvas);
