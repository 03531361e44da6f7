// --trace: every line written whole, every write checked, so a full disk is
// an error report rather than a silently short trace.
#include "app/trace_writer.h"

#include <cerrno>
#include <cstring>

#include "engine/types.h"

// Opens the trace file and writes one line to it from a frame listener on the game's context. The
// listener holds `this`, so it is removed before the file closes, in Finish or in the destructor.
// Finish reports write errors by throwing; the destructor closes quietly, as when an exception
// unwinds.
TraceWriter::TraceWriter(GameState& g, const std::string& path) : g_(g), path_(path) {
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) throw engine::UsageError("option --trace: cannot write " + path + ": " + std::strerror(errno));
    g_.ctx->SetFrameListener([this](int64_t frame) {
        const std::string& text = TraceFrame(line_, g_, frame);
        if (std::fwrite(text.data(), 1, text.size(), file_) != text.size() || std::fputc('\n', file_) == EOF)
            throw engine::Error("cannot write " + path_ + ": " + std::strerror(errno));
    });
}

void TraceWriter::Finish() {
    if (!file_) return;
    g_.ctx->SetFrameListener(nullptr);
    const bool flushed = std::fflush(file_) == 0 && !std::ferror(file_);
    // Saved at once, since fclose may change errno.
    const int err = errno;
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (!flushed || !closed) throw engine::Error("cannot write " + path_ + ": " + std::strerror(err));
}

TraceWriter::~TraceWriter() {
    if (!file_) return;
    g_.ctx->SetFrameListener(nullptr);
    std::fclose(file_);
}
