#pragma once
// The main menu (ALLMENUINDEX) as a sheet over the scenery: a grid of big picture buttons, two
// columns by four rows, one for each panel registered in ui::Navigation, each opening its panel
// through MenuButtonControl. Built after the panels, so that it shows the buttons of all of them:
//
//   MainMenu                      the panel: Shield, Sheet; "menuActive" slides it in
//     Sheet/Title                 "MENU_TITLE"; under it the hidden reset button "ResetButton"
//     Sheet/CloseButton           CloseAllMenu
//     Sheet/Body/Album ... Options   Picture, Label; "!OpenAlbumMenu" ... "!OpenOptionsMenu"
//
// Also the closing of a registered panel: its "Sheet/CloseButton" (or "CloseButton" of a sheet
// that is its own panel) is bound to the index's close operation.
#include "app/menu_button_control.h"
#include "platform/object.h"

eng::Object* BuildMainMenu(eng::Object* canvas, MenuButtonControl* menus);

// Registers `panel` under `index` and binds its close button.
void RegisterMenuPanel(int index, eng::Object* panel, MenuButtonControl* menus);
