// The album grid, the enlarged card and the themed pages as a player meets them.
#include "cards/album_scene_control.h"
#include "cards/card_obj.h"
#include "cards_fixture.h"

using namespace gametest;

namespace {

// Checks the album in the main scene by tapping and pressing keys, then reading the labels,
// sprites and active flags that result. Each test first makes a save with Start and opens the
// album before looking anything up. The grid tests go on through OpenGrid and find cards by tag
// and name; the current page and the enlarged-card flag are static members shared with the
// screens. The themed-page tests follow AlbumSceneControl from page to page instead and examine
// the CardObj spots there.
constexpr const char* kGrid = "AlbumMenu/Sheet/AlbumGrid";

class AlbumTest : public CardsTest {
  protected:
    // Needs Start to have loaded the scene. The album is opened first and its grid tab tapped
    // afterwards, with two frames for the grid to fill.
    void OpenGrid() {
        OpenScreen("!OpenAlbumMenu");
        Open("GridTab");
    }
    // Dereferences the search result unchecked, so call it only once the grid is open.
    AlbumMenuControl& grid() { return *eng::Object::FindComponent<AlbumMenuControl>(); }
    // Searches anew on each call, so the result follows page turns and includes the enlarged copy,
    // which carries the same tag.
    std::vector<eng::Object*> Cards() { return eng::Object::FindAllWithTag("AlbumCard"); }
    // The grid card showing `name`, or nullptr.
    eng::Object* CardNamed(const std::string& name) {
        // Compares the label's text whether or not the label is shown, and takes the first match.
        // Only the current page's cards can be found.
        for (eng::Object* c : Cards())
            if (c->FindChild("CardName")->GetComponent<eng::Text>()->text == name) return c;
        return nullptr;
    }
    // The frame's sprite tells a card's state: CardBlack when not owned, CardFrameV2 when owned,
    // CardFrameV2Legend for an owned legendary card and CardChain for a locked group.
    static std::string Frame(eng::Object* card) {
        return card->FindChild("CardFrame")->GetComponent<eng::Image>()->sprite.path();
    }
    static bool ChildShown(eng::Object* card, const char* child) {
        // Reads the child's own flag only; a hidden parent does not make this false.
        return card->FindChild(child)->activeSelf();
    }
    // Writes the page directly, past the limits that the arrows keep, so the caller must give a
    // valid page, counted from 1. The update flag asks the menu to rebuild, and the frames give it
    // time to do so.
    void GoToPage(int page) {
        AlbumMenuControl::albumCurrentPage = page;
        AlbumMenuControl::updateAlbum = true;
        driver().Frames(2);
    }
};

TEST_F(AlbumTest, WithNoCardTheWholeCatalogueShowsOnEighteenPagesAndOwnedOnlyShowsNone) {
    Start({});
    OpenGrid();
    // Legendary cards are left out until owned. At nine cards a page, 156 fill 17 pages and leave
    // 3 for the 18th.
    EXPECT_EQ(grid().totalCards, 156);
    EXPECT_EQ(Text("AlbumGrid/TextPage"), "1/18");
    EXPECT_EQ(Cards().size(), 9u);
    EXPECT_FALSE(Shown("AlbumGrid/SetaLeft"));
    EXPECT_TRUE(Shown("AlbumGrid/SetaRight"));
    // The first page: cards 1 to 9, not owned, of the player's groups.
    eng::Object* first = CardNamed("Pirate Captain");
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(ChildShown(first, "CardImage"));
    EXPECT_FALSE(ChildShown(first, "CardNumber"));
    EXPECT_TRUE(ChildShown(first, "CardName"));
    EXPECT_EQ(Frame(first), "Sprites/CardBlack");

    // PageMinus on the first page and PagePlus on the last stay put.
    grid().PageMinus();
    EXPECT_EQ(AlbumMenuControl::albumCurrentPage, 1);
    GoToPage(18);
    EXPECT_EQ(Text("AlbumGrid/TextPage"), "18/18");
    EXPECT_FALSE(Shown("AlbumGrid/SetaRight"));
    EXPECT_EQ(Cards().size(), 156u - 17 * 9);
    // Called directly because the right arrow is hidden on the last page and could not be tapped.
    grid().PagePlus();
    driver().Frames(1);
    EXPECT_EQ(AlbumMenuControl::albumCurrentPage, 18);
    EXPECT_EQ(Cards().size(), 156u - 17 * 9);

    // The toggle off: owned cards only, of which there are none.
    ASSERT_TRUE(driver().Tap("AlbumGrid/CollectedCards"));
    driver().Frames(2);
    EXPECT_TRUE(grid().showPCardsOnly);
    // An empty list still counts as one page, not "1/0".
    EXPECT_EQ(Text("AlbumGrid/TextPage"), "1/1");
    EXPECT_FALSE(Shown("AlbumGrid/SetaRight"));
    EXPECT_FALSE(Shown("AlbumGrid/SetaLeft"));
    EXPECT_TRUE(Cards().empty());
    ASSERT_TRUE(driver().Tap("AlbumGrid/CollectedCards"));
    driver().Frames(2);
    // Turning the filter off again starts from the first page of the full catalogue.
    EXPECT_EQ(Text("AlbumGrid/TextPage"), "1/18");
}

TEST_F(AlbumTest, OwnedCardsShowInFullAndLegendaryOnesJoinTheGrid) {
    Start({{0, 3}, {1, 1}, {88, 1}});
    OpenGrid();
    // The 156 cards shown to everyone, plus the one legendary card owned here, id 88.
    EXPECT_EQ(grid().totalCards, 157);
    eng::Object* captain = CardNamed("Pirate Captain");
    ASSERT_NE(captain, nullptr);
    EXPECT_TRUE(ChildShown(captain, "CardImage"));
    // The number shown is the id plus one, padded to three digits: id 0 gives "001".
    EXPECT_EQ(Text("AlbumGrid/CardContainer/AlbumCard/CardNumber"), "001");
    EXPECT_TRUE(ChildShown(captain, "CardCopiesNumber"));
    EXPECT_EQ(captain->FindChild("CardCopiesNumber")->GetComponent<eng::Text>()->text, "3x");
    EXPECT_EQ(Frame(captain), "CardsFrames/CardFrameV2");
    eng::Object* ship = CardNamed("Pirate Ship");
    ASSERT_NE(ship, nullptr);
    // A single copy shows no count; the "3x" label is for duplicates.
    EXPECT_FALSE(ChildShown(ship, "CardCopiesNumber"));
    // Owned only: three cards on one page, the legendary one framed in gold.
    ASSERT_TRUE(driver().Tap("AlbumGrid/CollectedCards"));
    driver().Frames(2);
    EXPECT_EQ(Text("AlbumGrid/TextPage"), "1/1");
    ASSERT_EQ(Cards().size(), 3u);
    eng::Object* band = CardNamed("Gatos Band");
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(Frame(band), "CardsFrames/CardFrameV2Legend");
}

TEST_F(AlbumTest, CardsOfLockedGroupsAreChainsWithTheirGroupInItsColour) {
    // The default save unlocks groups 1 to 8 and 99, so the groups looked for below stay locked.
    Start({});
    OpenGrid();
    struct Case {
        int page;  // with no legendary card owned, id 77 is the 77th entry and id 118 the 117th
        const char* label;
        eng::Color color;
    };
    // Pages follow from the position in the list: the 77th entry is on page (77 - 1) / 9 + 1 = 9,
    // and the 117th on page (117 - 1) / 9 + 1 = 13.
    for (const Case& c : {Case{9, "9", eng::Color::FromBytes(47, 203, 58)},
                          Case{13, "12", eng::Color::FromBytes(63, 108, 231)},
                          Case{16, "13", eng::Color::FromBytes(47, 203, 58)},
                          Case{12, "11", eng::Color::FromBytes(229, 64, 87)},
                          Case{11, "10", eng::Color::FromBytes(229, 187, 64)}}) {
        SCOPED_TRACE(c.label);
        GoToPage(c.page);
        int chains = 0;
        for (eng::Object* card : Cards()) {
            eng::Object* label = card->FindChild("CardChainNumber");
            if (!label->activeSelf()) continue;
            auto* text = label->GetComponent<eng::Text>();
            // A page can mix groups, so cards with another label are passed over.
            if (text->text != c.label) continue;
            ++chains;
            EXPECT_EQ(text->color, c.color);
            EXPECT_EQ(Frame(card), "Sprites/CardChain");
            EXPECT_FALSE(ChildShown(card, "CardImage"));
            EXPECT_FALSE(ChildShown(card, "CardName"));
            EXPECT_FALSE(ChildShown(card, "CardNumber"));
        }
        // Without this the test would pass on a page where no card matched the label.
        EXPECT_GT(chains, 0);
    }
}

TEST_F(AlbumTest, AnOwnedCardGrowsWhenTappedAndGoesBackWhenItsCopyIsTapped) {
    Start({{0, 1}});
    OpenGrid();
    eng::Object* captain = CardNamed("Pirate Captain");
    eng::Object* ship = CardNamed("Pirate Ship");
    ASSERT_TRUE(captain && ship);
    // A silhouette does not grow.
    ASSERT_TRUE(driver().TapAt(ship->ScreenRect().Center()));
    driver().Seconds(0.3);
    EXPECT_FALSE(CardView::cardBigView);
    EXPECT_EQ(Cards().size(), 9u);

    ASSERT_TRUE(driver().TapAt(captain->ScreenRect().Center()));
    driver().Seconds(0.3);
    EXPECT_TRUE(CardView::cardBigView);
    // Growing adds a tenth card over the nine of the page; the original stays in the grid.
    ASSERT_EQ(Cards().size(), 10u);
    // The copy was created last and comes last in the search.
    eng::Object* copy = Cards().back();
    EXPECT_EQ(copy->layout.scale.x, 2);
    const eng::Vec2 middle = eng::Object::Find("AlbumGrid/CardContainer")->WorldPosition();
    EXPECT_NEAR(copy->WorldPosition().x, middle.x, 0.5f);
    EXPECT_NEAR(copy->WorldPosition().y, middle.y, 0.5f);
    // While it is big, the arrows and the toggle wait.
    ASSERT_TRUE(driver().Tap("!PagePlus"));
    EXPECT_EQ(AlbumMenuControl::albumCurrentPage, 1);
    EXPECT_FALSE(grid().collectedCards->interactable);

    ASSERT_TRUE(driver().TapAt(middle));
    driver().Seconds(0.3);
    EXPECT_FALSE(CardView::cardBigView);
    EXPECT_EQ(Cards().size(), 9u);
    EXPECT_TRUE(grid().collectedCards->interactable);
    // The same tap as before now turns the page, which shows that the enlarged card was what held
    // it back.
    ASSERT_TRUE(driver().Tap("!PagePlus"));
    EXPECT_EQ(AlbumMenuControl::albumCurrentPage, 2);
}

TEST_F(AlbumTest, ThemedPagesTurnByArrowsAndKeysAndALegendarySpotAppearsOnceOwned) {
    // Owns only id 8, and has one pack in hand for the opening near the end of the test.
    Start({{8, 1}}, 1);
    OpenScreen("!OpenAlbumMenu");
    auto* pages = eng::Object::FindComponent<AlbumSceneControl>();
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->currentAlbumObj->name(), "PirateAlbum");
    EXPECT_FALSE(Shown("AlbumPages/SetaL"));
    ASSERT_TRUE(driver().Tap("AlbumPages/SetaR"));
    EXPECT_EQ(pages->currentAlbumObj->name(), "ElementalAlbum");
    EXPECT_TRUE(Shown("ElementalAlbum"));
    EXPECT_FALSE(Shown("PirateAlbum"));
    ASSERT_TRUE(driver().PressKey(eng::Key::Right));
    EXPECT_EQ(pages->currentScene, 3);
    ASSERT_TRUE(driver().PressKey(eng::Key::Left));
    EXPECT_EQ(pages->currentScene, 2);
    // From page 2 six presses reach the last page; the other four must leave it at 8.
    for (int i = 0; i < 10; ++i) driver().PressKey(eng::Key::Right);
    EXPECT_EQ(pages->currentScene, 8);
    EXPECT_FALSE(Shown("AlbumPages/SetaR"));
    EXPECT_EQ(pages->currentAlbumObj->name(), "TrabalhoAlbum");
    // Six taps back from page 8 give page 2, where the spots examined next are.
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(driver().Tap("AlbumPages/SetaL"));
    EXPECT_EQ(pages->currentScene, 2);

