// Which route serves which level.
#include "routes.h"

#include <stdexcept>
#include <string>

namespace solver {

// Turns a level number into its steps by running that level's builder, after rejecting numbers
// outside the table.
std::vector<Step> RouteFor(int level) {
    using Route = std::vector<Step> (*)();
    // Order matters: level n is read from index n - 1, so level 4 takes entry 3.
    constexpr Route kRoutes[] = {Level1Route, Level2Route, Level3Route, Level4Route,
                                 Level5Route, Level6Route, Level7Route, Level8Route};
    if (level < 1 || level > 8)
        throw std::invalid_argument("velmora-solver: there is no level " + std::to_string(level) + " (1 to 8)");
    return kRoutes[level - 1]();
}

}  // namespace solver
