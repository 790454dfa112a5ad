#pragma once
// Turns the button on its object into a language switch: a press changes to the store's language
// at index languageId.
#include "platform/object.h"

namespace Quillane {

class ChangeLanguage : public eng::ComponentOf<ChangeLanguage> {
  public:
    // An index into the store's languages; only the upper bound is checked.
    int languageId = 0;

    ChangeLanguage() = default;
    ChangeLanguage(const ChangeLanguage& o) : ComponentOf(o), languageId(o.languageId) {}

    void Change();

    void OnEnable() override;
    void OnDisable() override;

  private:
    int clickListener_ = 0;
};

}  // namespace Quillane
