/*
 * Runs the program through the shell and collects what it prints; a traced run adds a temporary
 * trace file, parsed after the program ends.
 */
#include "support/run_velmora.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>

#include "support/fixture_files.h"

namespace {

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

}  // namespace

ProgramRun RunVelmora(const std::string& args, const std::string& prefix) {
    const std::string cmd = prefix + Quoted(VELMORA_BIN) + " " + args + " 2>&1";
    ProgramRun run;
    FILE* pipe = ::popen(cmd.c_str(), "r");
    // Without a pipe the result keeps status -1 and empty output.
    if (!pipe) return run;
    std::array<char, 512> buf{};
    while (std::fgets(buf.data(), static_cast<int>(buf.size()), pipe)) run.output += buf.data();
    const int raw = ::pclose(pipe);
    // pclose returns a wait status, from which the exit code has to be unpacked.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

ProgramRun RunTraced(const std::string& args) {
    const fixture::TempFolder folder;
    const std::string trace = folder.Path() + "/trace.jsonl";
    ProgramRun run = RunVelmora("--headless --data " + Quoted(VELMORA_DATA_DIR) + " --trace " +
                                Quoted(trace) + " " + args);
    // Must happen before folder goes out of scope and deletes the file.
    if (std::filesystem::exists(trace)) run.trace = ReadTrace(trace);
    return run;
}

std::string ReplayOption(const std::string& name) {
    return "--input " + Quoted(std::string(VELMORA_REPLAYS) + "/" + name);
}
