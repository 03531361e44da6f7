// --trace: one JSON line per shown frame, written at its ShowFrame.
#pragma once

#include <cstdio>
#include <string>

#include "core/trace.h"

class TraceWriter {
public:
    TraceWriter(GameState& g, const std::string& path);
    ~TraceWriter();
    TraceWriter(const TraceWriter&) = delete;
    TraceWriter& operator=(const TraceWriter&) = delete;

private:
    GameState& g_;
    std::FILE* file_ = nullptr;
    JsonLine line_;
};
