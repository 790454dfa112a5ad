#pragma once
// The forge screen of the main scene, as its builder makes it (inactive until it is opened):
//
//   CraftMenu                    the panel (ui/sheet.h), sliding in as it is activated
//     Sheet                      CraftMenuControl, the animator with "craftCard"; Title,
//                                CloseButton, Info
//     Sheet/CardWhiteSelect      the chosen card's slot (CardFrame "Sprites/CardWhite" while
//                                empty); pressing it opens the selection (OpenSelectCard)
//     Sheet/Hint                 under the slot: "choose a card", or that no card is owned twice
//     Sheet/ForjarButton         forges the card chosen last
//     Sheet/CardSelect           the selection: CardContainer (3 x 2), SetaRight, SetaLeft, close
//     MessageMenu/CoinsMessage   the reward: CMText, CMCoin, CMCoinValue; any tap closes it
//   the template "CraftCardPrefab" (tag "CraftCardPrefab") with a card face and the copies label
//
// The forging animation shakes and flashes the chosen card, then calls OpenMessage.
#include "platform/object.h"

eng::Object* BuildCraftMenu(eng::Object* canvas);
