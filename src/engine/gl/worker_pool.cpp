// The pool's threads wait for a job, take its items one by one, and report
// when the job has no items left.
#include "engine/gl/worker_pool.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace engine {

WorkerPool::WorkerPool(size_t threads) {
    const size_t cores = std::max<size_t>(std::thread::hardware_concurrency(), 1);
    const size_t helpers = (threads > 0 ? threads : std::min<size_t>(cores, kMaxWorkers)) - 1;
    try {
        for (size_t w = 1; w <= helpers; ++w) threads_.emplace_back([this, w] { Serve(w); });
    } catch (const std::system_error&) {
        // No more threads to be had: the ones started and the caller share the work.
    }
}

WorkerPool::~WorkerPool() {
    {
        const std::lock_guard<std::mutex> lock(lock_);
        stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
}

void WorkerPool::Serve(size_t worker) {
    uint64_t seen = 0;
    for (;;) {
        std::unique_lock<std::mutex> lock(lock_);
        wake_.wait(lock, [&] { return stop_ || job_ != seen; });
        if (stop_) return;
        seen = job_;
        lock.unlock();
        Take(worker);
        lock.lock();
        if (--busy_ == 0) idle_.notify_one();
    }
}

void WorkerPool::Take(size_t worker) {
    try {
        for (size_t i = next_++; i < count_; i = next_++) (*fn_)(i, worker);
    } catch (...) {
        const std::lock_guard<std::mutex> lock(lock_);
        if (!failure_) failure_ = std::current_exception();
        next_ = count_;
    }
}

void WorkerPool::For(size_t count, const std::function<void(size_t, size_t)>& fn) {
    if (threads_.empty() || count < 2) {
        for (size_t i = 0; i < count; ++i) fn(i, 0);
        return;
    }
    {
        const std::lock_guard<std::mutex> lock(lock_);
        fn_ = &fn;
        count_ = count;
        next_ = 0;
        failure_ = nullptr;
        busy_ = threads_.size();
        ++job_;
    }
    wake_.notify_all();
    Take(0);
    std::unique_lock<std::mutex> lock(lock_);
    idle_.wait(lock, [&] { return busy_ == 0; });
    fn_ = nullptr;
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

}  // namespace engine
