// velmora-assetgen: writes the whole free data folder (setup.txt, pictures,
// textures, meshes, models, sounds) into the folder named on the command line.
// The build runs it whenever its code changes; the output depends on nothing
// but this code and the font files, so two runs give identical bytes.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>

#include "geometry/geometry.h"
#include "icons.h"
#include "pictures.h"
#include "setup_file.h"
#include "skins.h"
#include "sounds.h"
#include "text.h"
#include "textures.h"

namespace {

void Usage() {
    std::fprintf(stderr,
                 "usage: velmora-assetgen [-v] DATA_DIR\n"
                 "       velmora-assetgen --icons ID DIR\n"
                 "Writes the game's data folder (setup.txt, pictures, media/, sounds/,\n"
                 "english/, czech/, drav/english/, drav/czech/) into DATA_DIR. -v prints the time of each part.\n"
                 "--icons writes the desktop icon of application id ID, as PNGs of every\n"
                 "size and an SVG, into DIR/hicolor/ (outside the data folder).\n");
}

}  // namespace

int main(int argc, char** argv) {
    // Icon mode is recognised only as the first argument and then needs exactly an ID and a
    // folder, which makes argc 4 with the program name.
    if (argc > 1 && std::strcmp(argv[1], "--icons") == 0) {
        if (argc != 4) {
            Usage();
            return 2;
        }
        try {
            // The command line gives the ID first, while WriteIcons takes the folder first.
            assetgen::WriteIcons(argv[3], argv[2]);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "velmora-assetgen: %s\n", e.what());
            return 1;
        }
        return 0;
    }
    bool verbose = false;
    std::string dir;
    // Options may stand before or after the folder. Help ends the run with success as soon as it
    // is reached, and a second folder name is a usage error. Exit code 2 means a bad command line,
    // 1 a failure while writing.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-v") == 0)
            verbose = true;
        else if (std::strcmp(argv[i], "-h") == 0 || std::strcmp(argv[i], "--help") == 0) {
            Usage();
            return 0;
        } else if (dir.empty())
            dir = argv[i];
        else {
            Usage();
            return 2;
        }
    }
    if (dir.empty()) {
        Usage();
        return 2;
    }
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto last = start;
    // Prints the time since the previous stage and restarts the count, so it has to be called
    // after the work it names. The first one, "textures", therefore also covers making the
    // folders, the setup file and the text renderer.
    auto stage = [&](const char* name) {
        if (!verbose) return;
        auto now = Clock::now();
        std::printf("  %-10s %6.2f s\n", name, std::chrono::duration<double>(now - last).count());
        last = now;
    };
    try {
        // Folders that already exist are accepted, so the tool can run again over an earlier
        // output.
        for (const char* sub : {"media", "sounds", "english", "czech", "drav/english", "drav/czech"})
            std::filesystem::create_directories(std::filesystem::path(dir) / sub);
        assetgen::WriteSetupFile(dir);
        // One renderer serves both textures and pictures. It is built inside the try block so that
        // an exception from its constructor is reported like any other.
        assetgen::TextRenderer text;
        assetgen::WriteTextures(dir, text);
        stage("textures");
        assetgen::WriteSkins(dir);
        stage("skins");
        assetgen::WritePictures(dir, text);
        stage("pictures");
        assetgen::WriteSounds(dir);
        stage("sounds");
        assetgen::WriteMeshes(dir);
        stage("meshes");
        assetgen::WriteModels(dir);
        stage("models");
    } catch (const std::exception& e) {
        // Nothing is removed here, so files finished before the failure stay in the folder; the
        // exit code tells the caller that the set is incomplete.
        std::fprintf(stderr, "velmora-assetgen: %s\n", e.what());
        return 1;
    }
    // The total is taken from `start`, which the stages leave untouched, not from `last`.
    if (verbose)
        std::printf("  %-10s %6.2f s\n", "total",
                    std::chrono::duration<double>(Clock::now() - start).count());
    return 0;
}
