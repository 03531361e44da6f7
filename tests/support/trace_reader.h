// A small reader for the --trace file: one JSON object per line. Enough JSON to
// read numbers, strings and booleans of top-level and nested fields by a dotted
// path ("space.ShipX", "space.AsteroidPos.2.z", "enemies.BotA.0.Zivot").
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class JsonValue {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };

    // Parses one JSON text; throws std::runtime_error naming the offset on bad input.
    static JsonValue Parse(std::string_view text);

    Kind kind() const { return kind_; }
    // The value at a dotted path (array elements by their index), or nullptr.
    const JsonValue* Find(std::string_view path) const;
    bool Has(std::string_view path) const { return Find(path) != nullptr; }
    // Typed reads of a path; throw std::runtime_error when missing or of another kind.
    double Number(std::string_view path) const;
    bool Bool(std::string_view path) const;
    std::string String(std::string_view path) const;
    size_t Size(std::string_view path) const;  // elements of an array or object

    double number() const { return number_; }
    bool boolean() const { return bool_; }
    const std::string& string() const { return string_; }
    const std::vector<JsonValue>& array() const { return array_; }
    const std::map<std::string, JsonValue, std::less<>>& object() const { return object_; }

private:
    friend class JsonParser;
    const JsonValue& At(std::string_view path, Kind want) const;
    Kind kind_ = Kind::Null;
    bool bool_ = false;
    double number_ = 0;
    std::string string_;
    std::vector<JsonValue> array_;
    std::map<std::string, JsonValue, std::less<>> object_;
};

// Every line of a trace file, parsed; throws when the file cannot be read.
std::vector<JsonValue> ReadTrace(const std::string& path);
