// Where velmora looks for its data folder when --data is not given: the folder
// of the executable (the build layout, build/bin/), then ../share/velmora beside
// it (an installed prefix: P/bin/velmora reads P/share/velmora), then
// ../share/games/velmora beside it (the Debian package: /usr/games/velmora reads
// /usr/share/games/velmora), then velmora under each folder of $XDG_DATA_DIRS
// (/usr/local/share:/usr/share when unset).
#pragma once

#include <string>
#include <vector>

// The folders to look in, in order, for an executable in `exeFolder` and the
// value of XDG_DATA_DIRS (nullptr when it is unset). Paths are made absolute
// against the working folder and folded ("bin/.." goes), and a folder reached
// twice is kept only at its first place. Empty and relative XDG entries are
// ignored, as the base directory rules ask.
std::vector<std::string> DataFolderCandidates(const std::string& exeFolder,
                                              const char* xdgDataDirs);

// The candidates of this process: its executable's folder and its environment.
std::vector<std::string> DataSearchFolders();

// The first folder that holds setup.txt (letter case ignored, as the game reads
// it). Throws engine::Error "missing file: ..." naming every folder looked in.
std::string FindDataFolder(const std::vector<std::string>& candidates);
