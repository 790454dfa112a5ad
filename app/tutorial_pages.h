#pragma once
// Turns the pages of the tutorial panel: one page shown at a time, the arrows at the ends hidden,
// and "2/4" under the page.
#include <vector>

#include "platform/object.h"
#include "platform/widgets.h"

class TutorialPages : public eng::ComponentOf<TutorialPages> {
  public:
    std::vector<eng::Ref<eng::Object>> pages;
    eng::Ref<eng::Object> setaBack;
    eng::Ref<eng::Object> setaNext;
    eng::Ref<eng::Text> pageText;
    // Shown on the last page only: the button that ends the tutorial.
    eng::Ref<eng::Object> lastPageButton;
    int page = 0;

    void OnEnable() override;
    void NextPage();
    void PreviousPage();
    void ShowPage(int index);
    void VisitRefs(eng::RefVisitor& v) override {
        v(pages);
        v(setaBack);
        v(setaNext);
        v(pageText);
        v(lastPageButton);
    }
};
