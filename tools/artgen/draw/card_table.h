#pragma once
// How each of the 169 cards is dressed: a row of keys into the dressing-up box.
namespace art {

struct CardLook {
    int coat;          // 1..8; 0 for the sealed pieces, which are drawn on their own
    const char* face;  // see faceFor()
    const char* head;  // headgear keys, '+' joined, ":colour" after a key
    const char* garb;  // garment kind
    const char* c1;    // garment colours
    const char* c2;
    const char* held;  // props
    const char* back;  // things behind the cat
    const char* bg;    // background colour; empty: the group's
};

inline constexpr int kCardCount = 169;
const CardLook& cardLook(int id);

}  // namespace art
