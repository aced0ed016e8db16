#include "engine/platform/ProfilerRecorder.h"

#include <unistd.h>

#include <fstream>
#include <utility>

#include "engine/runtime/Errors.h"
#include "engine/runtime/StaticReset.h"

namespace Engine {
namespace {

std::function<std::optional<std::int64_t>()>& TestSource() {
  static std::function<std::optional<std::int64_t>()> source;
  return source;
}

bool IsRunningOption(ProfilerRecorderOptions options) {
  return (static_cast<std::int32_t>(options) &
          static_cast<std::int32_t>(ProfilerRecorderOptions::StartImmediately)) != 0;
}

}  // namespace

ProfilerRecorder::ProfilerRecorder(ProfilerRecorder&& other) noexcept
    : valid_(std::exchange(other.valid_, false)), running_(std::exchange(other.running_, false)) {}

ProfilerRecorder& ProfilerRecorder::operator=(ProfilerRecorder&& other) noexcept {
  valid_ = std::exchange(other.valid_, false);
  running_ = std::exchange(other.running_, false);
  return *this;
}

ProfilerRecorder ProfilerRecorder::StartNew(ProfilerCategory category, std::string_view statName,
                                            std::int32_t capacity,
                                            ProfilerRecorderOptions options) {
  if (capacity < 1) {
    throw ArgumentOutOfRangeError("ProfilerRecorder::StartNew: capacity " +
                                  std::to_string(capacity) + " is below 1");
  }
  ProfilerRecorder recorder;
  recorder.valid_ = category.id == ProfilerCategory::Memory().id && statName == kSystemUsedMemory;
  recorder.running_ = recorder.valid_ && IsRunningOption(options);
  return recorder;
}

void ProfilerRecorder::Start() { running_ = valid_; }

void ProfilerRecorder::Stop() { running_ = false; }

std::int64_t ProfilerRecorder::LastValue() const {
  if (!IsRunning()) return 0;
  const auto& source = TestSource();
  const std::optional<std::int64_t> bytes = source ? source() : ReadResidentBytes();
  return bytes.value_or(0);
}

void ProfilerRecorder::Dispose() {
  valid_ = false;
  running_ = false;
}

void ProfilerRecorder::SetMemorySourceForTesting(
    std::function<std::optional<std::int64_t>()> source) {
  TestSource() = std::move(source);
}

std::optional<std::int64_t> ProfilerRecorder::ReadResidentBytes() {
  // statm: total program size, then resident pages.
  std::ifstream statm("/proc/self/statm");
  std::int64_t totalPages = 0;
  std::int64_t residentPages = 0;
  if (!(statm >> totalPages >> residentPages)) return std::nullopt;
  const long pageSize = ::sysconf(_SC_PAGESIZE);
  if (pageSize <= 0) return std::nullopt;
  return residentPages * static_cast<std::int64_t>(pageSize);
}

ENGINE_STATIC_RESET("Engine::ProfilerRecorder test source", { TestSource() = nullptr; })

}  // namespace Engine
