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
// The screen's closing button "Sheet/CloseButton" hands back to the navigation.
#include "platform/object.h"

class MenuButtonControl;

eng::Object* BuildMinigameMenu(eng::Object* canvas, MenuButtonControl* menus);
