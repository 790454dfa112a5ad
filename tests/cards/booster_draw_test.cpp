/*
 * Checks which cards and prizes BoosterDraw hands out, from single slots up to whole packs and
 * long runs that measure its odds. The card dictionary passed to a draw gains one copy for each
 * card given, so what is owned builds up from draw to draw and steers the later ones. Draws take
 * their chance from a generator with a fixed seed, which makes even the statistical tests
 * repeatable. The expected ids and totals depend on the card catalogue and change with it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "cards/catalogue/booster_draw.h"
#include "cards_fixture.h"

namespace {

// Group 99 adds the legendary cards 88 and 164, while groups 1 to 8 contribute the ordinary cards
// and legendary card 13.
const std::vector<int> kNewGamePacks{1, 2, 3, 4, 5, 6, 7, 8, 99};

class Booster : public CardsFixture {
  protected:
    // Sums the copies, not the different cards: two copies of one card count as 2.
    static int Total(const Dictionary<int, int>& cards) {
        int n = 0;
        for (const auto& [id, count] : cards) n += count;
        return n;
    }
    static std::vector<int> Ids(const std::vector<const CardsClass*>& cards) {
        std::vector<int> ids;
        for (const CardsClass* c : cards) ids.push_back(c->cardID);
        return ids;
    }
    // `sigmas` standard deviations of a count of n draws that each hit with chance p.
    static double Spread(int n, double p, double sigmas = 5) {
        // This is the binomial standard deviation times sigmas. For 100000 draws at 0.30 it is 5 *
        // sqrt(21000), about 725 either way, wide enough that chance alone hardly ever fails a
        // test.
        return sigmas * std::sqrt(n * p * (1 - p));
    }
    eng::Random random{20261230};
};

TEST_F(Booster, CandidatesOfANewGame) {
    BoosterDraw draw(CardsDictionary::cardsList, kNewGamePacks);
    EXPECT_EQ(Ids(draw.LegendaryCandidates()), (std::vector<int>{13, 88, 164}));
    // Groups 1 to 8 hold ids 0 to 76, less the Planet Cat.
    EXPECT_EQ(draw.OrdinaryCandidates().size(), 76u);
    EXPECT_TRUE(std::is_sorted(draw.OrdinaryCandidates().begin(), draw.OrdinaryCandidates().end(),
                               [](auto* a, auto* b) { return a->cardID < b->cardID; }));
    EXPECT_TRUE(draw.CanOpen());
    EXPECT_FALSE(BoosterDraw(CardsDictionary::cardsList, {}).CanOpen());
    // Having groups is not enough to open a pack: 15 and 97 offer no card to draw, so the answer
    // is the same as for an empty list.
    EXPECT_FALSE(BoosterDraw(CardsDictionary::cardsList, {15, 97}).CanOpen());
}

TEST_F(Booster, CommonPacksGiveTwoOrThreeCardsAndOnlyTheMiddleSlotAPrize) {
    BoosterDraw draw(CardsDictionary::cardsList, kNewGamePacks);
    Dictionary<int, int> cards;
    int repeats = 0;
    for (int pack = 0; pack < 300; ++pack) {
        // DrawPack changes cards in place, so a copy is kept to compare with.
        const Dictionary<int, int> before = cards;
        auto slots = draw.DrawPack(BoosterDraw::COMMONBOOSTER, cards, random);
        ASSERT_EQ(slots.size(), 3u);
        int given = 0;
        std::set<int> inPack;
        for (int i = 0; i < 3; ++i) {
            const BoosterSlot& s = slots[i];
            if (i != BoosterDraw::PRIZESLOT) {
                ASSERT_EQ(s.prize, BoosterPrize::None);
            }
            if (s.prize != BoosterPrize::None) {
                // A slot that holds a prize has no card, and its id is -1. It must be skipped
                // before the id is looked up.
                EXPECT_EQ(s.cardId, -1);
                continue;
            }
            ASSERT_TRUE(CardsDictionary::Find(s.cardId));
            EXPECT_NE(
                std::find(kNewGamePacks.begin(), kNewGamePacks.end(), Card(s.cardId).cardGroup),
                kNewGamePacks.end());
            EXPECT_TRUE(inPack.insert(s.cardId).second) << "repeated within a pack";
            if (before.ContainsKey(s.cardId)) ++repeats;
            ++given;
        }
        // Each card given is one more copy; nothing else changes.
        EXPECT_EQ(Total(cards), Total(before) + given);
        // A card seen for the first time must end at 1, and one already owned twice must end at 3.
        for (int id : inPack) EXPECT_EQ(cards.at(id), (before.Find(id) ? *before.Find(id) : 0) + 1);
    }
    EXPECT_GT(repeats, 0) << "a common pack gives owned cards again";
}

TEST_F(Booster, GoldPacksGiveUnownedCardsUntilNoneAreLeft) {
    BoosterDraw draw(CardsDictionary::cardsList, kNewGamePacks);
    Dictionary<int, int> cards;
    // 76 ordinary cards: 25 gold packs give 75 different ones (no prize, ever), barring the rare
    // legendary draw.
    std::set<int> seen;
    int legendary = 0;
    for (int pack = 0; pack < 25; ++pack) {
        for (const BoosterSlot& s : draw.DrawPack(BoosterDraw::GOLDBOOSTER, cards, random)) {
            ASSERT_EQ(s.prize, BoosterPrize::None);
            EXPECT_TRUE(seen.insert(s.cardId).second) << "card " << s.cardId << " again";
            legendary += Card(s.cardId).IsLegendary();
        }
    }
    for (const auto& [id, count] : cards) EXPECT_EQ(count, 1);
    // The 26th pack finds one unowned ordinary card (or a few, if a legendary was drawn) and then
    // falls back to owned ones of that split.
    const int unownedLeft = 76 - (75 - legendary);
    auto slots = draw.DrawPack(BoosterDraw::GOLDBOOSTER, cards, random);
    int fresh = 0;
    // The earlier cards all stood at one copy, so a count of 1 after this pack marks a card that
    // is new, and a repeated one now stands at 2.
    for (const BoosterSlot& s : slots) fresh += cards.at(s.cardId) == 1;
    EXPECT_EQ(fresh, std::min(3, unownedLeft));
    // 26 packs of three cards make 78 copies, whether the cards were new or repeated. The five
    // packs below add 15 more.
    EXPECT_EQ(Total(cards), 78);
    // Every ordinary card owned: gold packs go on giving copies.
    for (int pack = 0; pack < 5; ++pack) draw.DrawPack(BoosterDraw::GOLDBOOSTER, cards, random);
    EXPECT_EQ(Total(cards), 78 + 15);
}

TEST_F(Booster, ADrawWhoseSplitIsEmptyTakesTheOtherOne) {
    struct Case {
        std::vector<int> packs;
        int kind;
    };
    // Group 9 holds no legendary card; group 98 holds legendary cards only.
    for (const Case& c :
         {Case{{9}, BoosterDraw::COMMONBOOSTER}, Case{{9}, BoosterDraw::GOLDBOOSTER},
          Case{{98}, BoosterDraw::COMMONBOOSTER}, Case{{98}, BoosterDraw::GOLDBOOSTER},
          Case{{98}, BoosterDraw::DIAMONDBOOSTER}}) {
        SCOPED_TRACE(testing::Message() << "group " << c.packs[0] << " kind " << c.kind);
        BoosterDraw draw(CardsDictionary::cardsList, c.packs);
        Dictionary<int, int> cards;
        std::vector<int> drawn;
        int given = 0;
        // Enough draws that the legendary split (1 in 2000) comes up several times.
        for (int i = 0; i < 20000; ++i) {
            // Each draw starts with an empty list, as the first slot of a new pack does, so
            // nothing drawn earlier is held back from it.
            drawn.clear();
            BoosterSlot s = draw.DrawSlot(c.kind, 0, cards, drawn, random);
            // Slot 0 never holds a prize, so -1 here would mean that the draw found no card.
            ASSERT_NE(s.cardId, -1);
            ASSERT_EQ(Card(s.cardId).cardGroup, c.packs[0]);
            ++given;
        }
        EXPECT_EQ(Total(cards), given);
    }
}

TEST_F(Booster, TheSameSeedGivesTheSamePacks) {
    BoosterDraw draw(CardsDictionary::cardsList, kNewGamePacks);
    // Packs card and prize into one number per slot. The prize value is below 10, so two different
    // slots cannot give the same number, and a slot with a prize falls between -10 and -7.
    auto run = [&](uint64_t seed) {
        eng::Random r(seed);
        Dictionary<int, int> cards;
        std::vector<int> out;
        for (int pack = 0; pack < 20; ++pack)
            for (const BoosterSlot& s : draw.DrawPack(BoosterDraw::COMMONBOOSTER, cards, r))
                out.push_back(s.cardId * 10 + static_cast<int>(s.prize));
        return out;
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}

TEST_F(Booster, PrizeChancesOfTheMiddleSlot) {
    BoosterDraw draw(CardsDictionary::cardsList, kNewGamePacks);
    constexpr int kPacks = 100000;
    // Indexed by the numeric value of BoosterPrize, and set back to zero for each kind of pack.
    int counts[4] = {};
    for (int kind : {BoosterDraw::COMMONBOOSTER, BoosterDraw::DIAMONDBOOSTER}) {
        Dictionary<int, int> cards;
        std::fill(std::begin(counts), std::end(counts), 0);
        for (int pack = 0; pack < kPacks; ++pack) {
            std::vector<int> drawn;
            // Slot 1 is the middle one. Calling DrawSlot directly skips the outer slots, which
            // have no prize to measure.
            ++counts[static_cast<int>(draw.DrawSlot(kind, 1, cards, drawn, random).prize)];
        }
        SCOPED_TRACE(kind);
        const struct {
            BoosterPrize prize;
            double chance;
        } expected[] = {{BoosterPrize::Ruby, 0.02},
                        {BoosterPrize::Booster, 0.03},
                        {BoosterPrize::Coin, 0.30},
                        {BoosterPrize::None, 0.65}};
        // For the ruby, 2000 are expected in 100000 packs and about 221 either way is allowed, so
        // a chance of 0.03 in its place would fail.
        for (const auto& e : expected)
            EXPECT_NEAR(counts[static_cast<int>(e.prize)], kPacks * e.chance,
                        Spread(kPacks, e.chance))
                << static_cast<int>(e.prize);
    }
    // A gold pack's middle slot is always a card.
    Dictionary<int, int> cards;
    for (int pack = 0; pack < 2000; ++pack) {
        std::vector<int> drawn;
        EXPECT_EQ(draw.DrawSlot(BoosterDraw::GOLDBOOSTER, 1, cards, drawn, random).prize,
                  BoosterPrize::None);
    }
}

TEST_F(Booster, LegendaryCardsComeOnceInTwoThousandDraws) {
    BoosterDraw draw(CardsDictionary::cardsList, kNewGamePacks);
    // The tolerance comes to about 71 around 200, so 129 to 271 passes. Half the chance would give
    // about 100 and double would give about 400.
    constexpr int kDraws = 400000;
    Dictionary<int, int> cards;
    int legendary = 0;
    std::set<int> which;
    for (int i = 0; i < kDraws; ++i) {
        std::vector<int> drawn;
        const BoosterSlot s = draw.DrawSlot(BoosterDraw::COMMONBOOSTER, 0, cards, drawn, random);
        if (Card(s.cardId).IsLegendary()) {
            ++legendary;
            which.insert(s.cardId);
        }
    }
    // 200 expected; a threshold of 0.1 or 0.025 in 100 lands far outside.
    EXPECT_NEAR(legendary, kDraws * 0.0005, Spread(kDraws, 0.0005));
    // With some 200 legendary draws, each of the three cards should turn up, and no other
    // legendary card may.
    EXPECT_EQ(which, (std::set<int>{13, 88, 164}));
}

TEST_F(Booster, PlanetCatOnceTheElementsAreOwned) {
    struct Case {
        std::vector<int> owned;
        bool grants;
    };
    // All of 8 to 12 are needed, and other cards make no difference, except that owning 13 already
    // rules out a second grant. An empty collection grants nothing.
    const Case cases[] = {
        {{8, 9, 10, 11, 12}, true}, {{8, 9, 10, 11, 12, 0, 50}, true}, {{8, 9, 10, 11}, false},
        {{9, 10, 11, 12}, false},   {{8, 9, 10, 11, 12, 13}, false},   {{}, false},
    };
    for (const Case& c : cases) {
        Dictionary<int, int> cards;
        // Two copies of each show that the rule asks whether a card is owned, not whether there is
        // exactly one.
        for (int id : c.owned) cards.Add(id, 2);
        EXPECT_EQ(BoosterDraw::GrantsGatoPlaneta(cards), c.grants)
            << testing::PrintToString(c.owned);
    }
}

}  // namespace
