#pragma once
// The texts a renderer keeps ready to draw: one block per laid-out text, found by everything that
// changes its pixels, dropped when not drawn for keepFrames frames, or sooner, oldest first, when
// what was not drawn in the last frame takes more than keepBytes. A text that changes every frame
// (a counter running up) would otherwise keep a block for each of its values.
//
// Finding a text allocates nothing, and neither does replacing one once the cache has held as
// many: dropped entries are reused with their strings' room, and the index is a flat table.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/canvas_fit.h"
#include "platform/render/draw_list.h"
#include "platform/render/text_layout.h"

namespace eng {

// Everything that changes the pixels of a text's block; the tint's alpha does not. The strings
// are views of the drawn component.
struct TextKey {
    std::string_view text;
    std::string_view font;
    bool bold = false;
    bool wrap = true;
    bool shrinkToFit = false;
    uint8_t horizontal = 1;
    int fontSize = 0;
    int minFontSize = 0;
    long pixelsPerMille = 0;
    uint32_t rgb = 0;
    int width = 0;
    int height = 0;

    static TextKey Of(const DrawCommand& c, const PixelRect& box, float pixelsPerUnit);
    size_t Hash() const;
};

// The box a text command is laid out in (text_layout.h).
TextBox TextBoxOf(const DrawCommand& c, const PixelRect& box, float pixelsPerUnit);

// The entries without their blocks: keys, the order of drawing, the byte count.
class TextSlots {
  public:
    TextSlots(int keepFrames, size_t keepBytes) : keepFrames_(keepFrames), keepBytes_(keepBytes) {
        slots_.reserve(64);
        free_.reserve(64);
    }

    struct Found {
        int slot = -1;
        bool fresh = false;         // made for this key now: its block is to be made
        bool drawnEarlier = false;  // drawn in an earlier frame too
    };
    // The slot of `key`, now the most lately drawn.
    Found Find(const TextKey& key);
    void AddBytes(int slot, size_t bytes);
    // Ends a frame; then the slots to drop come one by one, -1 once none is due.
    void NextFrame() { ++frame_; }
    int DueToDrop() const;
    int Oldest() const { return tail_; }
    void Remove(int slot);

    size_t Count() const { return count_; }
    size_t Bytes() const { return bytes_; }
    // How many slots there have been at once: blocks are kept in a vector of that size.
    size_t Capacity() const { return slots_.size(); }

  private:
    struct Slot {
        std::string text;
        std::string font;
        TextKey key;  // its views point at the two strings above
        size_t hash = 0;
        size_t bytes = 0;
        int64_t lastFrame = 0;
        int newer = -1;
        int older = -1;
        bool used = false;
    };
    bool Same(const Slot& s, const TextKey& key, size_t hash) const;
    void Unlink(int slot);
    void PushFront(int slot);
    void Grow();
    size_t Home(size_t hash) const { return hash & (table_.size() - 1); }

    int keepFrames_;
    size_t keepBytes_;
    int64_t frame_ = 0;
    size_t bytes_ = 0;
    size_t count_ = 0;
    std::vector<Slot> slots_;
    std::vector<int> free_;
    std::vector<int> table_;  // slot numbers by hash, linear probing; -1 empty
    int head_ = -1;           // most lately drawn
    int tail_ = -1;
};

// The slots with a backend's block beside each.
template <class Block>
class TextCache {
  public:
    TextCache(int keepFrames, size_t keepBytes) : slots_(keepFrames, keepBytes) {}

    struct Found {
        Block& block;
        int slot;
        bool fresh;
        bool drawnEarlier;
    };
    Found Find(const TextKey& key) {
        TextSlots::Found f = slots_.Find(key);
        if (blocks_.size() < slots_.Capacity()) blocks_.resize(slots_.Capacity());
        return {blocks_[size_t(f.slot)], f.slot, f.fresh, f.drawnEarlier};
    }
    void AddBytes(int slot, size_t bytes) { slots_.AddBytes(slot, bytes); }
    // Ends a frame: `drop(Block&)` frees what each block dropped holds, leaving it empty.
    template <class Drop>
    void EndFrame(Drop drop) {
        slots_.NextFrame();
        for (int s; (s = slots_.DueToDrop()) >= 0;) {
            drop(blocks_[size_t(s)]);
            slots_.Remove(s);
        }
    }
    template <class Drop>
    void Clear(Drop drop) {
        for (int s; (s = slots_.Oldest()) >= 0;) {
            drop(blocks_[size_t(s)]);
            slots_.Remove(s);
        }
    }
    size_t Count() const { return slots_.Count(); }
    size_t Bytes() const { return slots_.Bytes(); }

  private:
    TextSlots slots_;
    std::vector<Block> blocks_;
};

}  // namespace eng
