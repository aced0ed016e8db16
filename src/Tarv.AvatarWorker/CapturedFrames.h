#pragma once
// One job's capture: the PNG frames of one animation loop, in capture order, with their
// square size and frame rate.
// Owned by: a plain value, moved from the renderer to the uploads. Thread: any.

#include <cstdint>
#include <vector>

namespace Tarv::AvatarWorker {

class CapturedFrames {
 public:
  CapturedFrames() = default;
  CapturedFrames(std::vector<std::vector<std::uint8_t>> frames, std::int32_t frameRate,
                 std::int32_t frameSize)
      : frames_(std::move(frames)), frameSize_(frameSize), frameRate_(frameRate) {}

  const std::vector<std::vector<std::uint8_t>>& Frames() const { return frames_; }
  std::vector<std::vector<std::uint8_t>>& Frames() { return frames_; }
  std::int32_t FrameSize() const { return frameSize_; }
  std::int32_t FrameRate() const { return frameRate_; }
  // frames x 1000 / frame rate in double precision, halves to even (72 at 24 -> 3000,
  // 1 at 24 -> 42); 0 for a frame rate below 1.
  std::int32_t DurationMilliseconds() const;

 private:
  std::vector<std::vector<std::uint8_t>> frames_;
  std::int32_t frameSize_ = 0;
  std::int32_t frameRate_ = 0;
};

}  // namespace Tarv::AvatarWorker
