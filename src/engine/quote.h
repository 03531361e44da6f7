// Outside text shown in a message: at most a few dozen characters, with
// control bytes and bytes outside ASCII written as \xNN, so a long or binary
// line can neither flood the terminal nor hide what follows it.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// "text" in double quotes, its escaped form cut at `max` characters with "…".
std::string Quoted(std::string_view text, size_t max = 60);

// A path from the command line or the environment as a message shows it:
// quoted and escaped as above, a long one cut in the middle ("/home/…/x.ini")
// so that both where it starts and the file's own name stay readable.
std::string QuotedPath(std::string_view path, size_t max = 60);

}  // namespace engine
