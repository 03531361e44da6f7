/*
 * Each lookup and change folds the name to lower case first, so "Door" and "DOOR" share one slot;
 * only A to Z fold, other bytes must match exactly.
 */
#include "engine/names.h"

namespace engine {

std::string LowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

int NameIndex::Find(std::string_view name) const {
    auto it = map_.find(LowerAscii(name));
    return it == map_.end() ? -1 : it->second;
}

void NameIndex::Set(std::string_view name, int slot) { map_[LowerAscii(name)] = slot; }

void NameIndex::Erase(std::string_view name) { map_.erase(LowerAscii(name)); }

}  // namespace engine
