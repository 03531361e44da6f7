/*
 * Builds the quoted text in one pass over the bytes, escaping as it goes and stopping at the first
 * byte whose written form would pass the limit.
 */
#include "engine/quote.h"

namespace engine {

std::string Quoted(std::string_view text, size_t max) {
    static const char kHex[] = "0123456789abcdef";
    std::string body;
    for (const char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        const bool plain = c >= 0x20 && c < 0x7f && c != '"' && c != '\\';
        // The four characters of an escape go in whole or not at all: at 57 of 60, a control byte
        // ends the text.
        if (body.size() + (plain ? 1 : 4) > max) {
            body += "\xE2\x80\xA6";  // …
            break;
        }
        if (plain) {
            body += static_cast<char>(c);
        } else {
            body += "\\x";
            body += kHex[c >> 4];
            body += kHex[c & 15];
        }
    }
    return "\"" + body + "\"";
}

}  // namespace engine