    // The owned fire cat in its frame; the water cat an empty slot with its name.
    auto spot = [](int id) {
        for (CardObj* s : eng::Object::FindComponents<CardObj>())
            if (s->cardId == id) return s;
        // The cast gives both returns the same type, which the lambda's deduced return type
        // requires.
        return static_cast<CardObj*>(nullptr);
    };
    ASSERT_TRUE(spot(8) && spot(9) && spot(13));
    EXPECT_TRUE(spot(8)->cardImage->object().activeSelf());
    EXPECT_EQ(spot(8)->cardFrame->sprite.path(), "CardsFrames/FrameComum");
    EXPECT_FALSE(spot(9)->cardImage->object().activeSelf());
    EXPECT_EQ(spot(9)->cardName->text, "Water Cat");
    // The Planet Cat's spot is invisible until the card is owned.
    CardObj* planet = spot(13);
    EXPECT_FALSE(planet->cardImage->object().activeSelf());
    EXPECT_FALSE(planet->cardFrame->object().activeSelf());
    EXPECT_FALSE(planet->cardName->object().activeSelf());
    // The background is checked by its alpha, whereas the other parts are checked by their active
    // flags.
    EXPECT_EQ(planet->cardBG->color.a, 0);
    // Every page has been shown once: each spot is listed once.
    EXPECT_EQ(player().cardObjList.size(), 77u);

