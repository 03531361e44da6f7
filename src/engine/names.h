// Case-insensitive name lookup for the engine's resource lists. Every list keeps
// its items in slots; a name maps to one slot, so registering a name that exists
// replaces what it stood for and a name never stands for two things.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

std::string LowerAscii(std::string_view s);

class NameIndex {
public:
    // Slot of a name, or -1.
    int Find(std::string_view name) const;
    void Set(std::string_view name, int slot);
    void Erase(std::string_view name);
    void Clear() { map_.clear(); }
    size_t Size() const { return map_.size(); }

private:
    std::unordered_map<std::string, int> map_;
};

}  // namespace engine
