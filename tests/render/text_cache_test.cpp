#include "platform/render/text_cache.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

using namespace eng;

namespace {

TextKey Key(const std::string& text, int width = 100) {
    TextKey k;
    k.text = text;
    k.font = "DejaVuSans";
    k.width = width;
    k.height = 40;
    return k;
}

struct Block {
    int made = -1;  // which make it was
};

TEST(TextCache, FindsWhatItMadeAndTellsEveryPartOfTheKeyApart) {
    TextCache<Block> cache(300, 1u << 20);
    std::string a = "12:34", b = "12:35";
    auto first = cache.Find(Key(a));
    ASSERT_TRUE(first.fresh);
    first.block.made = 1;
    // The key's text is a view: the cache keeps its own copy.
    std::string changing = a;
    auto again = cache.Find(Key(changing));
    EXPECT_FALSE(again.fresh);
    EXPECT_EQ(again.block.made, 1);
    EXPECT_FALSE(again.drawnEarlier);
    changing = "xx:xx";
    EXPECT_TRUE(cache.Find(Key(b)).fresh);
    EXPECT_TRUE(cache.Find(Key(a, 101)).fresh);
    TextKey bold = Key(a);
    bold.bold = true;
    EXPECT_TRUE(cache.Find(bold).fresh);
    EXPECT_EQ(cache.Count(), 4u);
    cache.EndFrame([](Block&) {});
    EXPECT_TRUE(cache.Find(Key(a)).drawnEarlier);
}

TEST(TextCache, DropsTheIdleAfterKeepFramesAndTheOldestOverTheBudget) {
    std::vector<int> dropped;
    auto drop = [&](Block& b) { dropped.push_back(b.made); };
    TextCache<Block> cache(3, 1000);
    std::string texts[] = {"a", "b", "c"};
    for (int i = 0; i < 3; ++i) {
        auto f = cache.Find(Key(texts[i]));
        f.block.made = i;
        cache.AddBytes(f.slot, 300);
    }
    // "a" is drawn every frame; "b" and "c" not again: they go once idle for over 3 frames.
    for (int frame = 0; frame < 3; ++frame) {
        cache.EndFrame(drop);
        cache.Find(Key(texts[0]));
    }
    EXPECT_TRUE(dropped.empty());
    cache.EndFrame(drop);
    EXPECT_EQ(dropped, (std::vector<int>{1, 2}));
    EXPECT_EQ(cache.Count(), 1u);
    EXPECT_EQ(cache.Bytes(), 300u);

    // Over the budget, what was not drawn in the last frame goes, oldest first, until it fits.
    dropped.clear();
    std::string more[] = {"d", "e", "f"};
    cache.Find(Key(texts[0]));
    for (int i = 0; i < 3; ++i) {
        auto f = cache.Find(Key(more[i]));
        f.block.made = 10 + i;
        cache.AddBytes(f.slot, 300);
    }
    cache.EndFrame(drop);  // all drawn in the frame that ended: kept, though 1200 > 1000
    EXPECT_TRUE(dropped.empty());
    cache.Find(Key(more[2]));
    cache.Find(Key(more[0]));
    cache.EndFrame(drop);
    // "a" and "e" were not drawn in the last frame, "a" the longer ago; dropping it (300)
    // brings 1200 to 900, within the budget.
    EXPECT_EQ(dropped, (std::vector<int>{0}));
    EXPECT_EQ(cache.Bytes(), 900u);
}

TEST(TextCache, KeepsFindingEveryEntryThroughLongChurn) {
    // Against a plain map: thousands of texts come and go, so entries are removed from every
    // place of the table's probe runs and their slots reused.
    std::mt19937 rng(7);
    TextCache<Block> cache(2, 1u << 30);
    std::map<std::string, int> model;  // text -> made
    std::vector<std::string> pool;
    for (int i = 0; i < 300; ++i) pool.push_back("t" + std::to_string(i * 7919 % 1000));
    int made = 0;
    for (int frame = 0; frame < 400; ++frame) {
        std::map<std::string, int> drawn;
        for (int n = 0; n < 40; ++n) {
            const std::string& t = pool[rng() % pool.size()];
            auto f = cache.Find(Key(t));
            auto it = model.find(t);
            ASSERT_EQ(f.fresh, it == model.end()) << t << " in frame " << frame;
            if (f.fresh) {
                f.block.made = made++;
                model[t] = f.block.made;
            } else {
                ASSERT_EQ(f.block.made, it->second) << t;
            }
        }
        cache.EndFrame([&](Block& b) {
            for (auto it = model.begin(); it != model.end(); ++it) {
                if (it->second == b.made) {
                    model.erase(it);
                    return;
                }
            }
            ADD_FAILURE() << "dropped a block it did not hold";
        });
        ASSERT_EQ(cache.Count(), model.size());
    }
}

}  // namespace
