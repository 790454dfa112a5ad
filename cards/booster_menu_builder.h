#pragma once
// The booster screen of the main scene, as its builder makes it (inactive until it is opened):
//
//   BoosterMenu                  the panel (ui/sheet.h) with its "menuActive" slide
//     Sheet                      BoosterMenuControl, BoosterFinished, the animator with
//                                "boosterType" and "boosterOpen"; Title, CloseButton, and
//                                BackButton, the way back from an opened pack
//     Sheet/DefaultMenu          BoosterKind, BoosterBig, BoosterNumber, NoBoosterHint (shown
//                                with no pack of the kind), SetaRight, SetaLeft, OpenButton
//     Sheet/CardsOpen            CardOpen1 .. CardOpen3: CardImage, CardFrame, CardName,
//                                CardNumber; each a CardView
//
// The opening animation grows the three cards one after another and calls OpenBoosterFinished
// at its end.
#include "platform/object.h"

eng::Object* BuildBoosterMenu(eng::Object* canvas);
