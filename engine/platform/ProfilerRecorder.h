#pragma once
// The profiler's counter recorder, for the one counter the program reads: the memory
// category's "System Used Memory", the process's resident memory in bytes from /proc. Other
// categories and names give a recorder that is not valid (its value reads 0).
// Owned by: a value held by its user; Dispose (or destruction) stops it.
// Thread: main thread (the sample source is read on the calling thread).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

struct ProfilerCategory {
  std::uint16_t id = 0;
  static constexpr ProfilerCategory Memory() { return {23}; }
};

// The engine's recorder flags; only their default combination is used here.
enum class ProfilerRecorderOptions : std::int32_t {
  None = 0,
  StartImmediately = 1,
  KeepAliveDuringDomainReload = 2,
  CollectOnlyOnCurrentThread = 4,
  WrapAroundWhenCapacityReached = 8,
  SumAllSamplesInFrame = 16,
  GpuRecorder = 64,
  Default = 1 | 8 | 16,
};

class ProfilerRecorder {
 public:
  static constexpr std::string_view kSystemUsedMemory = "System Used Memory";

  ProfilerRecorder() = default;
  ProfilerRecorder(ProfilerRecorder&& other) noexcept;
  ProfilerRecorder& operator=(ProfilerRecorder&& other) noexcept;
  ProfilerRecorder(const ProfilerRecorder&) = delete;
  ProfilerRecorder& operator=(const ProfilerRecorder&) = delete;
  ~ProfilerRecorder() = default;

  // A capacity below 1 is an ArgumentOutOfRangeError.
  static ProfilerRecorder StartNew(
      ProfilerCategory category, std::string_view statName, std::int32_t capacity = 1,
      ProfilerRecorderOptions options = ProfilerRecorderOptions::Default);

  // A known counter that has not been disposed.
  bool Valid() const { return valid_; }
  bool IsRunning() const { return valid_ && running_; }
  void Start();
  void Stop();
  // The counter's current sample; 0 when not valid, not running or unreadable.
  std::int64_t LastValue() const;
  void Dispose();

  // Replaces /proc as the source of resident bytes until the static reset (nothing: unreadable).
  static void SetMemorySourceForTesting(std::function<std::optional<std::int64_t>()> source);
  // Resident bytes of this process from /proc/self/statm, or nothing.
  static std::optional<std::int64_t> ReadResidentBytes();

 private:
  bool valid_ = false;
  bool running_ = false;
};

}  // namespace Engine
