// The platform tests that need a display skip without one, so a developer's
// machine without X still runs the rest. On a CI machine (CI set, as every CI
// service does) a missing display is a failure instead: there, silently skipped
// renderer tests would pass a broken renderer.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

inline bool HaveDisplay() { return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr; }

inline bool OnCiMachine() {
    const char* ci = std::getenv("CI");
    return ci != nullptr && std::string(ci) != "" && std::string(ci) != "false" && std::string(ci) != "0";
}

// Ends the calling test when `have` is false: skipped, or failed on CI.
#define SKIP_WITHOUT_DISPLAY(have)                                                           \
    do {                                                                                     \
        if (!(have)) {                                                                       \
            if (OnCiMachine()) GTEST_FAIL() << "no display on a CI machine (CI is set); "  \
                                               "run the platform tests under xvfb-run";     \
            GTEST_SKIP() << "no display; ctest runs this binary under xvfb-run";             \
        }                                                                                    \
    } while (0)

// A windowed velmora run as a child keeps the GL driver's one-time allocations
// until it exits, where the sanitizer build's leak check would count them; the
// headless runs check our own code for leaks. Called before such a run.
inline void NoLeakCheckForWindowedChild() {
    const char* now = std::getenv("ASAN_OPTIONS");
    const std::string options = std::string(now ? now : "") + (now && *now ? ":" : "") + "detect_leaks=0";
    setenv("ASAN_OPTIONS", options.c_str(), 1);
}
