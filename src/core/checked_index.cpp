// The report of an index outside a fixed store (core/checked_index.h).
#include "core/checked_index.h"

#include <sstream>

void ThrowOutsideStore(const char* store, double index, std::size_t size) {
    std::ostringstream message;
    message << store << ": index " << index << " lies outside its " << size << " slots";
    throw engine::Error(message.str());
}
