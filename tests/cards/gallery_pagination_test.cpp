/*
 * Checks where a grid places its elements and how a pager walks through a list. Gallery turns an
 * element's index into offsets from the centre of the page and keeps the latest results in its
 * members. Pagination holds the current page and its range of elements, and switches two arrow
 * objects on and off. After construction it needs one PageChanged to fit the range to the total.
 */
#include <gtest/gtest.h>

#include "cards/catalogue/gallery.h"
#include "cards/catalogue/pagination.h"
#include "platform/engine.h"

namespace {

// Indices run along a row first and then down, while y grows upwards.
struct Place {
    int index;
    float x, y;
};

struct GridCase {
    int columns, rows;
    std::vector<Place> places;  // in cells of width 10 and height 4
};

// Column and row are counted from the middle of the grid. In 5 x 4, element 10 is column 0 of row
// 2, so x is (0 - 2) * 10 = -20 and y is (1.5 - 2) * 4 = -2. An even count has no central line,
// hence the half cells.
TEST(Gallery, PlacesEveryElementOfAPageAroundTheCentre) {
    const GridCase cases[] = {
        // The forge: 3 x 2.
        {3, 2, {{0, -10, 2}, {1, 0, 2}, {2, 10, 2}, {3, -10, -2}, {4, 0, -2}, {5, 10, -2}}},
        // The shop: 2 x 2.
        {2, 2, {{0, -5, 2}, {1, 5, 2}, {2, -5, -2}, {3, 5, -2}}},
        // The wardrobe: 4 x 3.
        {4,
         3,
         {{0, -15, 4},
          {1, -5, 4},
          {2, 5, 4},
          {3, 15, 4},
          {4, -15, 0},
          {7, 15, 0},
          {8, -15, -4},
          {11, 15, -4}}},
        // Five columns and four rows: every row and column on a line of its own.
        {5,
         4,
         {{0, -20, 6},
          {1, -10, 6},
          {2, 0, 6},
          {4, 20, 6},
          {5, -20, 2},
          {10, -20, -2},
          {19, 20, -6}}},
        {1, 1, {{0, 0, 0}}},
    };
    for (const GridCase& c : cases) {
        Gallery g(c.columns, c.rows);
        for (const Place& p : c.places) {
            SCOPED_TRACE(testing::Message()
                         << c.columns << "x" << c.rows << " element " << p.index);
            // The getter stores its result as well as returning it, so the stored value is read
            // right after the call.
            EXPECT_FLOAT_EQ(g.GetPosX(p.index, 10), p.x);
            EXPECT_FLOAT_EQ(g.PosX(), p.x);
            EXPECT_FLOAT_EQ(g.GetPosY(p.index, 4), p.y);
            EXPECT_FLOAT_EQ(g.posY, p.y);
        }
    }
}

// Both getters write the same member, so it holds the middle of whichever axis was asked last. It
// is half the count rounded up: 3 columns give 2, 2 rows give 1.
TEST(Gallery, MiddleIsTheCentreColumnOrRowOfTheLastCall) {
    Gallery g(3, 2);
    g.GetPosX(0, 1);
    EXPECT_EQ(g.middle, 2);
    g.GetPosY(0, 1);
    EXPECT_EQ(g.middle, 1);
    Gallery w(4, 3);
    w.GetPosX(0, 1);
    EXPECT_EQ(w.middle, 2);
    w.GetPosY(0, 1);
    EXPECT_EQ(w.middle, 2);
}

// Arrows are real screen objects: the pager shows and hides them.
class PaginationTest : public testing::Test {
  protected:
    // Members are initialised in the order declared, so the engine exists before the arrows are
    // created.
    eng::Engine engine;
    eng::Object* right = eng::Object::Create("SetaRight");
    eng::Object* left = eng::Object::Create("SetaLeft");
};

struct PageCase {
    int perPage, total;
    int pages;
    // After each press of the right arrow from page 1 (then of the left one back):
    struct Step {
        // The range includes from and excludes to: 6 to 7 is the single element 6.
        int page, from, to;
        bool right, left;
    };
    // Entry 0 is the state after the first PageChanged and entry k the state after k presses. A
    // repeated last entry means that a press on the last page changes nothing.
    std::vector<Step> forward;
};

TEST_F(PaginationTest, PagesRangesAndArrows) {
    // A partly filled page counts as a page, so 7 elements at 6 a page make 2. With no elements
    // there are 0 pages, yet the current page stays 1.
    const PageCase cases[] = {
        {6, 0, 0, {{1, 0, 0, false, false}, {1, 0, 0, false, false}}},
        {6, 6, 1, {{1, 0, 6, false, false}, {1, 0, 6, false, false}}},
        {6, 7, 2, {{1, 0, 6, true, false}, {2, 6, 7, false, true}, {2, 6, 7, false, true}}},
        {4,
         12,
         3,
         {{1, 0, 4, true, false},
          {2, 4, 8, true, true},
          {3, 8, 12, false, true},
          {3, 8, 12, false, true}}},
        {12, 5, 1, {{1, 0, 5, false, false}}},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.total << " elements, " << c.perPage << " a page");
        // The cases share the arrows, so both are switched on again; otherwise the hidden left
        // arrow could be left over from the case before.
        right->SetActive(true);
        left->SetActive(true);
        Pagination p(right, left, c.perPage, c.total);
        EXPECT_EQ(p.totalPages, c.pages);
        EXPECT_EQ(p.currentPage, 1);
        EXPECT_FALSE(left->activeSelf());
        EXPECT_EQ(p.InitalElement(), 0);
        EXPECT_EQ(p.FinalElement(), c.perPage);  // narrowed by the first PageChanged
        p.PageChanged();
        for (size_t k = 0; k < c.forward.size(); ++k) {
            if (k > 0) p.ClickSetaRight();
            const auto& s = c.forward[k];
            SCOPED_TRACE(testing::Message() << "step " << k);
            EXPECT_EQ(p.currentPage, s.page);
            EXPECT_EQ(p.initalElement, s.from);
            EXPECT_EQ(p.finalElement, s.to);
            EXPECT_EQ(right->activeSelf(), s.right);
            EXPECT_EQ(left->activeSelf(), s.left);
        }
        // Back to the first page, one page a press, never before it.
        for (int k = 0; k < c.pages + 1; ++k) p.ClickSetaLeft();
        EXPECT_EQ(p.currentPage, 1);
        EXPECT_EQ(p.initalElement, 0);
        EXPECT_GE(p.finalElement, 0);
        EXPECT_FALSE(left->activeSelf());
    }
}

TEST_F(PaginationTest, ArrowsThatAreGoneAreLeftAlone) {
    // Five elements at 2 a page make 3 pages, so one press to the right lands on a middle page,
    // where the left arrow shows.
    Pagination p(nullptr, left, 2, 5);
    p.PageChanged();
    p.ClickSetaRight();
    EXPECT_EQ(p.currentPage, 2);
    EXPECT_TRUE(left->activeSelf());
    // The pager was given this arrow and is not told that it is gone; the next press must still
    // change page and range.
    eng::Object::Destroy(left);
    engine.Frame(0.016f);
    p.ClickSetaLeft();
    EXPECT_EQ(p.currentPage, 1);
    EXPECT_EQ(p.initalElement, 0);
    EXPECT_EQ(p.finalElement, 2);
}

}  // namespace
