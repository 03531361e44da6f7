// The command line of velmora.
#pragma once

#include <string>

#include "flow/game_loop.h"
#include "engine/context.h"

struct CommandLine {
    engine::EngineOptions engine;
    StartOptions start;
    std::string traceFile;
    bool help = false;
    bool version = false;
    bool sizeGiven = false;  // --size: the window's size over the settings'
};

// Throws engine::UsageError saying which option is wrong and why.
CommandLine ParseCommandLine(int argc, char** argv);

// The text of --help.
const char* UsageText();

// The folder that holds the running executable (the default data folder).
std::string ExecutableFolder();
