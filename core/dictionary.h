#pragma once
// A map that behaves like the .NET runtime's generic dictionary in everything the save file can
// see: it iterates in slot order (insertion order, except that the slot of a removed entry is
// reused by the next add, the most recently freed first), and it knows the number of hash buckets
// the runtime would have (its prime sizes) and its modification count. The save file stores both
// ("HashSize", "Version") and the entries in this order, so what we write matches the runtime.
//
// The bucket count is only a number here: lookups go through an index of our own, so a file that
// claims a huge bucket count costs nothing.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace dictionary_detail {
// The runtime's table of bucket counts, and its rule for sizes beyond it.
int32_t DictionaryPrime(int32_t min);
int32_t DictionaryExpand(int32_t oldSize);
}  // namespace dictionary_detail

template <class K, class V>
class Dictionary {
  public:
    using value_type = std::pair<K, V>;  // read-only through iteration

    Dictionary() = default;

    // As the runtime rebuilds a dictionary it reads from a file: its bucket count as stored, its
    // entries added in order, its modification count as stored. False on a duplicate key.
    template <class Pairs>
    static std::optional<Dictionary> Restore(int32_t version, int32_t hashSize, Pairs&& pairs) {
        Dictionary d;
        d.buckets_ = hashSize;
        d.slots_.reserve(std::size(pairs));
        d.next_.reserve(std::size(pairs));
        size_t cells = 8;
        while (cells < 2 * std::size(pairs)) cells *= 2;
        d.table_.assign(cells, 0);
        // Every entry is an add to a table that stays at most half full: Insert's steps with
        // one probe per key.
        for (auto& [k, v] : pairs) {
            size_t cell = d.CellOf(k);
            if (d.table_[cell] != 0) return std::nullopt;
            if (d.buckets_ == 0) d.buckets_ = dictionary_detail::DictionaryPrime(0);
            if (static_cast<int32_t>(d.slots_.size()) == d.buckets_)
                d.buckets_ = dictionary_detail::DictionaryExpand(d.buckets_);
            d.slots_.emplace_back(std::in_place, k, std::move(v));
            d.next_.push_back(-1);
            d.table_[cell] = static_cast<int32_t>(d.slots_.size());
        }
        d.version_ = version;
        return d;
    }

    int32_t Count() const { return static_cast<int32_t>(slots_.size()) - freeCount_; }
    bool empty() const { return Count() == 0; }
    // Hash buckets the runtime would have: 0 until the first add, then a prime that grows.
    int32_t BucketCount() const { return buckets_; }
    int32_t Version() const { return version_; }

    bool ContainsKey(const K& key) const { return SlotOf(key) >= 0; }
    const V* Find(const K& key) const {
        int32_t slot = SlotOf(key);
        return slot < 0 ? nullptr : &slots_[slot]->second;
    }
    V* Find(const K& key) {
        int32_t slot = SlotOf(key);
        return slot < 0 ? nullptr : &slots_[slot]->second;
    }
    bool TryGetValue(const K& key, V& out) const {
        const V* v = Find(key);
        if (v) out = *v;
        return v != nullptr;
    }
    // The value of a key that must be present (the runtime's indexer read).
    const V& at(const K& key) const {
        const V* v = Find(key);
        if (!v) throw std::out_of_range("key not in dictionary");
        return *v;
    }
    V& at(const K& key) {
        V* v = Find(key);
        if (!v) throw std::out_of_range("key not in dictionary");
        return *v;
    }

    // Adds a key that must be new; false (and nothing changes) when it is there already.
    bool Add(const K& key, V value) { return Insert(key, std::move(value), true); }
    // Adds or replaces (the runtime's indexer write); a replaced entry keeps its slot.
    void Set(const K& key, V value) { Insert(key, std::move(value), false); }

    bool Remove(const K& key) {
        size_t cell = CellOf(key);
        if (table_.empty() || table_[cell] == 0) return false;
        int32_t slot = table_[cell] - 1;
        Unindex(cell);
        slots_[slot].reset();
        next_[slot] = freeList_;
        freeList_ = slot;
        ++freeCount_;
        ++version_;
        return true;
    }

    // Keeps the bucket count, as the runtime does; counts as a modification even when empty.
    void Clear() {
        slots_.clear();
        next_.clear();
        table_.clear();
        freeList_ = -1;
        freeCount_ = 0;
        ++version_;
    }

