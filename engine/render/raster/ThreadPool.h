#pragma once
// Raster::ThreadPool: the threads that draw a recording's bands of rows. Work is handed out
// as indices 0..count-1 that the pool's threads and the calling thread take in turn; Run
// returns when every index is done. RenderThreads is the size bands are drawn with: the
// machine's hardware threads, or ORLITH_RENDER_THREADS, or what SetRenderThreads set.
// Owned by: static state (one pool, made on first use, resized when the size changes; the
// static reset puts the size back to its default). Thread: Run, Start and Finish, the size
// and its setter on the main thread only; work runs on any of the pool's threads. A thread
// that ends a job looks for the next one for some microseconds before it sleeps.

#include <cstdint>
#include <functional>

namespace Engine::Raster {

// How many threads draw bands of rows (the calling thread included); 1 draws inline.
std::int32_t RenderThreads();
// count >= 1 replaces the default, 0 goes back to it (hardware threads, or the environment
// variable ORLITH_RENDER_THREADS when it holds a whole number of at least 1). At most
// kMaxRenderThreads; a negative count or one above that is an ArgumentOutOfRangeError.
void SetRenderThreads(std::int32_t count);
inline constexpr std::int32_t kMaxRenderThreads = 256;

// Runs work(i) for every i in [0, count) on RenderThreads() threads, the caller among them,
// and returns when all are done. When some throw, the rest still run and the first
// exception is rethrown here.
void RunOnRenderThreads(std::int32_t count, const std::function<void(std::int32_t)>& work);

// Work for the pool's threads alone while the caller goes on (the list's preparation while the
// main thread still records it): work(i) for i in [0, helpers) on as many of the pool's
// threads, at most `most` and no more than there are processors beside the caller's (the
// work looks for more rather than sleeping), one at least. Answers how many it started (0:
// none, with one render thread or while another runs; the caller does the work itself). The work must return soon once the caller tells it to
// (through state of its own): FinishOnRenderThreads waits for it and rethrows its first
// exception. At most one at a time; RunOnRenderThreads while it runs draws on the caller
// alone.
std::int32_t StartOnRenderThreads(std::int32_t most, std::function<void(std::int32_t)> work);
void FinishOnRenderThreads();

}  // namespace Engine::Raster
