// Shortest-form numbers for the names of meshes, particle systems and sounds.
#include "world/number_names.h"

#include "engine/float_text.h"

void AppendNumber(std::string& out, float v) {
    // note: a negative zero is written "0", as the game's own number-to-text does.
    if (v == 0) v = 0;
    char buf[engine::kFloatTextMax];
    // Fixed notation keeps large whole numbers as digits (100000, not 1e+05);
    // it is still the shortest text that reads back exactly.
    out.append(buf, engine::WriteFloat(buf, v, engine::FloatForm::Fixed));
}

std::string NumberedName(const char* prefix, float v) {
    std::string name(prefix);
    AppendNumber(name, v);
    return name;
}
