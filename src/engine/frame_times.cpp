// Summing up frame durations: mean, percentiles, the worst frame, the rate.
#include "engine/frame_times.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace engine {

// Turns successive steady-clock readings into millisecond durations and condenses them into a
// two-line report. Construction sets the starting point, and each Mark() measures from the mark
// before it. Summary() sorts a copy, so the recorded order survives and marking can go on
// afterwards; FormatSummary() only prints what Summary() worked out.
FrameTimes::FrameTimes(size_t expectedFrames) : start_(std::chrono::steady_clock::now()), last_(start_) {
    ms_.reserve(expectedFrames + 16);
}

void FrameTimes::Mark() {
    const auto now = std::chrono::steady_clock::now();
    const double ms = std::chrono::duration<double, std::milli>(now - last_).count();
    last_ = now;
    if (first_) {
        first_ = false;
        firstMs_ = ms;
        return;
    }
    ms_.push_back(ms);
}

double NearestRank(const std::vector<double>& sorted, double p) {
    if (sorted.empty()) return 0;
    const double rank = std::ceil(p / 100.0 * static_cast<double>(sorted.size()));
    // Ranks count from 1, hence the final - 1. With 10 values, p = 95 gives ceil(9.5) = 10, index
    // 9; p = 0 gives rank 0, which the clamp lifts to 1 so the index cannot wrap below zero.
    const size_t i = static_cast<size_t>(std::clamp(rank, 1.0, static_cast<double>(sorted.size()))) - 1;
    return sorted[i];
}

FrameTimeSummary FrameTimes::Summary() const {
    FrameTimeSummary s;
    s.firstMs = firstMs_;
    s.frames = static_cast<int64_t>(ms_.size());
    for (size_t i = 0; i < 2 && i < ms_.size(); ++i) s.startMs[i] = ms_[i];
    // Without a measured frame the mean would divide by zero and sorted.back() would be undefined;
    // the remaining fields keep their zeros.
    if (ms_.empty()) return s;
    std::vector<double> sorted = ms_;
    std::sort(sorted.begin(), sorted.end());
    s.totalMs = std::accumulate(ms_.begin(), ms_.end(), 0.0);
    s.meanMs = s.totalMs / static_cast<double>(ms_.size());
    s.p50Ms = NearestRank(sorted, 50);
    s.p95Ms = NearestRank(sorted, 95);
    s.p99Ms = NearestRank(sorted, 99);
    s.worstMs = sorted.back();
    // Searches the unsorted list, where index 0 is frame 1 because frame 0 lives in firstMs_.
    // Among equal durations the earliest frame wins.
    s.worstFrame = 1 + (std::max_element(ms_.begin(), ms_.end()) - ms_.begin());
    s.fps = s.totalMs > 0 ? 1000.0 * static_cast<double>(ms_.size()) / s.totalMs : 0;
    return s;
}

std::string FormatSummary(const FrameTimeSummary& s) {
    char buf[256];
    std::snprintf(buf, sizeof buf,
                  "timedemo: frames %lld  mean %.3f ms  p50 %.3f ms  p95 %.3f ms  p99 %.3f ms  worst %.3f ms  "
                  "fps %.1f\ntimedemo: first frame %.1f ms, then %.1f ms and %.1f ms; worst at frame %lld\n",
                  static_cast<long long>(s.frames), s.meanMs, s.p50Ms, s.p95Ms, s.p99Ms, s.worstMs, s.fps, s.firstMs,
                  s.startMs[0], s.startMs[1], static_cast<long long>(s.worstFrame));
    return buf;
}

}  // namespace engine