    // The spots refresh after every opening.
    player().playerCards.Add(13, 1);
    ASSERT_TRUE(driver().Tap("!OpenRoomMenu"));
    OpenScreen("!OpenBoosterMenu");
    ASSERT_TRUE(driver().Tap("!OpenBooster"));
    EXPECT_TRUE(planet->cardImage->object().activeSelf());
    EXPECT_TRUE(planet->cardFrame->object().activeSelf());
    EXPECT_EQ(planet->cardFrame->sprite.path(), "CardsFrames/FrameGold");
    EXPECT_EQ(planet->cardBG->sprite.path(), "CardsFrames/FrameBGGold");
    EXPECT_GT(planet->cardBG->color.a, 0);
    // The number is again the id plus one: 13 gives "014".
    EXPECT_EQ(planet->cardNumberText->text, "014");
}

// A name of two lines once spilled over the frame's lower box, which holds one line of the
// smallest type at this size: the number goes in the box, the name under the spot, and both stay
// on their page and clear of the other spots.
TEST_F(AlbumTest, EveryThemedPageHoldsItsNamesAndNumbersClearOfTheFrames) {
    Start({}, 1);
    OpenScreen("!OpenAlbumMenu");
    auto* pages = eng::Object::FindComponent<AlbumSceneControl>();
    ASSERT_NE(pages, nullptr);
    // Edges may coincide: a rectangle that exactly fills the other is still inside.
    auto inside = [](const eng::Rect& in, const eng::Rect& out) {
        return in.min.x >= out.min.x && in.max.x <= out.max.x && in.min.y >= out.min.y &&
               in.max.y <= out.max.y;
    };
    // A gap along one axis is enough, and rectangles that merely touch count as apart.
    auto apart = [](const eng::Rect& a, const eng::Rect& b) {
        return a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y;
    };
    for (int page = 1; page <= 8; ++page) {
        // Fetched again for each page, since turning the page changes the current album.
        eng::Object* sheet = pages->currentAlbumObj.Get();
        ASSERT_NE(sheet, nullptr);
        SCOPED_TRACE(sheet->name());
        const eng::Rect paper = sheet->ScreenRect();
        std::vector<eng::Rect> frames, names;
        for (CardObj* spot : eng::Object::FindComponents<CardObj>()) {
            // The search also returns spots belonging to other pages, which must not be measured
            // against this sheet.
            if (!spot->object().IsDescendantOf(sheet)) continue;
            frames.push_back(spot->object().FindChild("Frame")->ScreenRect());
            names.push_back(spot->object().FindChild("CName")->ScreenRect());
            const eng::Rect number = spot->object().FindChild("CNumber")->ScreenRect();
            // The last frame in the list is this spot's own, added just above.
            EXPECT_TRUE(inside(number, frames.back())) << spot->cardId;
            EXPECT_TRUE(inside(names.back(), paper)) << spot->cardId;
            EXPECT_GE(names.back().Height(), 52.0f) << "two lines of 22 px";
        }
        // Guards the loops below, which would pass without checking anything if the sheet had no
        // spots.
        ASSERT_FALSE(frames.empty());
        for (size_t i = 0; i < names.size(); ++i) {
            // Covers the name's own frame too, since the name belongs below it.
            for (size_t j = 0; j < frames.size(); ++j) EXPECT_TRUE(apart(names[i], frames[j]));
            // Starting at i + 1 compares each pair once and keeps a name from being compared with
            // itself.
            for (size_t j = i + 1; j < names.size(); ++j) EXPECT_TRUE(apart(names[i], names[j]));
        }
        // The last page has no right arrow, so a tap there would fail the test.
        if (page < 8) {
            ASSERT_TRUE(driver().Tap("AlbumPages/SetaR"));
        }
    }
}

}  // namespace
