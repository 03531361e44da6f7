// velmora-imgdiff DIR_A DIR_B: for every PNG of DIR_A with a namesake in
// DIR_B, the largest and the mean difference of a colour channel (0-255) and
// the share of pixels that differ by more than 8 in some channel. Exit status
// 1 when a picture is missing or of another size, or when --max N is given and
// some difference is above N.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/gl/png_io.h"
#include "engine/types.h"

int main(int argc, char** argv) {
    if (argc != 3 && !(argc == 5 && std::string(argv[3]) == "--max")) {
        std::fprintf(stderr, "usage: velmora-imgdiff DIR_A DIR_B [--max N]\n");
        return 2;
    }
    const int limit = argc == 5 ? std::atoi(argv[4]) : 256;
    namespace fs = std::filesystem;
    std::vector<fs::path> names;
    for (const auto& e : fs::directory_iterator(argv[1]))
        if (e.path().extension() == ".png") names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    int status = 0;
    std::printf("%-22s %5s %8s %9s\n", "picture", "max", "mean", "over 8");
    try {
        for (const fs::path& name : names) {
            const fs::path b = fs::path(argv[2]) / name;
            if (!fs::exists(b)) {
                std::printf("%-22s missing in %s\n", name.c_str(), argv[2]);
                status = 1;
                continue;
            }
            const engine::Image ia = engine::ReadPng((fs::path(argv[1]) / name).string());
            const engine::Image ib = engine::ReadPng(b.string());
            if (ia.width != ib.width || ia.height != ib.height) {
                std::printf("%-22s sizes differ\n", name.c_str());
                status = 1;
                continue;
            }
            int worst = 0;
            double sum = 0;
            size_t over = 0;
            const size_t pixels = static_cast<size_t>(ia.width) * ia.height;
            for (size_t i = 0; i < pixels; ++i) {
                int px = 0;
                for (int c = 0; c < 3; ++c) {
                    const int d = std::abs(int(ia.rgba[4 * i + c]) - int(ib.rgba[4 * i + c]));
                    px = std::max(px, d);
                    sum += d;
                }
                worst = std::max(worst, px);
                if (px > 8) ++over;
            }
            std::printf("%-22s %5d %8.3f %8.3f%%\n", name.c_str(), worst, sum / (3.0 * pixels),
                        100.0 * static_cast<double>(over) / static_cast<double>(pixels));
            if (worst > limit) status = 1;
        }
    } catch (const engine::Error& e) {
        std::fprintf(stderr, "velmora-imgdiff: %s\n", e.what());
        return 1;
    }
    return status;
}
