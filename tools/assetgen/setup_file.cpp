// setup.txt: the mouse turning divisor the game reads at start-up.
#include "setup_file.h"

#include "files.h"

namespace assetgen {

void WriteSetupFile(const std::string& dataDir) {
    // The game adds (mouse dx / divisor) radians to the heading every frame: with
    // 300 a 30-count move turns about 6 degrees, quick yet easy to aim with.
    WriteText(dataDir + "/setup.txt",
              "300\r\n"
              "Mouse turning divisor: the first number of the first line. The heading turns by "
              "(mouse movement / this number) radians per frame; a larger number turns more "
              "slowly.\r\n");
}

}  // namespace assetgen
