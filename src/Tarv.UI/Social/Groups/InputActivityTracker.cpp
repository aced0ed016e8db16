/*
 * Samples the pointer frame by frame and condenses what happened since the last sample into one
 * record. Construction runs Reset, Tick then accumulates distance and the times of the last move
 * and press, and TakeSample reads these and restarts the interval. Times are kept as float seconds
 * of real time and become whole milliseconds only when a sample is taken. Conversions to integers
 * saturate at the limits and turn NaN into 0.
 */
#include "Tarv.UI/Social/Groups/InputActivityTracker.h"

#include <cmath>
#include <limits>
#include <utility>

#include "Tarv.UI/Social/Groups/GroupTexts.h"
#include "engine/scene/Input.h"
#include "engine/scene/Time.h"

namespace Tarv::UI {
namespace {

float Now() { return Engine::Time::RealtimeSinceStartup(); }

// A rounded value in 32 bits: a tracker left running for weeks saturates instead of wrapping.
std::int32_t Narrow(double rounded) {
  constexpr double kMax = std::numeric_limits<std::int32_t>::max();
  constexpr double kMin = std::numeric_limits<std::int32_t>::min();
  // Only NaN differs from itself. It has to be caught first, because it would fail both limit
  // tests below and reach a cast that is undefined for it.
  if (!(rounded == rounded)) return 0;
  if (rounded >= kMax) return std::numeric_limits<std::int32_t>::max();
  if (rounded <= kMin) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(rounded);
}

std::int32_t Round32(float value) { return Narrow(std::nearbyint(static_cast<double>(value))); }

}  // namespace

InputActivityTracker::InputActivityTracker(std::string sourceText, std::int32_t screenWidth,
                                           std::int32_t screenHeight)
    : sourceText_(std::move(sourceText)), screenWidth_(screenWidth), screenHeight_(screenHeight) {
  Reset();
}

void InputActivityTracker::Reset() {
  const float now = Now();
  startTime_ = now;
  lastSampleTime_ = now;
  lastMoveTime_ = now;
  // Zero stands for no press so far; TakeSample then reports 0 instead of a time since startup.
  lastPressTime_ = 0.0f;
  lastPosition_ = GetPointerPosition();
  distance_ = 0.0f;
}

void InputActivityTracker::Tick() {
  const Engine::Vector2 position = GetPointerPosition();
  const float moved = Engine::Vector2::Distance(position, lastPosition_);
  // Jitter of a pixel or less is not movement.
  if (moved > 1.0f) {
    distance_ += moved;
    lastMoveTime_ = Now();
  }
  // The position advances even when the move was too small to count, so each frame is measured
  // against the one before it.
  lastPosition_ = position;
  if (Engine::Input::GetMouseButtonDown(0) || TouchBegan()) {
    const float now = Now();
    lastPressTime_ = now;
    lastMoveTime_ = now;
    // A press starts the distance over, which also drops the jump added above when a finger lands
    // far from the last position.
    distance_ = 0.0f;
  }
}

std::vector<Dto::MenuActionsEntry> InputActivityTracker::TakeSample() {
  const float now = Now();
  const std::int32_t touches = Engine::Input::TouchCount();
  const Engine::Vector2 position = GetPointerPosition();

  Dto::MenuActionsEntry sample;
  // Measured from startTime_, which only Reset changes, so this value keeps growing from sample to
  // sample.
  sample.Id = Milliseconds(now, startTime_);
  sample.IntA = Round32(position.x);
  sample.IntB = Round32(position.y);
  // A press at 10.0 s sampled at 12.5 s gives 2500.
  sample.IntC = lastPressTime_ > 0.0f ? Narrow(static_cast<double>(Milliseconds(now, lastPressTime_)))
                                      : 0;
  sample.TextA = sourceText_;
  sample.TextB = std::string(touches > 0 ? GroupTexts::kInputKindTouch
                                         : GroupTexts::kInputKindPointer);
  sample.IntD = screenWidth_;
  sample.IntE = screenHeight_;
  sample.IntF = Narrow(static_cast<double>(Milliseconds(now, lastSampleTime_)));
  sample.IntG = Round32(distance_);
  sample.IntH = Narrow(static_cast<double>(Milliseconds(now, lastMoveTime_)));
  if (touches > 0) {
    const Engine::Touch first = Engine::Input::GetTouch(0);
    sample.FloatA = first.pressure;
    sample.FloatB = first.radius;
  } else {
    sample.FloatA = 0.0f;
    sample.FloatB = 0.0f;
  }

  // The press time and start time are left alone, so a press made before this sample still counts
  // in the next one.
  lastSampleTime_ = now;
  lastMoveTime_ = now;
  distance_ = 0.0f;
  return {std::move(sample)};
}

Engine::Vector2 InputActivityTracker::GetPointerPosition() {
  if (Engine::Input::TouchCount() >= 1) return Engine::Input::GetTouch(0).position;
  const Engine::Vector3 mouse = Engine::Input::MousePosition();
  return {mouse.x, mouse.y};
}

bool InputActivityTracker::TouchBegan() {
  // The count is tested first so that touch 0 is read only when it exists.
  return Engine::Input::TouchCount() >= 1 &&
         Engine::Input::GetTouch(0).phase == Engine::TouchPhase::Began;
}

std::int64_t InputActivityTracker::Milliseconds(float now, float then) {
  // Seconds are subtracted as floats and then widened: 12.5 and 12.25 give 250 ms.
  const double ms = static_cast<double>(now - then) * 1000.0;
  const double rounded = std::nearbyint(ms);
  if (!(rounded == rounded)) return 0;
  // Slightly below the largest 64-bit value, about 9.22e18, so whatever passes both tests fits the
  // cast.
  constexpr double kMax = 9.2e18;
  if (rounded >= kMax) return std::numeric_limits<std::int64_t>::max();
  if (rounded <= -kMax) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(rounded);
}

}  // namespace Tarv::UI
