#include "engine/render/raster/ThreadPool.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <condition_variable>
#include <cstdlib>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/runtime/Errors.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/Debug.h"

namespace Engine::Raster {
namespace {

struct Job {
  const std::function<void(std::int32_t)>* work = nullptr;
  std::int32_t count = 0;
  std::atomic<std::int32_t> next{0};
  std::mutex errorLock;
  std::exception_ptr error;

  void Drain() {
    for (std::int32_t i = next.fetch_add(1); i < count; i = next.fetch_add(1)) {
      try {
        (*work)(i);
      } catch (...) {
        const std::lock_guard<std::mutex> lock(errorLock);
        if (!error) error = std::current_exception();
      }
    }
  }
};

class Pool {
 public:
  // workers threads beside the caller.
  explicit Pool(std::int32_t workers) {
    threads_.reserve(static_cast<std::size_t>(workers));
    for (std::int32_t i = 0; i < workers; ++i) threads_.emplace_back([this] { Serve(); });
  }

  ~Pool() {
    {
      const std::lock_guard<std::mutex> lock(lock_);
      stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }

  Pool(const Pool&) = delete;
  Pool& operator=(const Pool&) = delete;

  std::int32_t Threads() const { return static_cast<std::int32_t>(threads_.size()) + 1; }

  void Run(Job& job) {
    {
      const std::lock_guard<std::mutex> lock(lock_);
      job_ = &job;
      ++generation_;
    }
    wake_.notify_all();
    job.Drain();
    std::unique_lock<std::mutex> lock(lock_);
    // A worker that wakes after this returns finds no job; one that took this job is
    // counted in busy_ until it has left it.
    done_.wait(lock, [&] { return busy_ == 0; });
    job_ = nullptr;
  }

 private:
  void Serve() {
    std::unique_lock<std::mutex> lock(lock_);
    std::uint64_t seen = generation_;
    for (;;) {
      wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
      if (stopping_) return;
      seen = generation_;
      Job* job = job_;
      if (job == nullptr) continue;
      ++busy_;
      lock.unlock();
      job->Drain();
      lock.lock();
      if (--busy_ == 0) done_.notify_all();
    }
  }

  std::mutex lock_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::uint64_t generation_ = 0;
  std::int32_t busy_ = 0;
  Job* job_ = nullptr;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

struct PoolState {
  std::int32_t chosen = 0;  // 0: the default
  std::unique_ptr<Pool> pool;
};

// Never destroyed: a target freed by a later static destructor may still draw what it had
// recorded; the idle threads end with the process.
PoolState& State() {
  static auto* state = new PoolState;
  return *state;
}

std::int32_t DefaultThreads() {
  static const std::int32_t threads = [] {
    const unsigned hardware = std::thread::hardware_concurrency();
    std::int32_t count =
        std::clamp(static_cast<std::int32_t>(hardware == 0 ? 1 : hardware), 1, kMaxRenderThreads);
    if (const char* text = std::getenv("ORLITH_RENDER_THREADS"); text != nullptr) {
      const std::string_view value(text);
      std::int32_t parsed = 0;
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), parsed);
      if (error == std::errc() && end == value.data() + value.size() && parsed >= 1 &&
          parsed <= kMaxRenderThreads) {
        count = parsed;
      } else {
        Debug::LogWarning("ORLITH_RENDER_THREADS: '" + std::string(value) +
                          "' is not a whole number from 1 to " + std::to_string(kMaxRenderThreads) +
                          "; drawing on " + std::to_string(count) + " threads");
      }
    }
    return count;
  }();
  return threads;
}

}  // namespace

ENGINE_STATIC_RESET("Raster::RenderThreads", { State().chosen = 0; })

std::int32_t RenderThreads() {
  const std::int32_t chosen = State().chosen;
  return chosen > 0 ? chosen : DefaultThreads();
}

void SetRenderThreads(std::int32_t count) {
  if (count < 0 || count > kMaxRenderThreads) {
    throw ArgumentOutOfRangeError("SetRenderThreads: " + std::to_string(count) + " is outside 0.." +
                                  std::to_string(kMaxRenderThreads));
  }
  State().chosen = count;
}

void RunOnRenderThreads(std::int32_t count, const std::function<void(std::int32_t)>& work) {
  if (count <= 0) return;
  Job job;
  job.work = &work;
  job.count = count;
  const std::int32_t threads = std::min(RenderThreads(), count);
  if (threads <= 1) {
    job.Drain();
  } else {
    PoolState& state = State();
    // Threads beyond the work are left idle rather than rebuilt for a smaller job.
    if (!state.pool || state.pool->Threads() != RenderThreads()) {
      state.pool.reset();
      state.pool = std::make_unique<Pool>(RenderThreads() - 1);
    }
    state.pool->Run(job);
  }
  if (job.error) std::rethrow_exception(job.error);
}

}  // namespace Engine::Raster
