#pragma once
// The page state of a paged list and the two arrows that move it. The owner redraws its page
// after every change; the arrows are shown only where there is a page to go to.
#include "platform/handle.h"
#include "platform/object.h"

class Pagination {
  public:
    eng::Ref<eng::Object> setaRight;
    eng::Ref<eng::Object> setaLeft;
    int totalPages = 0;
    int currentPage = 1;  // 1-based
    // The current page holds the elements from initalElement up to, not including, finalElement.
    int initalElement = 0;
    int finalElement = 0;
    int elemPerPage = 0;
    int totalElem = 0;

    Pagination() = default;
    Pagination(eng::Ref<eng::Object> sRight, eng::Ref<eng::Object> sLeft, int _elemPerPage,
               int _totalElem);

    void PageChanged();
    void ClickSetaRight();
    void ClickSetaLeft();

    int InitalElement() const { return initalElement; }
    void InitalElement(int value) { initalElement = value; }
    int FinalElement() const { return finalElement; }
    void FinalElement(int value) { finalElement = value; }
};
