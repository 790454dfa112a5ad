#pragma once
// The panel shown when no rewarded video can be played. Its object is the one whose first
// activation starts the advertising (AdManager::Init); `bg` is the hidden dialog panel that each
// ShowDialog copies under the dialog view.
#include <string>

#include "core/mono_singleton.h"
#include "platform/handle.h"

class DialogView : public MonoSingleton<DialogView> {
  public:
    eng::Ref<eng::Object> bg;

    void ShowDialog(const std::string& title);
    void HideDialog();

    void OnStart() override;
    void VisitRefs(eng::RefVisitor& v) override { v(bg); }
};

// On each copy of the dialog panel: its button closes that copy.
class DialogPanel : public eng::ComponentOf<DialogPanel> {
  public:
    void Close();
};
