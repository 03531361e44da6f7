// The per-frame trace: one JSON object per shown frame with the game state.
// Each subsystem writes its own part; adding a scalar field is one line in the
// table of the file that owns it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/game_state.h"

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

// The parts each subsystem owns.
void TraceCore(JsonLine& out, const GameState& g);     // core/trace.cpp
void TraceShots(JsonLine& out, const GameState& g);    // weapons/shot_trace.cpp
void TraceWorld(JsonLine& out, const GameState& g);    // world/world_trace.cpp
void TraceEnemies(JsonLine& out, const GameState& g);  // enemies/enemy_trace.cpp
void TraceSpace(JsonLine& out, const GameState& g);    // space/space_trace.cpp

// The whole line of frame `frame`: {"frame":N,"screen":S, ...}.
const std::string& TraceFrame(JsonLine& line, const GameState& g, int64_t frame);
