#pragma once
// The album screen of the main scene, as its builder makes it (inactive until it is opened):
//
//   AlbumMenu                    the panel (ui/sheet.h), sliding in as it is activated
//     Sheet/Title, Sheet/CloseButton (back to the room), Sheet/PagesTab, Sheet/GridTab
//     Sheet/AlbumPages           AlbumSceneControl: AlbumScroll/Viewport with the eight themed
//                                pages (PirateAlbum ... TrabalhoAlbum, CardObj spots), SetaR, SetaL
//     Sheet/AlbumGrid            AlbumMenuControl: CardContainer, TextPage, SetaRight, SetaLeft,
//                                CollectedCards (the toggle: on shows the whole catalogue)
//   the template "AlbumCard" (tag "AlbumCard"): CardView, and the children of a card face
//
// The themed pages show first; the tabs switch between them and the grid.
#include "platform/object.h"

eng::Object* BuildAlbumMenu(eng::Object* canvas);
