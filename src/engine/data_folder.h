// The data folder and the game's Windows-form asset paths. "\media\box.3Ds",
// "\Media\hora1.3ds" and "\sounds\laser7.wav " all resolve inside the folder:
// backslashes are separators, every component is matched without regard to case,
// trailing blanks are dropped, and a path that would climb out is refused.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class DataFolder {
public:
    explicit DataFolder(std::string root);

    const std::string& Root() const { return root_; }

    // The real path of an existing file. Throws engine::Error naming both the
    // path the game asked for and the path looked for when it is missing (or
    // why it cannot be read), and refuses paths that climb above the folder.
    std::string Resolve(std::string_view gamePath) const;

    // Like Resolve, but returns "" for a missing file instead of throwing
    // (paths that climb out still throw).
    std::string TryResolve(std::string_view gamePath) const;

    // Why TryResolve finds no file, as a message says it: "" when it finds
    // one; otherwise `absent` tells a file that is not there (the cause then
    // names the path looked for) from one the game cannot reach ("is a
    // folder", "Permission denied" with the folder it could not look into).
    std::string Cause(std::string_view gamePath, bool& absent) const;

private:
    std::string root_;
    // Game paths already resolved: the 151 shot meshes and every tile ask for
    // the same few files, and a lookup walks the folders on disk.
    mutable std::unordered_map<std::string, std::string> resolved_;
};

}  // namespace engine
