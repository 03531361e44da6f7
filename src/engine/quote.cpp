/*
 * Turns text of unknown content into a quoted, printable form for messages. Both functions pass
 * the input byte by byte through Escaped and build on whole escapes, so a cut never falls inside a
 * \xNN. Quoted drops the end of long text, while QuotedPath drops the middle. The limit counts
 * escaped characters; the quotes and the ellipsis come on top of it.
 */
#include "engine/quote.h"

#include <vector>

namespace engine {

namespace {

constexpr const char* kEllipsis = "\xE2\x80\xA6";  // …

// One byte as a message shows it: itself, or \xNN.
std::string Escaped(unsigned char c) {
    static const char kHex[] = "0123456789abcdef";
    if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') return std::string(1, static_cast<char>(c));
    return std::string("\\x") + kHex[c >> 4] + kHex[c & 15];
}

}  // namespace

std::string Quoted(std::string_view text, size_t max) {
    std::string body;
    for (const char ch : text) {
        const std::string e = Escaped(static_cast<unsigned char>(ch));
        if (body.size() + e.size() > max) {
            body += kEllipsis;
            break;
        }
        body += e;
    }
    return "\"" + body + "\"";
}

std::string QuotedPath(std::string_view path, size_t max) {
    std::vector<std::string> parts;
    size_t total = 0;
    for (const char ch : path) {
        parts.push_back(Escaped(static_cast<unsigned char>(ch)));
        total += parts.back().size();
    }
    // With max 60, a path of 61 plain characters no longer fits: head gets at most 20 characters
    // and tail at most 40.
    if (total <= max) {
        std::string body;
        for (const std::string& p : parts) body += p;
        return "\"" + body + "\"";
    }
    // A third of the room for the start, the rest for the end (the file's name).
    const size_t headRoom = max / 3, tailRoom = max - headRoom;
    std::string head, tail;
    size_t i = 0;
    while (i < parts.size() && head.size() + parts[i].size() <= headRoom) head += parts[i++];
    size_t j = parts.size(), tailSize = 0;
    while (j > i && tailSize + parts[j - 1].size() <= tailRoom) tailSize += parts[--j].size();
    // j was found walking backwards, so the tail is joined here in reading order.
    for (size_t k = j; k < parts.size(); ++k) tail += parts[k];
    return "\"" + head + kEllipsis + tail + "\"";
}

}  // namespace engine
