// --trace: one JSON line per shown frame, written at its ShowFrame.
#pragma once

#include <cstdio>
#include <string>

#include "flow/frame_trace.h"

class TraceWriter {
public:
    TraceWriter(GameState& g, const std::string& path);
    ~TraceWriter();
    // Flushes and closes the file; throws engine::Error naming it and the cause
    // when it could not be written whole.
    void Finish();
    TraceWriter(const TraceWriter&) = delete;
    TraceWriter& operator=(const TraceWriter&) = delete;

private:
    GameState& g_;
    std::FILE* file_ = nullptr;
    std::string path_;
    JsonLine line_;
};
