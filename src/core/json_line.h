// One JSON object on one line, built in place and reused from frame to frame,
// so writing a trace line allocates nothing once its text has grown.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Builds one JSON line. Floats are written in the shortest form that reads
// back as the same float.
class JsonLine {
public:
    void Clear();
    void Key(std::string_view key);
    void Value(float v);
    void Value(double v) { Value(static_cast<float>(v)); }
    void Value(int v) { Value(static_cast<int64_t>(v)); }
    void Value(int64_t v);
    void Value(int16_t v) { Value(static_cast<int>(v)); }
    void Value(bool v);
    void Value(std::string_view v);
    void Value(const char* v) { Value(std::string_view(v)); }
    template <typename T>
    void Field(std::string_view key, const T& v) { Key(key); Value(v); }
    void BeginObject(std::string_view key = {});  // key empty inside an array
    void EndObject();
    void BeginArray(std::string_view key);
    void EndArray();
    const std::string& Text() const { return text_; }

private:
    void Separator();
    std::string text_;
    bool needComma_ = false;
};