    class const_iterator {
      public:
        using value_type = Dictionary::value_type;
        using difference_type = std::ptrdiff_t;
        using reference = const value_type&;
        using pointer = const value_type*;
        using iterator_category = std::forward_iterator_tag;

        const_iterator() = default;
        reference operator*() const { return *(*slots_)[i_]; }
        pointer operator->() const { return &*(*slots_)[i_]; }
        const_iterator& operator++() {
            ++i_;
            Skip();
            return *this;
        }
        const_iterator operator++(int) {
            auto copy = *this;
            ++*this;
            return copy;
        }
        bool operator==(const const_iterator& o) const { return i_ == o.i_; }

      private:
        friend class Dictionary;
        const_iterator(const std::vector<std::optional<value_type>>* slots, size_t i)
            : slots_(slots), i_(i) {
            Skip();
        }
        void Skip() {
            while (i_ < slots_->size() && !(*slots_)[i_]) ++i_;
        }
        const std::vector<std::optional<value_type>>* slots_ = nullptr;
        size_t i_ = 0;
    };

    const_iterator begin() const { return const_iterator(&slots_, 0); }
    const_iterator end() const { return const_iterator(&slots_, slots_.size()); }

  private:
    bool Insert(const K& key, V value, bool add) {
        if (buckets_ == 0) buckets_ = dictionary_detail::DictionaryPrime(0);
        if (int32_t found = SlotOf(key); found >= 0) {
            if (add) return false;
            slots_[found]->second = std::move(value);
            ++version_;
            return true;
        }
        int32_t slot;
        if (freeCount_ > 0) {
            slot = freeList_;
            freeList_ = next_[slot];
            --freeCount_;
            slots_[slot].emplace(key, std::move(value));
        } else {
            if (static_cast<int32_t>(slots_.size()) == buckets_)
                buckets_ = dictionary_detail::DictionaryExpand(buckets_);
            slot = static_cast<int32_t>(slots_.size());
            slots_.emplace_back(std::in_place, key, std::move(value));
            next_.push_back(-1);
        }
        Index(key, slot);
        ++version_;
        return true;
    }

    // The index: open addressing over a power-of-two table of slot numbers plus one (0 is an
    // empty cell), kept at most half full, with linear probing.
    size_t Home(const K& key) const {
        uint64_t h = static_cast<uint64_t>(std::hash<K>()(key)) * 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(h >> 32) & (table_.size() - 1);
    }
    // The cell that holds the key, or the empty cell where its probe ends.
    size_t CellOf(const K& key) const {
        if (table_.empty()) return 0;
        size_t mask = table_.size() - 1;
        size_t i = Home(key);
        while (table_[i] != 0 && !(slots_[table_[i] - 1]->first == key)) i = (i + 1) & mask;
        return i;
    }
    int32_t SlotOf(const K& key) const {
        if (table_.empty()) return -1;
        size_t cell = CellOf(key);
        return table_[cell] - 1;
    }
    void Index(const K& key, int32_t slot) {
        if (static_cast<size_t>(Count()) * 2 > table_.size())
            Rehash(table_.empty() ? 8 : table_.size() * 2);
        table_[CellOf(key)] = slot + 1;
    }
    void Rehash(size_t size) {
        table_.assign(size, 0);
        for (size_t s = 0; s < slots_.size(); ++s)
            if (slots_[s]) table_[CellOf(slots_[s]->first)] = static_cast<int32_t>(s) + 1;
    }
    // Empties a cell and moves later entries of its probe run back, so no probe ever stops short.
    void Unindex(size_t cell) {
        size_t mask = table_.size() - 1;
        table_[cell] = 0;
        for (size_t i = (cell + 1) & mask; table_[i] != 0; i = (i + 1) & mask) {
            size_t home = Home(slots_[table_[i] - 1]->first);
            // The entry at i may move to the hole unless its home lies cyclically in (cell, i].
            bool stays = cell <= i ? (home > cell && home <= i) : (home > cell || home <= i);
            if (!stays) {
                table_[cell] = table_[i];
                table_[i] = 0;
                cell = i;
            }
        }
    }

    std::vector<std::optional<value_type>> slots_;  // the runtime's entries, used ones and freed
    std::vector<int32_t> next_;                     // free-list links of freed slots
    std::vector<int32_t> table_;
    int32_t freeList_ = -1;
    int32_t freeCount_ = 0;
    int32_t buckets_ = 0;
    int32_t version_ = 0;
};
