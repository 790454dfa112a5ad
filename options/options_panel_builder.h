#pragma once
// The options panel of the main scene, on a sheet; returned inactive for the navigation.
namespace eng {
class Object;
}

eng::Object* BuildOptionsMenu(eng::Object* canvas);
