// The real program run as a child process: its exit status, everything it
// printed, and, for a traced run, the trace read back line by line.
#pragma once

#include <string>
#include <vector>

#include "support/trace_reader.h"

struct ProgramRun {
    int status = -1;  // the exit status; -1 when it did not exit normally
    std::string output;  // stdout and stderr together
    std::vector<JsonValue> trace;  // RunTraced only
};

// velmora `args` (quote paths with blanks yourself); `prefix` goes before the
// program in the shell command, for example "env -u DISPLAY ".
ProgramRun RunVelmora(const std::string& args, const std::string& prefix = "");

// velmora --headless on the generated data folder with a trace in a folder of
// its own, then `args`; the trace is read back and removed.
ProgramRun RunTraced(const std::string& args);

// The --input option for a committed replay of tests/replays.
std::string ReplayOption(const std::string& name);
