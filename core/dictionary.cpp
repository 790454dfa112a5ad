/*
 * Works out how a hash table's bucket count grows: DictionaryExpand doubles the old size and
 * DictionaryPrime rounds that up to a prime, from the table if it reaches far enough. Expanding 7
 * gives 14 and so 17.
 */
#include "core/dictionary.h"

#include <climits>
#include <iterator>

namespace dictionary_detail {
namespace {
constexpr int32_t kPrimes[] = {
    3,       7,       11,      17,      23,      29,      37,      47,      59,
    71,      89,      107,     131,     163,     197,     239,     293,     353,
    431,     521,     631,     761,     919,     1103,    1327,    1597,    1931,
    2333,    2801,    3371,    4049,    4861,    5839,    7013,    8419,    10103,
    12143,   14591,   17519,   21023,   25229,   30293,   36353,   43627,   52361,
    62851,   75431,   90523,   108631,  130363,  156437,  187751,  225307,  270371,
    324449,  389357,  467237,  560689,  672827,  807403,  968897,  1162687, 1395263,
    1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559, 5999471, 7199369};
constexpr int32_t kHashPrime = 101;
constexpr int32_t kMaxPrimeArrayLength = 0x7FEFFFFD;

bool IsPrime(int64_t n) {
    if (n < 2) return false;
    if (n % 2 == 0) return n == 2;
    for (int64_t d = 3; d * d <= n; d += 2)
        if (n % d == 0) return false;
    return true;
}
}  // namespace

int32_t DictionaryPrime(int32_t min) {
    for (int32_t p : kPrimes)
        if (p >= min) return p;
    // Past the table, odd numbers are tried from min on, `min | 1` making an even start odd.
    // Primes one above a multiple of 101 are passed over.
    for (int64_t i = min | 1; i < INT32_MAX; i += 2)
        if (IsPrime(i) && (i - 1) % kHashPrime != 0) return static_cast<int32_t>(i);
    return min;
}

int32_t DictionaryExpand(int32_t oldSize) {
    int64_t newSize = 2 * static_cast<int64_t>(oldSize);
    // Doubling in 64 bits cannot overflow; a size that would pass the limit stops at it once.
    if (newSize > kMaxPrimeArrayLength && kMaxPrimeArrayLength > oldSize)
        return kMaxPrimeArrayLength;
    return DictionaryPrime(static_cast<int32_t>(std::min<int64_t>(newSize, INT32_MAX)));
}

}  // namespace dictionary_detail
