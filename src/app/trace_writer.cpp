// --trace: every line written whole, every write checked, so a full disk is
// an error report rather than a silently short trace. The trace goes to a new
// file beside the one named, renamed over it when the run ends: a failed run
// leaves an older trace of that name as it was.
#include "app/trace_writer.h"

#include <cerrno>
#include <cstring>

#include "engine/quote.h"
#include "engine/types.h"

TraceWriter::TraceWriter(GameState& g, const std::string& path) : g_(g), path_(path) {
    engine::WriteRules rules;
    rules.intoDevice = true;  // --trace /dev/stdout
    rules.sync = false;  // a long trace need not wait for the disk
    if (!out_.Open(path, rules))
        throw engine::UsageError("option --trace: cannot write " + engine::QuotedPath(path) + ": " +
                                 out_.Error());
    g_.ctx->SetFrameListener([this](int64_t frame) {
        const std::string& text = TraceFrame(line_, g_, frame);
        std::FILE* f = out_.Stream();
        if (std::fwrite(text.data(), 1, text.size(), f) != text.size() ||
            std::fputc('\n', f) == EOF) {
            failed_ = true;
            throw engine::Error("cannot write " + engine::QuotedPath(path_) + ": " +
                                std::strerror(errno));
        }
    });
}

void TraceWriter::Finish() {
    if (done_) return;
    done_ = true;
    g_.ctx->SetFrameListener(nullptr);
    if (failed_) {
        out_.Abandon();
        return;  // already reported
    }
    if (!out_.Commit())
        throw engine::Error("cannot write " + engine::QuotedPath(path_) + ": " + out_.Error());
}

TraceWriter::~TraceWriter() {
    if (!done_) g_.ctx->SetFrameListener(nullptr);
}
