#include "app/trace_writer.h"

#include "engine/types.h"

TraceWriter::TraceWriter(GameState& g, const std::string& path) : g_(g) {
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) throw engine::UsageError("option --trace: cannot write " + path);
    g_.ctx->SetFrameListener([this](int64_t frame) {
        const std::string& text = TraceFrame(line_, g_, frame);
        std::fwrite(text.data(), 1, text.size(), file_);
        std::fputc('\n', file_);
    });
}

TraceWriter::~TraceWriter() {
    g_.ctx->SetFrameListener(nullptr);
    std::fclose(file_);
}
