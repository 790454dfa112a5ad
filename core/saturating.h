#pragma once
// Wallets and counters add with a ceiling and a floor instead of wrapping. An int that overflows
// is undefined behaviour, and a release build wraps it to a negative balance that the next save
// then keeps for good; a player at the limit simply stays at the limit.
#include <limits>

inline int SaturatingAdd(int total, int amount) {
    int sum;
    if (!__builtin_add_overflow(total, amount, &sum)) return sum;
    return amount > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}
