#include "cards/catalogue/pagination.h"

#include <algorithm>

namespace {

void Show(const eng::Ref<eng::Object>& arrow, bool shown) {
    if (eng::Object* o = arrow.Get()) o->SetActive(shown);
}

}  // namespace

Pagination::Pagination(eng::Ref<eng::Object> sRight, eng::Ref<eng::Object> sLeft, int _elemPerPage,
                       int _totalElem)
    : setaRight(sRight), setaLeft(sLeft), elemPerPage(_elemPerPage), totalElem(_totalElem) {
    // A page size of zero would have no pages at all rather than divide by zero.
    totalPages = elemPerPage > 0 ? (totalElem + elemPerPage - 1) / elemPerPage : 0;
    currentPage = 1;
    Show(setaLeft, false);
    initalElement = 0;
    finalElement = elemPerPage;
}

void Pagination::PageChanged() {
    Show(setaRight, totalPages != currentPage);
    Show(setaLeft, currentPage != 1);
    if (totalPages <= 1) {
        Show(setaRight, false);
        Show(setaLeft, false);
    }
    initalElement = currentPage * elemPerPage - elemPerPage;
    finalElement = std::min(totalElem, currentPage * elemPerPage);
}

void Pagination::ClickSetaRight() {
    // With no elements there are no pages; the page stays 1 so its range never starts below 0.
    currentPage = std::max(1, std::min(totalPages, currentPage + 1));
    PageChanged();
}

void Pagination::ClickSetaLeft() {
    currentPage = std::max(1, currentPage - 1);
    PageChanged();
}
