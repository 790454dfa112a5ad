#pragma once
// The screens of the quest road, as the main scene's builder makes them:
//
//   Canvas
//     QuestMenu                   QuestMenuControl; a top sheet (ui/sheet.h) that comes down
//                                 under the top bar on "menuActive"
//       Body, Title, CloseButton  (the scene binds CloseButton to MenuButtonControl::QuestMenu)
//       BuscaContainer            the rows, one per running quest
//     QuestRewardMessageShade     its dimmer, shown with it, which takes the closing tap
//     QuestRewardMessage          the reward message of a collected quest, inactive until then
//       CoinsMessage              CMText, CMCoin, CMCoinValue
//   template BuscaPrefab          one row: CatImg, CatHat, CatFace, TimeBg, TimeText, AdBack,
//                                 AdButton
//   template Vehicle              what carries a cat away
//
// The cat figure of the scenery gets its pop-up ("CatMenu" with "CatName" and the quest button)
// from BuildCatMenu.
#include "platform/object.h"

// Returns the panel "QuestMenu", registered by the scene under the quest menu index.
eng::Object* BuildQuestPanel(eng::Object* canvas);

// The template of the vehicle that collects a cat sent on a quest.
eng::Object* BuildVehicleTemplate();

// Adds to a cat figure (template) its pop-up menu, its toggle and its CatMenu, which carries the
// cat away in a copy of `vehicleTemplate`.
void BuildCatMenu(eng::Object* catFigure, eng::Object* vehicleTemplate);
