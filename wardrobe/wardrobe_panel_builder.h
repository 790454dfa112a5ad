#pragma once
// The wardrobe as the main scene's builder makes it (inactive until the navigation opens it):
//
//   WardrobeMenu                  WardrobeMenuControl; the sheet
//     Title, CloseButton
//     CatObj                      the cat on show: Tail, Body, Face, Hat (drawn in that order)
//     CatSetaLeft, CatSetaRight   step through the cats
//     InputCatName                the name field (Text, Placeholder)
//     HatButton, BodyButton, FaceButton, TailButton   Label, Selected (the slot on show)
//     RoupasContainer             the 4 x 3 grid of owned clothes; EmptyText
//     ContainerSetaLeft, ContainerSetaRight, PageText
//   template WDitem               one cell, tagged "WDitem": Image
#include "platform/object.h"

class MenuButtonControl;

eng::Object* BuildWardrobePanel(eng::Object* canvas, MenuButtonControl* menus);
