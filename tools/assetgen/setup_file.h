// setup.txt of the data folder.
#pragma once

#include <string>

namespace assetgen {

void WriteSetupFile(const std::string& dataDir);

}  // namespace assetgen
