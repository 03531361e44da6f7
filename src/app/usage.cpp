// The text of --help, from the tables of app/usage.h and the data folders this
// program would look in.
#include <string>
#include <vector>

#include "app/data_search.h"
#include "app/options.h"
#include "app/usage.h"
#include "engine/quote.h"

namespace {

std::string BuildUsage() {
    std::string s = "usage: velmora [options]\n\n";
    for (const usage::Option& o : usage::kOptions) {
        std::string head = std::string(o.name) + (*o.arg ? " " : "") + o.arg;
        if (head.size() < 20) head.resize(20, ' ');
        // A text of several lines goes on under its first.
        std::string text = o.text;
        for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
            text.insert(at + 1, std::string(23, ' '));
        s += "  " + head + " " + text + "\n";
    }
    s += "\n" + std::string(usage::kDataSearchHeading) + ":\n";
    // Folders from the environment, quoted and shortened; a long list is cut.
    constexpr size_t kShown = 8;
    const std::vector<std::string> folders = DataSearchFolders();
    for (size_t i = 0; i < folders.size() && i < kShown; ++i)
        s += "  " + engine::QuotedPath(folders[i]) + "\n";
    if (folders.size() > kShown)
        s += "  and " + std::to_string(folders.size() - kShown) + " more\n";
    s += "\nExit status:\n";
    for (const usage::Status& st : usage::kExitStatus) {
        std::string text = st.text;
        for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
            text.insert(at + 1, std::string(5, ' '));
        s += "  " + std::to_string(st.status) + "  " + text + "\n";
    }
    return s;
}

}  // namespace

const char* UsageText() {
    static const std::string text = BuildUsage();
    return text.c_str();
}
