#include "engine/render/raster/ThreadPool.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <sched.h>
#endif

#include "engine/render/raster/SpinPause.h"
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

// How long a thread looks for the next job before it sleeps: a frame's jobs follow each
// other within microseconds (its preparation, what opaque draws hide, its bands).
constexpr auto kIdleSpin = std::chrono::microseconds(50);

// The processors this process may run on (taskset narrows them), at least 1.
std::int32_t UsableProcessors() {
#if defined(__linux__)
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof(set), &set) == 0) return std::max(1, CPU_COUNT(&set));
#endif
  const unsigned hardware = std::thread::hardware_concurrency();
  return hardware == 0 ? 1 : static_cast<std::int32_t>(hardware);
}

class Pool {
 public:
  // workers threads beside the caller. Only as many as there are processors beside the
  // caller's look for work before sleeping: more would take the working threads' time.
  explicit Pool(std::int32_t workers)
      : spinners_(std::clamp(UsableProcessors() - 1, 0, workers)) {
    threads_.reserve(static_cast<std::size_t>(workers));
    for (std::int32_t i = 0; i < workers; ++i) threads_.emplace_back([this, i] { Serve(i); });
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
  std::int32_t Spinners() const { return spinners_; }

  void Run(Job& job) {
    Post(job);
    job.Drain();
    Wait();
  }

  // Hands the job to the pool's threads; Wait waits for it. `takers`: how many threads are
  // to be woken for it (all when 0); a job for fewer than the pool holds wakes no more.
  void Post(Job& job, std::int32_t takers = 0) {
    std::int32_t sleepers = 0;
    {
      const std::lock_guard<std::mutex> lock(lock_);
      job_ = &job;
      generation_.fetch_add(1, std::memory_order_release);
      sleepers = sleeping_;
    }
    if (sleepers == 0) return;
    if (takers <= 0 || takers >= sleepers) {
      wake_.notify_all();
    } else {
      for (std::int32_t i = 0; i < takers; ++i) wake_.notify_one();
    }
  }

  // Returns once no thread is in the posted job.
  void Wait() {
    // The others are finishing their last item: looked for before sleeping on it.
    const auto until = std::chrono::steady_clock::now() + kIdleSpin;
    for (std::uint32_t spin = 1; busy_.load(std::memory_order_acquire) != 0; ++spin) {
      SpinPause();
      if (spin % 64 == 0 && std::chrono::steady_clock::now() > until) break;
    }
    std::unique_lock<std::mutex> lock(lock_);
    // A worker that wakes after this returns finds no job; one that took this job is
    // counted in busy_ until it has left it.
    waiting_ = true;
    done_.wait(lock, [&] { return busy_.load(std::memory_order_relaxed) == 0; });
    waiting_ = false;
    job_ = nullptr;
  }

 private:
  void Serve(std::int32_t index) {
    // The generation the pool was made with: a job posted before this thread first ran is
    // still taken (a job the caller does not drain would wait for it forever).
    std::uint64_t seen = 0;
    for (;;) {
      if (index < spinners_) {
        const auto until = std::chrono::steady_clock::now() + kIdleSpin;
        for (std::uint32_t spin = 1; generation_.load(std::memory_order_acquire) == seen; ++spin) {
          SpinPause();
          if (spin % 64 == 0 && std::chrono::steady_clock::now() > until) break;
        }
      }
      std::unique_lock<std::mutex> lock(lock_);
      ++sleeping_;
      wake_.wait(lock, [&] {
        return stopping_ || generation_.load(std::memory_order_relaxed) != seen;
      });
      --sleeping_;
      if (stopping_) return;
      seen = generation_.load(std::memory_order_relaxed);
      Job* job = job_;
      if (job == nullptr) continue;
      busy_.fetch_add(1, std::memory_order_relaxed);
      lock.unlock();
      job->Drain();
      lock.lock();
      if (busy_.fetch_sub(1, std::memory_order_release) == 1 && waiting_) done_.notify_all();
    }
  }

  const std::int32_t spinners_;
  std::mutex lock_;
  std::condition_variable wake_;
  std::condition_variable done_;
  // Changed under lock_; read without it by threads looking for work.
  std::atomic<std::uint64_t> generation_{0};
  std::atomic<std::int32_t> busy_{0};
  std::int32_t sleeping_ = 0;
  bool waiting_ = false;
  Job* job_ = nullptr;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

struct PoolState {
  std::int32_t chosen = 0;  // 0: the default
  std::unique_ptr<Pool> pool;
  // The job of StartOnRenderThreads, while it runs.
  std::function<void(std::int32_t)> backgroundWork;
  std::unique_ptr<Job> background;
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

namespace {

// The pool for RenderThreads() threads, rebuilt when the count changed.
Pool& PoolOfRenderThreads() {
  PoolState& state = State();
  if (!state.pool || state.pool->Threads() != RenderThreads()) {
    state.pool.reset();
    state.pool = std::make_unique<Pool>(RenderThreads() - 1);
  }
  return *state.pool;
}

}  // namespace

void RunOnRenderThreads(std::int32_t count, const std::function<void(std::int32_t)>& work) {
  if (count <= 0) return;
  Job job;
  job.work = &work;
  job.count = count;
  const std::int32_t threads = std::min(RenderThreads(), count);
  // While a job of StartOnRenderThreads holds the pool, the caller draws alone (slower, but
  // nothing waits on threads that are not coming).
  if (threads <= 1 || State().background) {
    job.Drain();
  } else {
    // Threads beyond the work are left idle rather than rebuilt for a smaller job.
    PoolOfRenderThreads().Run(job);
  }
  if (job.error) std::rethrow_exception(job.error);
}

std::int32_t StartOnRenderThreads(std::int32_t most, std::function<void(std::int32_t)> work) {
  PoolState& state = State();
  if (state.background || most <= 0 || RenderThreads() <= 1) return 0;
  Pool& pool = PoolOfRenderThreads();
  // One at least, however few processors: the work is then slower, never left undone.
  const std::int32_t helpers = std::min(most, std::max(1, pool.Spinners()));
  state.backgroundWork = std::move(work);
  state.background = std::make_unique<Job>();
  state.background->work = &state.backgroundWork;
  state.background->count = helpers;
  pool.Post(*state.background, helpers);
  return helpers;
}

void FinishOnRenderThreads() {
  PoolState& state = State();
  if (!state.background) return;
  state.pool->Wait();
  const std::unique_ptr<Job> job = std::move(state.background);
  state.backgroundWork = nullptr;
  if (job->error) std::rethrow_exception(job->error);
}

}  // namespace Engine::Raster
