#pragma once
// InputActivityTracker: follows the pointer (the mouse, or the first touch when there is one)
// between two group battle requests and condenses it into one activity sample: milliseconds
// since it began, since the last press, sample and move, the pointer position, the distance
// travelled and the first touch's pressure and radius. The battle lobby makes one when it wakes,
// ticks it every frame and sends the list TakeSample answers with its requests; each sample
// starts a new interval.
// Owned by: the screen that made it (a plain object, not a component). Thread: main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "Tarv.Dto/MenuActionsEntry.h"
#include "engine/scene/Math/Vector2.h"

namespace Tarv::UI {

class InputActivityTracker {
 public:
  InputActivityTracker(std::string sourceText, std::int32_t screenWidth, std::int32_t screenHeight);

  // Starts over: times, position and distance as at construction; the three given values stay.
  void Reset();
  // Once a frame: adds moves of more than one pixel to the distance and notes a press.
  void Tick();
  // One sample of the interval so far, in a new list; the next interval starts now.
  std::vector<Dto::MenuActionsEntry> TakeSample();

  // The first touch's position when a finger is down, else the mouse's.
  static Engine::Vector2 GetPointerPosition();
  // A finger is down and the first one began this frame.
  static bool TouchBegan();
  // Milliseconds between two real-time readings, to the nearest (halves to even).
  static std::int64_t Milliseconds(float now, float then);

  const std::string& SourceText() const { return sourceText_; }
  float StartTime() const { return startTime_; }
  float LastSampleTime() const { return lastSampleTime_; }
  float LastPressTime() const { return lastPressTime_; }
  float LastMoveTime() const { return lastMoveTime_; }
  Engine::Vector2 LastPosition() const { return lastPosition_; }
  float Distance() const { return distance_; }

 private:
  std::string sourceText_;
  std::int32_t screenWidth_ = 0;
  std::int32_t screenHeight_ = 0;
  float startTime_ = 0.0f;
  float lastSampleTime_ = 0.0f;
  float lastPressTime_ = 0.0f;
  float lastMoveTime_ = 0.0f;
  Engine::Vector2 lastPosition_;
  float distance_ = 0.0f;
};

}  // namespace Tarv::UI
