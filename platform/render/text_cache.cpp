/*
 * Keeps track of laid-out texts by slot number. A hash table leads from a key to its slot, a
 * linked list orders the used slots from latest to longest undrawn, and a free list hands removed
 * slots out again. Slot numbers stay fixed while a text is kept, so a caller can hold its blocks
 * in a parallel vector. A frame is a series of Find calls, with AddBytes for new blocks, then
 * NextFrame, then DueToDrop and Remove in turn until -1.
 */
#include "platform/render/text_cache.h"

#include "platform/render/command_painter.h"

namespace eng {

TextKey TextKey::Of(const DrawCommand& c, const PixelRect& box, float pixelsPerUnit) {
    TextKey key;
    key.text = c.text;
    key.font = c.font;
    key.bold = c.bold;
    key.wrap = c.wrap;
    key.shrinkToFit = c.shrinkToFit;
    key.horizontal = static_cast<uint8_t>(HorizontalOf(c.alignment));
    key.fontSize = c.fontSize;
    key.minFontSize = c.minFontSize;
    // Rounded to thousandths, so scales that differ by less can share a block: 1.5 gives 1500.
    key.pixelsPerMille = std::lround(pixelsPerUnit * 1000);
    key.rgb = uint32_t(ColorByte(c.color.r)) << 16 | uint32_t(ColorByte(c.color.g)) << 8 |
              ColorByte(c.color.b);
    key.width = box.w;
    key.height = box.h;
    return key;
}

TextBox TextBoxOf(const DrawCommand& c, const PixelRect& box, float pixelsPerUnit) {
    TextBox tb;
    tb.width = static_cast<float>(box.w);
    tb.height = static_cast<float>(box.h);
    tb.fontSize = c.fontSize;
    tb.minFontSize = c.minFontSize;
    tb.pixelsPerUnit = pixelsPerUnit;
    tb.wrap = c.wrap;
    tb.shrinkToFit = c.shrinkToFit;
    return tb;
}

size_t TextKey::Hash() const {
    size_t h = std::hash<std::string_view>{}(text);
    auto mix = [&h](uint64_t v) { h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2); };
    mix(std::hash<std::string_view>{}(font));
    // The sizes go through uint32_t so that a negative one does not spread its sign over the other
    // fields' bits.
    mix(uint64_t(bold) | uint64_t(wrap) << 1 | uint64_t(shrinkToFit) << 2 |
        uint64_t(horizontal) << 3 | uint64_t(uint32_t(fontSize)) << 8 |
        uint64_t(uint32_t(minFontSize)) << 32);
    mix(uint64_t(pixelsPerMille) ^ uint64_t(rgb) << 32);
    mix(uint64_t(uint32_t(width)) | uint64_t(uint32_t(height)) << 32);
    return h;
}

// Compares the fields themselves, as different keys can share a hash; the strings come last, once
// the cheap tests have passed. A field added to TextKey must be compared here too.
bool TextSlots::Same(const Slot& s, const TextKey& k, size_t hash) const {
    const TextKey& o = s.key;
    return s.hash == hash && o.bold == k.bold && o.wrap == k.wrap &&
           o.shrinkToFit == k.shrinkToFit && o.horizontal == k.horizontal &&
           o.fontSize == k.fontSize && o.minFontSize == k.minFontSize &&
           o.pixelsPerMille == k.pixelsPerMille && o.rgb == k.rgb && o.width == k.width &&
           o.height == k.height && s.text == k.text && s.font == k.font;
}

// A missing neighbour means the slot is at that end of the list, so head_ or tail_ is changed
// instead.
void TextSlots::Unlink(int i) {
    Slot& s = slots_[size_t(i)];
    (s.newer >= 0 ? slots_[size_t(s.newer)].older : head_) = s.older;
    (s.older >= 0 ? slots_[size_t(s.older)].newer : tail_) = s.newer;
    s.newer = s.older = -1;
}

void TextSlots::PushFront(int i) {
    Slot& s = slots_[size_t(i)];
    s.newer = -1;
    s.older = head_;
    (head_ >= 0 ? slots_[size_t(head_)].newer : tail_) = i;
    head_ = i;
}

