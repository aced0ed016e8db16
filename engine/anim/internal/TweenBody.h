#pragma once
// The state behind a tween handle, internal to engine/anim: one tween's settings and its
// timeline (TweenBody), the value tween of a binding (ValueTweenBody<T>) and the sequence
// (SequenceBody). The driver (Tweens.cpp) keeps the free tweens and sequences in creation
// order and ticks them; a sequence ticks the tweens nested in it.
// Owned by: the driver's list (free tweens, sequences) or a sequence (nested tweens), and
// every handle to it; a dead body stays readable behind its handles. Thread: main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/anim/TweenBinding.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Engine {

namespace detail {

class SequenceBody;

class TweenBody {
 public:
  enum class Phase : std::uint8_t {
    Created,   // not ticked yet: its first tick is still to come
    Delaying,  // ticked, waiting out its delay
    Playing,
    Dead,  // completed or killed
  };

  TweenBody() = default;
  TweenBody(const TweenBody&) = delete;
  TweenBody& operator=(const TweenBody&) = delete;
  virtual ~TweenBody() = default;

  // ---- Queries ----
  virtual bool IsSequence() const { return false; }
  bool IsDead() const { return phase_ == Phase::Dead; }
  bool HasStarted() const { return phase_ != Phase::Created; }
  bool IsNested() const { return sequence != nullptr; }
  // Not dead, its link (if any) alive, and for a nested tween its sequence active.
  bool IsActive() const;
  // Whether the target it writes (if any) still lives.
  bool TargetAlive() const { return !target.IsAssigned() || static_cast<bool>(target); }

  // ---- The driver's calls ----
  // One frame of the free tween or sequence: link and target checks, delay, loops, callbacks.
  void Tick(double scaledDelta, double unscaledDelta);
  // Ends it without callbacks (a nested tween's sequence takes its tweens along).
  virtual void Die() { phase_ = Phase::Dead; }
  // Drops what the callbacks, getter and setter captured; only once it is dead and no call of
  // it is on the stack (the driver does it after a tick).
  virtual void ReleaseCaptures();

  // ---- Values (a value tween; a sequence has none of its own) ----
  virtual void ReadStart() {}
  virtual void WriteStart() {}
  virtual void WriteEnd() {}
  // Writes the value at an eased fraction (0 the start value, 1 the end value).
  virtual void WriteAt(float easedFraction) { static_cast<void>(easedFraction); }

  // ---- Settings (the handle checks when they may change) ----
  double duration = 0.0;
  EaseFunction ease = EaseFunctionOf(kDefaultEase);
  std::int32_t loops = 1;  // -1: for ever
  bool yoyo = false;
  double delay = 0.0;
  bool unscaledTime = false;
  Ref<GameObject> link;
  Ref<Object> target;
  std::function<void()> onComplete;
  std::function<void()> onStepComplete;

  // ---- The driver's bookkeeping ----
  SequenceBody* sequence = nullptr;  // the sequence it is nested in
  bool indexed = false;              // listed under its target for Tweens::Kill(target)

 protected:
  // The first tick after the delay: start values are read here.
  virtual void Begin() { ReadStart(); }
  // Writes the state at `position` seconds into a loop (0 <= position < duration); backward
  // plays the loop from its end, the ease mirrored in time.
  virtual void Render(double position, bool backward) = 0;
  // Writes the exact end of a loop: the end values, or the start values after a backward loop.
  virtual void RenderLoopEnd(bool backward);
  // Before a restart loop begins.
  virtual void Rewind() {}

 private:
  // Moves the playing timeline to elapsed_: a write, or a loop's end with its callbacks.
  void Advance();

  Phase phase_ = Phase::Created;
  double waited_ = 0.0;   // of the delay
  double elapsed_ = 0.0;  // in the current loop
  std::int32_t completedLoops_ = 0;
  bool loopPending_ = false;  // a loop ended on the last tick; the next begins on this one
};

template <class T>
class ValueTweenBody final : public TweenBody {
 public:
  ValueTweenBody(TweenBinding<T> binding, T endValue)
      : getter_(std::move(binding.getter)),
        setter_(std::move(binding.setter)),
        end_(std::move(endValue)) {
    target = std::move(binding.target);
  }

  void ReadStart() override { start_ = getter_(); }
  void WriteStart() override { setter_(start_); }
  void WriteEnd() override { setter_(end_); }
  void WriteAt(float easedFraction) override {
    setter_(TweenValue<T>::Lerp(start_, end_, easedFraction));
  }
  void ReleaseCaptures() override {
    TweenBody::ReleaseCaptures();
    getter_ = nullptr;
    setter_ = nullptr;
  }

 protected:
  // Here rather than in the base, so the write is a direct call (the hot path of a frame).
  void Render(double position, bool backward) override {
    float fraction = static_cast<float>(position / duration);
    if (backward) fraction = 1.0f - fraction;
    setter_(TweenValue<T>::Lerp(start_, end_, ease(fraction)));
  }

 private:
  std::function<T()> getter_;
  std::function<void(T)> setter_;
  T start_{};
  T end_;
};

class SequenceBody final : public TweenBody {
 public:
  bool IsSequence() const override { return true; }
  void Die() override;
  void ReleaseCaptures() override;

  // The timeline as it is being built (the handle refuses changes once it started).
  void Add(std::shared_ptr<TweenBody> tween, double at);
  void AddInterval(double seconds) { duration += seconds; }
  void PrependInterval(double seconds);
  // Where Join places a tween: the start of the last one appended.
  double lastAppendAt = 0.0;

 protected:
  void Begin() override;
  void Render(double position, bool backward) override;
  void RenderLoopEnd(bool backward) override;
  void Rewind() override;

 private:
  enum class Reach : std::uint8_t { NotReached, AtStart, Running, AtEnd };
  struct Nested {
    std::shared_ptr<TweenBody> tween;
    double at = 0.0;
    Reach reach = Reach::NotReached;
  };
  // Places every nested tween at `position` on the sequence's timeline, in time order
  // (reverse time order when going backward, so the earliest tween's start value wins).
  void GoTo(double position, bool backward);
  void Place(Nested& nested, double position);
  void PlaceAtEnd(Nested& nested);
  void PlaceAtStart(Nested& nested);

  std::vector<Nested> nested_;
};

// ---- The driver (Tweens.cpp) ----
// Lists a new free tween or sequence after those made before it.
void RegisterTween(const std::shared_ptr<TweenBody>& tween);
// Lists or unlists a tween under its target for Tweens::Kill(target).
void IndexTarget(TweenBody& tween);
void UnindexTarget(TweenBody& tween);

}  // namespace detail
}  // namespace Engine
