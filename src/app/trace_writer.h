// --trace: one JSON line per shown frame, written at its ShowFrame.
#pragma once

#include <string>

#include "engine/file_writer.h"
#include "flow/frame_trace.h"

class TraceWriter {
public:
    TraceWriter(GameState& g, const std::string& path);
    ~TraceWriter();
    // Flushes the file and puts it in place; throws engine::Error naming it and
    // the cause when it could not be written whole. A trace whose writing
    // already failed is removed (that failure was the error reported).
    void Finish();
    TraceWriter(const TraceWriter&) = delete;
    TraceWriter& operator=(const TraceWriter&) = delete;

private:
    GameState& g_;
    engine::FileWriter out_;
    std::string path_;
    bool failed_ = false, done_ = false;
    JsonLine line_;
};
