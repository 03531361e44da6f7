// Reading a game file: only regular files, and none past the size cap; a FIFO
// or a device is refused at once instead of hanging or filling memory.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/file_cache.h"
#include "engine/types.h"
#include "support/fixture_files.h"

namespace fs = std::filesystem;

namespace {

TEST(ReadWholeFile, RefusesWhatIsNotARegularFileOfSaneSize) {
    fixture::TempFolder folder;
    const std::string p = folder.Path();
    fs::create_directory(p + "/folder");
    ASSERT_EQ(::mkfifo((p + "/fifo").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", p + "/zero");
    {
        // A sparse file one byte over the cap: nothing is written to disk.
        FILE* f = std::fopen((p + "/huge").c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fclose(f);
        fs::resize_file(p + "/huge", engine::kMaxFileBytes + 1);
    }
    struct Case {
        const char* name;
        const char* says;
    } cases[] = {
        {"folder", "is a folder"},
        {"fifo", "not a regular file"},
        {"zero", "not a regular file"},
        {"huge", "MiB a game file may have"},
        {"missing", "No such file"},
    };
    for (const Case& c : cases) {
        try {
            engine::ReadWholeFile(p + "/" + c.name);
            ADD_FAILURE() << c.name << " was read";
        } catch (const engine::Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.name), std::string::npos) << e.what();
        }
    }
    folder.Write("ok.txt", {'h', 'i'});
    EXPECT_EQ(engine::ReadWholeFile(p + "/ok.txt"), "hi");
}

}  // namespace
