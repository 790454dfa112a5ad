/*
 * Checks the card catalogue that the fixture builds from the shipped assets, in Portuguese to
 * begin with. The list is a static member of CardsDictionary, so a later Build or CreateCardList
 * changes what Card, Find and the loops here read. Tests of language build again and compare with
 * literal names or with a copy taken before. The last test puts an unfilled translation store in
 * place and builds once more from that.
 */
#include <gtest/gtest.h>

#include <set>

#include "cards_fixture.h"

namespace {

using Catalogue = CardsFixture;

// Keys that run in order from 0 to 168 and number 169 leave no room for a gap.
TEST_F(Catalogue, HoldsEveryIdOnceWithItsPrintedNumberAndAPicture) {
    const auto& list = CardsDictionary::cardsList;
    ASSERT_EQ(list.size(), 169u);
    EXPECT_EQ(list.begin()->first, 0);
    EXPECT_EQ(list.rbegin()->first, 168);
    // Indexed by rarity itself, 1 to 5, so slot 0 stays unused.
    int rarities[6] = {};
    for (const auto& [id, card] : list) {
        EXPECT_EQ(card.cardID, id);
        char number[16];
        // The printed number is one above the id, padded to three digits: id 0 gives "001" and id
        // 168 gives "169".
        std::snprintf(number, sizeof number, "%03d", id + 1);
        EXPECT_EQ(card.cardNumber, number);
        EXPECT_FALSE(card.cardSprite.empty()) << card.cardSprite.path();
        EXPECT_FALSE(card.cardName.empty()) << id;
        // rfind with position 0 can match only at the start, so this is a prefix test. A row whose
        // key has no text gets the key as its name.
        EXPECT_EQ(card.cardName.rfind("CARD_", 0), std::string::npos) << "untranslated " << id;
        // Both bounds are ASSERTs because the rarity is used as an array index just below.
        ASSERT_GE(card.cardRarity, 1);
        ASSERT_LE(card.cardRarity, 5);
        ++rarities[card.cardRarity];
    }
    // The five counts add up to the 169 rows: 125 + 16 + 10 + 5 + 13.
    EXPECT_EQ(rarities[1], 125);
    EXPECT_EQ(rarities[2], 16);
    EXPECT_EQ(rarities[3], 10);
    EXPECT_EQ(rarities[4], 5);
    EXPECT_EQ(rarities[5], 13);
}

TEST_F(Catalogue, GroupsAndPicturePathsOfTheSpecialRows) {
    struct Case {
        int id, group;
        const char* picture;
        int rarity;
    };
    // A picture's name is usually the group in two digits and then the printed number, so id 12 in
    // group 2 gives 02013. Id 88 breaks this, with group 99 but a 09 picture, and from id 159 on
    // the names shown keep 14 and count again from 001.
    const Case cases[] = {
        {0, 1, "CardsSprites/01001", 1},    {12, 2, "CardsSprites/02013", 4},
        {13, 99, "CardsSprites/99014", 5},  {14, 3, "CardsSprites/03015", 1},
        {61, 7, "CardsSprites/07062", 4},   {62, 8, "CardsSprites/08063", 1},
        {87, 9, "CardsSprites/09088", 1},   {88, 99, "CardsSprites/09089", 5},
        {89, 10, "CardsSprites/10090", 1},  {158, 14, "CardsSprites/14159", 5},
        {159, 98, "CardsSprites/14001", 5}, {163, 98, "CardsSprites/14005", 5},
        {164, 99, "CardsSprites/14006", 5}, {165, 98, "CardsSprites/14007", 5},
        {168, 98, "CardsSprites/14010", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(Card(c.id).cardGroup, c.group);
        EXPECT_EQ(Card(c.id).cardSprite.path(), c.picture);
        EXPECT_EQ(Card(c.id).cardRarity, c.rarity);
    }
    std::set<int> legendary;
    for (const auto& [id, card] : CardsDictionary::cardsList)
        if (card.IsLegendary()) legendary.insert(id);
    // These 13 ids agree with the count of rarity 5 in the test above.
    EXPECT_EQ(legendary,
              (std::set<int>{13, 88, 158, 159, 160, 161, 162, 163, 164, 165, 166, 167, 168}));
    // The first row of each theme, in catalogue order.
    const int firstOfTheme[] = {0, 8, 14, 26, 35, 46, 54, 62, 77, 89, 103, 118, 141, 154};
    for (int g = 1; g <= 14; ++g) EXPECT_EQ(Card(firstOfTheme[g - 1]).cardGroup, g);
    // Id 7, just before the second theme, still belongs to the first, so the border is checked
    // from both sides.
    EXPECT_EQ(Card(firstOfTheme[1] - 1).cardGroup, 1);
}

TEST_F(Catalogue, ARebuildFollowsTheLanguageAndKeepsEverythingElse) {
    // This has to be a copy: a reference would show the rebuilt list, and the loop below would
    // compare it with itself.
    const auto before = CardsDictionary::cardsList;
    EXPECT_EQ(Card(0).cardName, "Capitão Pirata");
    EXPECT_EQ(Card(83).cardName, "Miauzart");
    EXPECT_EQ(Card(62).cardName, "Astronauta");
    Build("en");
    EXPECT_EQ(Card(0).cardName, "Pirate Captain");
    EXPECT_EQ(Card(83).cardName, "Meowzart");
    // Rows named by a fixed text keep it in every language.
    EXPECT_EQ(Card(62).cardName, "Astronauta");
    // Card uses at(), which throws on a missing id, so a different size stops the test here.
    ASSERT_EQ(CardsDictionary::cardsList.size(), before.size());
    for (const auto& [id, card] : before) {
        const CardsClass& now = Card(id);
        EXPECT_EQ(now.cardNumber, card.cardNumber);
        EXPECT_EQ(now.cardRarity, card.cardRarity);
        EXPECT_EQ(now.cardGroup, card.cardGroup);
        EXPECT_EQ(now.cardSprite.path(), card.cardSprite.path());
    }
}

TEST_F(Catalogue, TheRowsDescribedInWordsHaveNamesInBothLanguages) {
    for (const char* code : {"pt", "en"}) {
        Build(code);
        std::set<std::string> names;
        for (int id : {83, 84, 85, 86, 87, 91, 165, 166}) {
            const std::string& name = Card(id).cardName;
            EXPECT_EQ(name.rfind("CARD_", 0), std::string::npos) << id << " in " << code;
            names.insert(name);
        }
        // The set drops duplicates, so 8 means that no two of these rows share a name.
        EXPECT_EQ(names.size(), 8u) << code;
    }
}

TEST_F(Catalogue, AKeyWithoutATextStillGivesAllRows) {
    // A store that knows no card key at all: every row is still made, named by its key.
    eng::LogCapture log;
    // No ChangeLanguage call fills this manager. TearDown resets the instance, so the next test
    // does not inherit it.
    Quillane::LocalizationManager::instance = std::make_unique<Quillane::LocalizationManager>();
    dictionary.CreateCardList();
    ASSERT_EQ(CardsDictionary::cardsList.size(), 169u);
    EXPECT_EQ(Card(0).cardName, "CARD_CPIRATA");
    EXPECT_EQ(Card(62).cardName, "Astronauta");
    EXPECT_TRUE(log.Contains("Quillane: Can't get translation. key with this name not exist."));
    // The ids just outside either end give null, not an exception as at() would.
    EXPECT_EQ(CardsDictionary::Find(169), nullptr);
    EXPECT_EQ(CardsDictionary::Find(-1), nullptr);
    EXPECT_EQ(CardsDictionary::Find(5)->cardID, 5);
}

}  // namespace
