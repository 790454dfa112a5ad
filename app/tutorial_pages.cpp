/*
 * Both arrows go through ShowPage, which derives the visible page, arrows, end button and counter
 * from one clamped index.
 */
#include "app/tutorial_pages.h"

#include <algorithm>
#include <string>

void TutorialPages::OnEnable() {
    ShowPage(0);
}

void TutorialPages::NextPage() {
    ShowPage(page + 1);
}

void TutorialPages::PreviousPage() {
    ShowPage(page - 1);
}

void TutorialPages::ShowPage(int index) {
    const int count = static_cast<int>(pages.size());
    // With no pages the clamp's upper bound would be -1, below its lower one.
    if (count == 0) return;
    // With 4 pages, 4 becomes 3 and -1 becomes 0.
    page = std::clamp(index, 0, count - 1);
    for (int i = 0; i < count; ++i)
        if (pages[i]) pages[i]->SetActive(i == page);
    if (setaBack) setaBack->SetActive(page > 0);
    if (setaNext) setaNext->SetActive(page < count - 1);
    if (lastPageButton) lastPageButton->SetActive(page == count - 1);
    if (pageText) pageText->text = std::to_string(page + 1) + "/" + std::to_string(count);
}
