// The decoded graph's lookups.
#include <cstring>

#include "core/nrbf_reader.h"

namespace nrbf {

// Compares names exactly, one by one; -1 when none matches.
int ClassInfo::MemberIndex(std::string_view member) const {
    for (size_t i = 0; i < members.size(); ++i)
        if (members[i].name == member) return static_cast<int>(i);
    return -1;
}

std::vector<std::string_view> ClassInfo::MemberNames() const {
    std::vector<std::string_view> names;
    for (const auto& m : members) names.push_back(m.name);
    return names;
}

double Value::AsDouble() const {
    double d;
    // Copies the bits, as raw holds a Double's eight bytes unconverted.
    std::memcpy(&d, &raw, sizeof d);
    return d;
}

// Slots count from 1, so 0 means unknown: slot 3 is objects[2], and id 0, which Register refuses,
// gives null.
const Object* Graph::Find(int32_t id) const {
    uint32_t slot = 0;
    if (id > 0 && static_cast<size_t>(id) < positiveIds.size()) {
        slot = positiveIds[static_cast<size_t>(id)];
    } else if (id < 0 && -static_cast<int64_t>(id) < static_cast<int64_t>(negativeIds.size())) {
        // Negated in 64 bits, as the lowest int32 has no positive counterpart.
        slot = negativeIds[static_cast<size_t>(-static_cast<int64_t>(id))];
    } else if (auto it = otherIds.find(id); it != otherIds.end()) {
        slot = it->second;
    }
    return slot ? &objects[slot - 1] : nullptr;
}

}  // namespace nrbf
