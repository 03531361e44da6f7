// An error in a windowed run: a run nobody plays (--frames, --input,
// --timedemo, --screenshot) prints it and ends with status 1 instead of
// waiting on a message box; a played run shows the box, and SIGTERM still ends
// it. The data folder is the generated one with the alien's model cut short,
// so the error comes once the window is open.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/display.h"
#include "support/fixture_files.h"
#include "support/run_velmora.h"

namespace fs = std::filesystem;

namespace {

class Unattended : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_WITHOUT_DISPLAY(HaveDisplay());
        NoLeakCheckForWindowedChild();
        const fs::path real(VELMORA_DATA_DIR);
        for (const fs::directory_entry& e : fs::directory_iterator(real))
            if (e.path().filename() != "media")
                fs::create_symlink(e.path(), fs::path(data.Path()) / e.path().filename());
        fs::create_directory(fs::path(data.Path()) / "media");
        for (const fs::directory_entry& e : fs::directory_iterator(real / "media"))
            if (e.path().filename() != "alien.md2")
                fs::create_symlink(e.path(), fs::path(data.Path()) / "media" / e.path().filename());
        data.Write("media/alien.md2", std::vector<uint8_t>(200, 0));
    }
    // The program under `timeout`, so a box waiting for ever fails the test
    // (status 137) instead of hanging it.
    std::string Command(const std::string& args) const {
        return "env -u VELMORA_NO_MESSAGE_BOX timeout -s KILL 60 \"" + std::string(VELMORA_BIN) +
               "\" --windowed --no-vsync --level 1 --data \"" + data.Path() + "\" " + args;
    }
    fixture::TempFolder data;
};

}  // namespace

TEST_F(Unattended, ARunNobodyPlaysPrintsTheErrorAndEnds) {
    for (const std::string& args : {std::string("--frames 500"), "--screenshot 400:" + data.Path() + "/shot.png"}) {
        const ProgramRun o = RunVelmora("--windowed --no-vsync --level 1 --data \"" + data.Path() + "\" " + args,
                                        "env -u VELMORA_NO_MESSAGE_BOX timeout -s KILL 60 ");
        EXPECT_EQ(o.status, 1) << args << "\n" << o.output;
        EXPECT_NE(o.output.find("velmora: error: "), std::string::npos) << args << "\n" << o.output;
        EXPECT_NE(o.output.find("alien.md2"), std::string::npos) << o.output;
    }
}

TEST_F(Unattended, SigtermEndsAPlayedRunWhileTheBoxIsUp) {
    const std::string out = data.Path() + "/out.txt";
    // Waits for the error to be printed (the box comes right after it), then
    // sends SIGTERM; the status is the program's.
    const std::string script = "( " + Command("") + " > '" + out + "' 2>&1 & p=$!; " +
                               "for i in $(seq 300); do grep -q 'velmora: error' '" + out +
                               "' && break; sleep 0.1; done; sleep 1; kill -TERM $p; wait $p )";
    const int raw = std::system(script.c_str());
    std::ifstream in(out);
    const std::string said((std::istreambuf_iterator<char>(in)), {});
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 1) << "status " << raw << "\n" << said;
    EXPECT_NE(said.find("velmora: error: "), std::string::npos) << said;
}
