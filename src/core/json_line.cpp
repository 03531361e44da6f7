/*
 * Builds one line of JSON text by appending to a single string, with one flag that remembers
 * whether a comma is due. Values and closing brackets set the flag; the next key, separator or
 * keyless object spends it. Values write no comma themselves, so one of those calls must come
 * between two values.
 */
#include "core/json_line.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/float_text.h"

void JsonLine::Clear() {
    text_.clear();
    needComma_ = false;
}

void JsonLine::Separator() {
    if (needComma_) text_ += ',';
    needComma_ = false;
}

// Keys go out unescaped, so they must hold no quote, backslash or control character.
void JsonLine::Key(std::string_view key) {
    Separator();
    text_ += '"';
    text_ += key;
    text_ += "\":";
}

void JsonLine::Value(float v) {
    if (!std::isfinite(v)) {
        text_ += "null";  // JSON has no infinities; a trace reader sees the gap
    } else {
        char buf[engine::kFloatTextMax];
        text_.append(buf, engine::WriteFloat(buf, v));
    }
    needComma_ = true;
}

void JsonLine::Value(int64_t v) {
    // The longest value, the minimum int64_t, takes 20 characters.
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    text_.append(buf, res.ptr);
    needComma_ = true;
}

void JsonLine::Value(bool v) {
    text_ += v ? "true" : "false";
    needComma_ = true;
}

void JsonLine::Value(std::string_view v) {
    text_ += '"';
    for (char c : v) {
        if (c == '"' || c == '\\') {
            text_ += '\\';
            text_ += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            text_ += buf;
        } else {
            text_ += c;
        }
    }
    text_ += '"';
    needComma_ = true;
}

// An empty key opens an array element or the outermost object.
void JsonLine::BeginObject(std::string_view key) {
    if (!key.empty()) Key(key);
    else Separator();
    text_ += '{';
    needComma_ = false;
}

void JsonLine::EndObject() {
    text_ += '}';
    needComma_ = true;
}

void JsonLine::BeginArray(std::string_view key) {
    Key(key);
    text_ += '[';
    needComma_ = false;
}

void JsonLine::EndArray() {
    text_ += ']';
    needComma_ = true;
}
