#pragma once
// A few worker threads for the picture cache's decoding: the frame hands each picture it is
// about to draw to the pool, goes on drawing, and takes each result when it reaches that
// picture. Workers take the jobs from the back of the queue, the frame needs them from the
// front: a job no worker has started yet when the frame takes it is done at once in the
// frame's own thread, so the frame only ever waits for a picture a worker is busy with. A job
// touches nothing but what it was given and what it returns; the queue is the only state the
// threads share. With no workers (a single core) every job is done when it is taken.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace eng {

class DecodePool {
    struct Task {
        virtual ~Task() = default;
        virtual void Run() = 0;
        std::atomic<bool> claimed{false};
        // Runs it here unless another thread has; true when this call ran it.
        bool Claim() {
            if (claimed.exchange(true)) return false;
            Run();
            return true;
        }
    };
    template <class R>
    struct TypedTask : Task {
        explicit TypedTask(std::packaged_task<R()> t) : task(std::move(t)) {}
        void Run() override { task(); }
        std::packaged_task<R()> task;
    };

  public:
    template <class R>
    class Job {
      public:
        Job() = default;
        bool valid() const { return result_.valid(); }
        // The result: made now in this thread if no worker has begun it, else waited for,
        // doing the jobs queued next meanwhile.
        R Take() {
            if (!task_->Claim()) {
                while (result_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
                    if (!pool_->RunNext()) break;
            }
            task_.reset();
            return result_.get();
        }

      private:
        friend class DecodePool;
        DecodePool* pool_ = nullptr;
        std::shared_ptr<Task> task_;
        std::future<R> result_;
    };

    explicit DecodePool(unsigned workers);
    ~DecodePool();  // the workers finish the job in hand and stop; jobs not begun stay undone
    DecodePool(const DecodePool&) = delete;
    DecodePool& operator=(const DecodePool&) = delete;

    // One pool for the process, its workers started on first use: up to four, one core left to
    // the frame.
    static DecodePool& Shared();

    unsigned workers() const { return static_cast<unsigned>(threads_.size()); }

    template <class F>
    Job<std::invoke_result_t<F>> Run(F job) {
        using R = std::invoke_result_t<F>;
        auto task = std::make_shared<TypedTask<R>>(std::packaged_task<R()>(std::move(job)));
        Job<R> handle;
        handle.result_ = task->task.get_future();
        handle.task_ = task;
        handle.pool_ = this;
        if (!threads_.empty()) Push(std::move(task));
        return handle;
    }

  private:
    void Push(std::shared_ptr<Task> task);
    // Does the job at the front of the queue here; false when there is none.
    bool RunNext();
    void Work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<Task>> queue_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace eng
