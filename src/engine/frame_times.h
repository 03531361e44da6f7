// Wall-clock durations of every shown frame, for --timedemo: the frames are
// kept in a buffer sized before play starts, so measuring allocates nothing
// per frame, and summed up once at the end.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct FrameTimeSummary {
    int64_t frames = 0;  // measured frames (the first one, the loading one, apart)
    double firstMs = 0;  // from the start of the run to the end of frame 0
    double startMs[2] = {0, 0};  // frames 1 and 2 (loading screens and the first uploads)
    double totalMs = 0;  // the measured frames together
    double meanMs = 0, p50Ms = 0, p95Ms = 0, p99Ms = 0, worstMs = 0;
    double fps = 0;  // measured frames / their total time
    int64_t worstFrame = 0;  // the number of the worst frame
};

class FrameTimes {
public:
    // Starts the clock; `expectedFrames` sizes the buffer (more still fit).
    explicit FrameTimes(size_t expectedFrames);
    // A frame was shown.
    void Mark();
    FrameTimeSummary Summary() const;
    // Adds durations by hand (tests): milliseconds of consecutive frames.
    void AddForTest(double ms) { ms_.push_back(ms); }

private:
    std::chrono::steady_clock::time_point start_, last_;
    bool first_ = true;
    double firstMs_ = 0;
    std::vector<double> ms_;
};

// Percentile of sorted durations by the nearest-rank rule (p in 0..100).
double NearestRank(const std::vector<double>& sorted, double p);

// "frames 1168  mean 4.21 ms  p50 ... fps 237.5", then the first three frames, on two lines.
std::string FormatSummary(const FrameTimeSummary& s);

}  // namespace engine
