#pragma once
// The wardrobe as the main scene's builder makes it (inactive until the navigation opens it):
//
//   WardrobeMenu                  WardrobeMenuControl; a clear shield under the sheet
//     Sheet                       (ui/sheet.h) Title, CloseButton (the navigation binds it)
//     CatObj                      the cat on show: Tail, Body, Face, Hat (drawn in that order)
//     CatSetaLeft, CatSetaRight   step through the cats
//     InputCatName                the name field (Text, Placeholder)
//     HatButton, BodyButton, FaceButton, TailButton   Label, Selected (the slot on show)
//     RoupasContainer             the 4 x 3 grid of owned clothes; EmptyText
//     ContainerSetaLeft, ContainerSetaRight, PageText
//   template WDitem               one cell, tagged "WDitem": Image, Worn (ringed when worn)
#include "platform/object.h"

eng::Object* BuildWardrobePanel(eng::Object* canvas);
