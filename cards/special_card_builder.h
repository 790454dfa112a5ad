#pragma once
// The special card screen of the main scene:
//
//   SpecialCard                  SpecialCardControl (always active, so the booster screen
//                                finds it)
//     SpecialMenu                the shade and the sheet, inactive until a reveal
//       GatoPlaneta              the sheet: Title, CloseButton, Card (the Planet Cat), Text,
//                                OkButton; both buttons close the reveal
#include "platform/object.h"

eng::Object* BuildSpecialCardMenu(eng::Object* canvas);