// The size doubles from 16 and stays a power of two, which Home's mask relies on. An entry's home
// depends on the size, so all used slots are entered anew.
void TextSlots::Grow() {
    std::vector<int> table(std::max<size_t>(16, table_.size() * 2), -1);
    table_.swap(table);
    for (size_t i = 0; i < slots_.size(); ++i) {
        if (!slots_[i].used) continue;
        size_t at = Home(slots_[i].hash);
        while (table_[at] >= 0) at = (at + 1) & (table_.size() - 1);
        table_[at] = static_cast<int>(i);
    }
}

TextSlots::Found TextSlots::Find(const TextKey& key) {
    const size_t hash = key.Hash();
    Found found;
    if (!table_.empty()) {
        // Ends at the first empty entry; the table is at most half full, so there is one.
        for (size_t at = Home(hash); table_[at] >= 0; at = (at + 1) & (table_.size() - 1)) {
            int i = table_[at];
            Slot& s = slots_[size_t(i)];
            if (!Same(s, key, hash)) continue;
            found.slot = i;
            // Read before lastFrame is stamped; a second find in the same frame gives false.
            found.drawnEarlier = s.lastFrame < frame_;
            s.lastFrame = frame_;
            if (head_ != i) {
                Unlink(i);
                PushFront(i);
            }
            return found;
        }
    }
    // Kept at most half full, so that probes stay short.
    if ((count_ + 1) * 2 > table_.size()) Grow();
    int i;
    if (!free_.empty()) {
        i = free_.back();
        free_.pop_back();
    } else {
        i = static_cast<int>(slots_.size());
        slots_.emplace_back();
        // Room for every slot to be free at once, so that Remove's push_back does not allocate.
        free_.reserve(slots_.capacity());
        // Growing moved the strings; their views are made again.
        for (Slot& s : slots_) {
            s.key.text = s.text;
            s.key.font = s.font;
        }
    }
    Slot& s = slots_[size_t(i)];
    s.text.assign(key.text);
    s.font.assign(key.font);
    // This copies the caller's views as well, so they are pointed at the slot's own strings next.
    s.key = key;
    s.key.text = s.text;
    s.key.font = s.font;
    s.hash = hash;
    s.bytes = 0;
    s.lastFrame = frame_;
    s.used = true;
    PushFront(i);
    // Worked out only now, since Grow may have changed the table's size.
    size_t at = Home(hash);
    while (table_[at] >= 0) at = (at + 1) & (table_.size() - 1);
    table_[at] = i;
    ++count_;
    found.slot = i;
    found.fresh = true;
    return found;
}

void TextSlots::AddBytes(int slot, size_t bytes) {
    slots_[size_t(slot)].bytes += bytes;
    bytes_ += bytes;
}

// Only the tail needs a look, as Find keeps the list in order of lastFrame. With keepFrames_ 60, a
// slot last drawn in frame 5 is due when frame_ is 66, or already at 7 if bytes_ is over
// keepBytes_.
int TextSlots::DueToDrop() const {
    if (tail_ < 0) return -1;
    int64_t idle = frame_ - slots_[size_t(tail_)].lastFrame;
    return idle > keepFrames_ || (idle > 1 && bytes_ > keepBytes_) ? tail_ : -1;
}

// The slot must be in use: the search for its table entry stops only on finding it. Its hash is
// still needed here, and its strings keep their room for the next text.
void TextSlots::Remove(int i) {
    Slot& s = slots_[size_t(i)];
    Unlink(i);
    bytes_ -= s.bytes;
    s.bytes = 0;
    s.used = false;
    --count_;
    free_.push_back(i);
    // Out of the table, moving up the entries after it that would no longer be found.
    const size_t mask = table_.size() - 1;
    size_t hole = Home(s.hash);
    while (table_[hole] != i) hole = (hole + 1) & mask;
    table_[hole] = -1;
    // Find stops at an empty entry, so a hole in a chain would hide the entries beyond it. Each
    // one moved leaves a new hole, until the chain ends.
    for (size_t at = (hole + 1) & mask; table_[at] >= 0; at = (at + 1) & mask) {
        // With the hole at 3 and an entry at 5, a home of 4 or 5 stays, while a home of 3 moves
        // into the hole.
        size_t home = Home(slots_[size_t(table_[at])].hash);
        // It may move into the hole when its home is not in (hole, at], cyclically.
        bool stays = hole < at ? (home > hole && home <= at) : (home > hole || home <= at);
        if (stays) continue;
        table_[hole] = table_[at];
        table_[at] = -1;
        hole = at;
    }
}

}  // namespace eng
