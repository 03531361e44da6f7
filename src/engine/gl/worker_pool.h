// A few threads that share the per-frame work of a model upload.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// The caller and up to kMaxWorkers - 1 more threads, started once and kept
// waiting between jobs.
class WorkerPool {
public:
    static constexpr size_t kMaxWorkers = 8;
    // `threads` in all, the caller's included; 0: as many as the machine has,
    // up to kMaxWorkers.
    explicit WorkerPool(size_t threads = 0);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // The threads a job runs on, the caller's included.
    size_t Size() const { return threads_.size() + 1; }
    // Calls fn(i, worker) once for every i below `count` and returns when all
    // are done; `worker` (below Size()) tells the thread, for its scratch.
    // Which thread does an item does not change what the item computes. The
    // first exception is thrown here once the threads have stopped.
    void For(size_t count, const std::function<void(size_t, size_t)>& fn);

private:
    void Serve(size_t worker);
    void Take(size_t worker);

    std::mutex lock_;
    std::condition_variable wake_, idle_;
    const std::function<void(size_t, size_t)>* fn_ = nullptr;
    size_t count_ = 0;
    std::atomic<size_t> next_{0};
    uint64_t job_ = 0;  // counts the jobs handed out
    size_t busy_ = 0;  // threads still on the current job
    bool stop_ = false;
    std::exception_ptr failure_;
    std::vector<std::thread> threads_;
};

}  // namespace engine
