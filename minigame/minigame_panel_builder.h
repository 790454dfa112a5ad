#pragma once
// The minigame screen of the main scene, as its builder makes it (inactive until the navigation
// opens it, which also binds "Sheet/CloseButton" to CloseMinigameMenu):
//
//   MinigameMenu                  MinigameMenuControl; the dimmer and the sheet (ui/sheet.h)
//     Sheet/Title, Sheet/CloseButton
//     Sheet/Body/Duel             the twelve houses' card: emblem, knight, name; opens the focus
//     MinigameFocus               the duel's own sheet, inactive until its card is pressed
//       FocusSheet/Title, FocusSheet/CloseButton (CloseMinigamefocus)
//       FocusSheet/Body/Picture, Desc, PlayButton (StartMinigame12casas)
#include "platform/object.h"

eng::Object* BuildMinigameMenu(eng::Object* canvas);
