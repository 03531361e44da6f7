// A small reader for the --trace file: one JSON object per line.
#include "support/trace_reader.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

// Recursive-descent parser: Value reads one value and calls itself for members and elements, and
// the helpers share the position i_. It only views the text, which must stay alive while parsing;
// the resulting JsonValue owns copies.
class JsonParser {
public:
    explicit JsonParser(std::string_view t) : t_(t) {}

    JsonValue Document() {
        JsonValue v = Value();
        Blank();
        // Only blanks may follow the value: "{} x" fails at offset 3.
        if (i_ != t_.size()) Fail("text after the value");
        return v;
    }

private:
    [[noreturn]] void Fail(const char* what) const {
        throw std::runtime_error("trace JSON: " + std::string(what) + " at offset " + std::to_string(i_));
    }
    void Blank() {
        while (i_ < t_.size() && (t_[i_] == ' ' || t_[i_] == '\t' || t_[i_] == '\n' || t_[i_] == '\r')) ++i_;
    }
    // Skips blanks even when c is not there, so a failed Eat may still move i_, but not past
    // anything else.
    bool Eat(char c) {
        Blank();
        if (i_ < t_.size() && t_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }
    void Expect(char c) {
        if (!Eat(c)) Fail("unexpected character");
    }
    // Moves i_ only on a match, and does not look at what follows the word: "truex" leaves the x
    // for the caller to reject.
    bool Word(std::string_view w) {
        if (t_.substr(i_, w.size()) != w) return false;
        i_ += w.size();
        return true;
    }

    std::string Str() {
        Expect('"');
        std::string out;
        while (i_ < t_.size() && t_[i_] != '"') {
            char c = t_[i_++];
            if (c != '\\') {
                out += c;
                continue;
            }
            if (i_ >= t_.size()) Fail("unterminated escape");
            c = t_[i_++];
            switch (c) {
                case 'n': out += '\n'; break;
                case 't': out += '\t'; break;
                case 'r': out += '\r'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'u': {
                    // The four digits must lie within the text; ending exactly at its end passes
                    // here and fails later for the missing quote.
                    if (i_ + 4 > t_.size()) Fail("short \\u escape");
                    const unsigned cp = static_cast<unsigned>(std::strtoul(std::string(t_.substr(i_, 4)).c_str(), nullptr, 16));
                    i_ += 4;
                    // UTF-8 of a code point in the basic plane (enough for a trace)
                    if (cp < 0x80) {
                        out += static_cast<char>(cp);
                    } else if (cp < 0x800) {
                        // Two bytes hold 11 bits: 00E9 becomes C3 A9.
                        out += static_cast<char>(0xC0 | (cp >> 6));
                        out += static_cast<char>(0x80 | (cp & 0x3F));
                    } else {
                        // Three bytes hold 16 bits: 20AC becomes E2 82 AC.
                        out += static_cast<char>(0xE0 | (cp >> 12));
                        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
                        out += static_cast<char>(0x80 | (cp & 0x3F));
                    }
                    break;
                }
                default: out += c;  // \" \\ \/
            }
        }
        // The loop stops at a closing quote or at the end of the text, and only the quote may be
        // skipped.
        if (i_ >= t_.size()) Fail("unterminated string");
        ++i_;
        return out;
    }

    JsonValue Value() {
        Blank();
        if (i_ >= t_.size()) Fail("missing value");
        JsonValue v;
        const char c = t_[i_];
        if (c == '{') {
            ++i_;
            v.kind_ = JsonValue::Kind::Object;
            // The empty object is taken here because the loop below demands a member; that also
            // makes a comma before the closing brace an error.
            if (Eat('}')) return v;
            do {
                Blank();
                std::string key = Str();
                Expect(':');
                // When a key is repeated, the last value wins.
                v.object_.insert_or_assign(std::move(key), Value());
            } while (Eat(','));
            Expect('}');
        } else if (c == '[') {
            ++i_;
            v.kind_ = JsonValue::Kind::Array;
            if (Eat(']')) return v;
            do v.array_.push_back(Value());
            while (Eat(','));
            Expect(']');
        } else if (c == '"') {
            v.kind_ = JsonValue::Kind::String;
            v.string_ = Str();
        } else if (Word("true")) {
            v.kind_ = JsonValue::Kind::Bool;
            v.bool_ = true;
        } else if (Word("false")) {
            // bool_ already starts as false, just as a null needs nothing beyond the default kind.
            v.kind_ = JsonValue::Kind::Bool;
        } else if (Word("null")) {
        } else {
            // strtod needs a terminated string, which a view does not promise, so up to 64
            // characters are copied. For "-12.5," it stops at the comma and i_ moves on by 5.
            const std::string rest(t_.substr(i_, 64));
            char* end = nullptr;
            v.number_ = std::strtod(rest.c_str(), &end);
            if (end == rest.c_str()) Fail("not a JSON value");
            i_ += static_cast<size_t>(end - rest.c_str());
            v.kind_ = JsonValue::Kind::Number;
        }
        return v;
    }

    std::string_view t_;
    size_t i_ = 0;
};

JsonValue JsonValue::Parse(std::string_view text) { return JsonParser(text).Document(); }

// Takes one part of the path at a time, going down through objects by key and arrays by index; an
// empty path gives this value itself. The pointer leads into this value's own tree, so it must not
// outlive it.
const JsonValue* JsonValue::Find(std::string_view path) const {
    const JsonValue* v = this;
    while (!path.empty()) {
        const size_t dot = path.find('.');
        const std::string_view part = path.substr(0, dot);
        // After the last part the path becomes empty, which ends the loop.
        path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
        if (v->kind_ == Kind::Object) {
            auto it = v->object_.find(part);
            if (it == v->object_.end()) return nullptr;
            v = &it->second;
        } else if (v->kind_ == Kind::Array) {
            char* end = nullptr;
            const std::string idx(part);
            const unsigned long n = std::strtoul(idx.c_str(), &end, 10);
            // An index must be digits to its end and in range: "2x" leaves a rest and gives
            // nullptr. The empty part is checked separately because strtoul would read it as 0.
            if (idx.empty() || *end != '\0' || n >= v->array_.size()) return nullptr;
            v = &v->array_[n];
        } else {
            return nullptr;
        }
    }
    return v;
}

// A missing field and one of the wrong kind throw different messages; a null field counts as
// present with another type.
const JsonValue& JsonValue::At(std::string_view path, Kind want) const {
    const JsonValue* v = Find(path);
    if (!v) throw std::runtime_error("trace: no field \"" + std::string(path) + "\"");
    if (v->kind_ != want) throw std::runtime_error("trace: field \"" + std::string(path) + "\" has another type");
    return *v;
}

double JsonValue::Number(std::string_view path) const { return At(path, Kind::Number).number_; }
bool JsonValue::Bool(std::string_view path) const { return At(path, Kind::Bool).bool_; }
std::string JsonValue::String(std::string_view path) const { return At(path, Kind::String).string_; }

// An empty array or object gives 0, while a plain value throws.
size_t JsonValue::Size(std::string_view path) const {
    const JsonValue* v = Find(path);
    if (!v) throw std::runtime_error("trace: no field \"" + std::string(path) + "\"");
    if (v->kind_ == Kind::Array) return v->array_.size();
    if (v->kind_ == Kind::Object) return v->object_.size();
    throw std::runtime_error("trace: field \"" + std::string(path) + "\" is not an array or object");
}

std::vector<JsonValue> ReadTrace(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("trace: cannot read " + path);
    std::vector<JsonValue> lines;
    std::string line;
    while (std::getline(in, line)) {
        // Empty lines add no entry, so an index in the result can be lower than the line's place
        // in the file. A malformed line throws out of the whole read.
        if (line.empty()) continue;
        lines.push_back(JsonValue::Parse(line));
    }
    return lines;
}
