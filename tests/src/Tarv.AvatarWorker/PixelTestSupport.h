#pragma once
// What the worker's pixel and tool tests share: a private temporary folder (TMPDIR points at
// it for the test, so the worker's own temporary folders can be counted), frames built in
// code, and a pump that waits for pool work by condition.
// Owned by: the test. Thread: the test's thread.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Tarv.AvatarWorker/FrameCodec.h"
#include "engine/runtime/Dispatcher.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Math/Color32.h"

namespace Tarv::AvatarWorker::Tests {

namespace fs = std::filesystem;
using Engine::Color32;

class ScratchTemp {
 public:
  ScratchTemp() {
    std::string pattern = (fs::temp_directory_path() / "orlith-worker-test-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    const char* previous = std::getenv("TMPDIR");
    if (previous != nullptr) previous_ = previous;
    ::setenv("TMPDIR", root_.c_str(), 1);
  }
  ~ScratchTemp() {
    if (previous_) {
      ::setenv("TMPDIR", previous_->c_str(), 1);
    } else {
      ::unsetenv("TMPDIR");
    }
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  ScratchTemp(const ScratchTemp&) = delete;
  ScratchTemp& operator=(const ScratchTemp&) = delete;

  const fs::path& Root() const { return root_; }
  // Entries directly in the folder, tools' scripts excepted.
  std::size_t Folders() const {
    std::size_t count = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(root_)) {
      if (entry.is_directory()) ++count;
    }
    return count;
  }
  // An executable shell script in the folder.
  std::string Script(const std::string& name, const std::string& body) const {
    const fs::path path = root_ / name;
    std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
    ::chmod(path.c_str(), 0755);
    return path.string();
  }

 private:
  fs::path root_;
  std::optional<std::string> previous_;
};

// Runs the main thread's queue until the task completes (the deadline only bounds a hang).
template <class T>
testing::AssertionResult PumpUntilDone(const Engine::Task<T>& task, double seconds = 60.0) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
    if (Engine::Dispatcher::RunPending() == 0)
      std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  if (task.IsCompleted()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "the work did not finish";
}

// The message of the exception a completed task holds ("" when it succeeded).
template <class T>
std::string FailureText(Engine::Task<T>& task) {
  try {
    (void)task.Result();
  } catch (const std::exception& error) {
    return error.what();
  }
  return "";
}

inline bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// An opaque disc of colour on a transparent background whose hidden colour is white.
inline std::vector<Color32> Disc(std::int32_t size, float radius, Color32 colour) {
  std::vector<Color32> pixels(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
  const float centre = static_cast<float>(size) / 2.0f;
  for (std::int32_t y = 0; y < size; ++y) {
    for (std::int32_t x = 0; x < size; ++x) {
      const float dx = static_cast<float>(x) + 0.5f - centre;
      const float dy = static_cast<float>(y) + 0.5f - centre;
      pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(size) +
             static_cast<std::size_t>(x)] =
          dx * dx + dy * dy <= radius * radius ? colour : Color32(255, 255, 255, 0);
    }
  }
  return pixels;
}

inline std::vector<std::uint8_t> Png(const std::vector<Color32>& pixels, std::int32_t size) {
  return FrameCodec::EncodePng(pixels, size, size, FrameCodec::kFastLevel);
}

inline std::vector<Color32> DecodeAll(const std::vector<std::uint8_t>& png,
                                      std::int32_t* size = nullptr) {
  FrameCodec codec;
  const std::span<const Color32> pixels = codec.Decode(png);
  if (size != nullptr) *size = codec.DecodedWidth();
  return std::vector<Color32>(pixels.begin(), pixels.end());
}

}  // namespace Tarv::AvatarWorker::Tests
