// The save file's maps: order, bucket count and modification count as the .NET runtime's
// dictionary has them. The expected figures were measured on the runtime (mono 6.8).
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

#include "core/dictionary.h"

namespace {

std::vector<int> Keys(const Dictionary<int, int>& d) {
    std::vector<int> keys;
    for (const auto& [k, v] : d) keys.push_back(k);
    return keys;
}

TEST(SaveDictionary, RemovedSlotsAreReusedMostRecentFirst) {
    Dictionary<int, int> d;
    d.Set(1, 1);
    d.Set(2, 2);
    d.Set(3, 3);
    d.Set(2, 20);  // a replaced entry keeps its place
    EXPECT_EQ(Keys(d), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(d.Version(), 4);
    d.Remove(1);
    d.Remove(3);
    EXPECT_EQ(Keys(d), (std::vector<int>{2}));
    d.Set(7, 7);  // takes the slot of 3, freed last
    d.Set(8, 8);  // then the slot of 1
    EXPECT_EQ(Keys(d), (std::vector<int>{8, 2, 7}));
    EXPECT_EQ(d.Version(), 8);
    EXPECT_FALSE(d.Remove(99));
    EXPECT_EQ(d.Version(), 8);
    EXPECT_EQ(d.at(2), 20);
    EXPECT_FALSE(d.Add(2, 0));
    EXPECT_EQ(d.Count(), 3);
}

TEST(SaveDictionary, BucketsGrowThroughTheRuntimesPrimes) {
    // Count at which the bucket count changes, and the new count.
    const std::pair<int, int> steps[] = {{1, 3},   {4, 7},    {8, 17},   {18, 37},
                                         {38, 89}, {90, 197}, {198, 431}};
    Dictionary<int, int> d;
    EXPECT_EQ(d.BucketCount(), 0);
    size_t next = 0;
    int last = 0;
    for (int i = 0; i < 400; ++i) {
        d.Set(i, i);
        if (d.BucketCount() != last) {
            ASSERT_LT(next, std::size(steps));
            EXPECT_EQ(std::make_pair(i + 1, d.BucketCount()), steps[next]);
            ++next;
            last = d.BucketCount();
        }
    }
    EXPECT_EQ(next, std::size(steps));
}

TEST(SaveDictionary, ClearKeepsBucketsAndCountsEvenWhenEmpty) {
    Dictionary<int, int> d;
    d.Clear();
    EXPECT_EQ(d.Version(), 1);
    EXPECT_EQ(d.BucketCount(), 0);
    d.Set(1, 1);
    d.Set(2, 2);
    d.Clear();
    EXPECT_EQ(d.Version(), 4);
    EXPECT_EQ(d.BucketCount(), 3);
    d.Set(5, 5);
    EXPECT_EQ(Keys(d), (std::vector<int>{5}));
}

TEST(SaveDictionary, RestoreKeepsTheStoredCountsAndRefusesDuplicates) {
    std::vector<std::pair<int, int>> pairs = {{4, 1}, {2, 2}};
    auto d = Dictionary<int, int>::Restore(17, 7, pairs);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Version(), 17);
    EXPECT_EQ(d->BucketCount(), 7);
    EXPECT_EQ(Keys(*d), (std::vector<int>{4, 2}));
    // A claimed bucket count is only a number: no memory follows it.
    auto huge = Dictionary<int, int>::Restore(0, 0x7FFFFFFF, pairs);
    ASSERT_TRUE(huge);
    EXPECT_EQ(huge->BucketCount(), 0x7FFFFFFF);
    std::vector<std::pair<int, int>> twice = {{4, 1}, {4, 2}};
    EXPECT_FALSE((Dictionary<int, int>::Restore(0, 3, twice)));
}

TEST(SaveDictionary, LookupsAgreeWithAnOrderedMapThroughManyChanges) {
    // Few keys and many removals, so probe runs collide, wrap and close up again.
    std::mt19937 rng(7);
    Dictionary<int, int> d;
    std::map<int, int> ref;
    for (int step = 0; step < 20000; ++step) {
        int key = static_cast<int>(rng() % 64) - 8;
        switch (rng() % 10) {
            case 0:
            case 1:
            case 2:
                EXPECT_EQ(d.Remove(key), ref.erase(key) == 1);
                break;
            case 3:
                EXPECT_EQ(d.Add(key, step), ref.emplace(key, step).second);
                break;
            default:
                d.Set(key, step);
                ref[key] = step;
        }
        if (step % 5000 == 4999) {
            d.Clear();
            ref.clear();
        }
        ASSERT_EQ(d.Count(), static_cast<int32_t>(ref.size())) << "step " << step;
        for (int k = -8; k < 56; ++k) {
            const int* v = d.Find(k);
            auto it = ref.find(k);
            ASSERT_EQ(v != nullptr, it != ref.end()) << "step " << step << " key " << k;
            if (v) {
                ASSERT_EQ(*v, it->second);
            }
        }
    }
    std::map<int, int> iterated(d.begin(), d.end());
    EXPECT_EQ(iterated, ref);
}

}  // namespace
