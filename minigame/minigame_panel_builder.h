#pragma once
// The minigame screen of the main scene, as its builder makes it (inactive until the main menu
// opens it):
//
//   MinigameMenu                 MinigameMenuControl; a shade over the scenery and a sheet
//     Sheet/Title, Sheet/CloseButton
//     Sheet/Duel                 the twelve houses' card: emblem, name; opens MinigameFocus
//     MinigameFocus              the duel's own sheet, inactive until its card is pressed
//       Sheet/Title, Sheet/CloseButton, Sheet/Picture, Sheet/Desc
//       Sheet/PlayButton         StartMinigame12casas
//
// The screen's own closing button is left to whoever opens the screen: it is "Sheet/CloseButton".
#include "platform/object.h"

eng::Object* BuildMinigameMenu(eng::Object* canvas);
