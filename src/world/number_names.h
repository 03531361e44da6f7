// Numbers inside resource names, written the way the game writes them: the
// shortest decimal that reads back as the same value, no trailing ".0", a
// leading "-" for negatives (S0, box12, rock600-125325, Gejzirik8745015-225).
#pragma once

#include <string>

// Appends `v` in that form to `out`.
void AppendNumber(std::string& out, float v);
// `prefix` followed by `v` in that form.
std::string NumberedName(const char* prefix, float v);
