/*
 * Runs the queue and the threads behind the pool's jobs. Push adds at the back and wakes one
 * worker; Work takes from the back, RunNext from the front, and whichever thread claims a task
 * first runs it. The mutex guards the queue and the stop flag, and is released before a task runs.
 */
#include "platform/backends/sdl/decode_pool.h"

#include <algorithm>

namespace eng {

DecodePool::DecodePool(unsigned workers) {
    threads_.reserve(workers);
    for (unsigned i = 0; i < workers; ++i) threads_.emplace_back([this] { Work(); });
}

DecodePool::~DecodePool() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the lock, so a worker about to sleep cannot miss it.
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
}

DecodePool& DecodePool::Shared() {
    // With 8 cores this gives 4 workers, with 2 it gives 1; an unknown count, reported as 0, gives
    // none.
    static DecodePool pool(std::min(4u, std::max(1u, std::thread::hardware_concurrency()) - 1));
    return pool;
}

void DecodePool::Push(std::shared_ptr<Task> task) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.push_back(std::move(task));
    }
    wake_.notify_one();
}

bool DecodePool::RunNext() {
    std::shared_ptr<Task> task;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (queue_.empty()) return false;
        task = std::move(queue_.front());
        queue_.pop_front();
    }
    task->Claim();
    return true;
}

void DecodePool::Work() {
    for (;;) {
        std::shared_ptr<Task> task;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            task = std::move(queue_.back());
            queue_.pop_back();
        }
        // A job the frame has taken itself meanwhile is skipped.
        task->Claim();
    }
}

}  // namespace eng
