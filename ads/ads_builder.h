#pragma once
// The advertising layer's screen objects in a scene: the dialog view (a root of its own, since it
// is kept across scene loads) with its hidden no-video dialog, and the reward packs' buttons.
namespace eng {
class Object;
}
class IAPManager;

// The "DialogView" root with its component and the hidden dialog panel it copies.
eng::Object* BuildDialogView();
// The six reward pack buttons in `parent` (the shop's cash area), bound to `iap`.
void BuildRewardPackButtons(eng::Object* parent, IAPManager* iap);
