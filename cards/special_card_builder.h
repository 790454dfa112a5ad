#pragma once
// The special card screen of the main scene:
//
//   SpecialCard                  SpecialCardControl (always active, so the booster screen
//                                finds it)
//     SpecialMenu                the shade and the sheet, inactive until a reveal
//       GatoPlaneta              Title, Card (the Planet Cat), Text, CloseButton
#include "platform/object.h"

eng::Object* BuildSpecialCardMenu(eng::Object* canvas);
