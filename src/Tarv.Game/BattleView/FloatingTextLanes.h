#pragma once
// The queue of one emitter's texts. Requests for one (anchor, flag) pair share a lane and
// start one at a time: an unflagged lane spaces its starts so that each text has risen
// `separation` units before the next appears (any number may be up at once); a flagged lane
// starts them `laneGap` apart and shows at most `maxActive` at once. A lane whose anchor went
// (destroyed or inactive) is cleared at the next tick and hides its texts.
// No allocation per text: requests wait in a ring sized up front, each lane's active texts in
// an array sized once, and the text objects come from the pool.
// Owned by: its FloatingTextEmitter. Thread: main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Tarv::Game::BattleView {

class FloatingText;
class FloatingTextPool;
struct FloatingTextSettings;

// One queued text.
struct FloatingTextRequest {
  std::string text;
  std::string colorText;
  bool kindFlag = false;  // pool B (the second style) when set
};

// A FIFO of requests over a ring that grows only when full.
class FloatingTextQueue {
 public:
  explicit FloatingTextQueue(std::size_t capacity);
  bool Empty() const { return count_ == 0; }
  std::size_t Count() const { return count_; }
  std::size_t Capacity() const { return ring_.size(); }
  void Push(FloatingTextRequest request);
  const FloatingTextRequest& Front() const { return ring_[head_]; }
  void Pop();
  void Clear();

 private:
  std::vector<FloatingTextRequest> ring_;
  std::size_t head_ = 0;
  std::size_t count_ = 0;
};

class FloatingTextLane {
 public:
  static constexpr std::size_t kQueueCapacity = 128;

  explicit FloatingTextLane(std::int32_t capacity);

  const Engine::Ref<Engine::Component>& Anchor() const { return anchor_; }
  bool Flag() const { return flag_; }
  float Cooldown() const { return cooldown_; }
  std::int32_t ActiveCount() const { return activeCount_; }
  std::size_t QueuedCount() const { return queue_.Count(); }
  // The text shown at place i (0 = the oldest still up).
  const Engine::Ref<FloatingText>& ActiveAt(std::int32_t i) const { return active_[i]; }
  // No anchor (or a destroyed one), nothing up and nothing queued.
  bool IsFree() const { return !anchor_ && activeCount_ == 0 && queue_.Empty(); }
  // The anchor lives and its object is active in the hierarchy. Asked for every lane every
  // frame: the anchor's object is held, not fetched again.
  bool AnchorShown() const {
    const Engine::GameObject* object = anchorObject_.Get();
    return anchor_ && object != nullptr && object->ActiveInHierarchy();
  }

 private:
  friend class FloatingTextLanes;

  Engine::Ref<Engine::Component> anchor_;
  Engine::Ref<Engine::GameObject> anchorObject_;  // the anchor's object (it never changes)
  bool flag_ = false;
  float cooldown_ = 0.0f;
  std::int32_t activeCount_ = 0;
  FloatingTextQueue queue_;
  std::vector<Engine::Ref<FloatingText>> active_;
};

class FloatingTextLanes {
 public:
  static constexpr std::int32_t kMinMaxActive = 1;
  static constexpr std::int32_t kMaxMaxActive = 3;
  static constexpr float kMinDuration = 0.4f;
  static constexpr float kMinSeparation = 28.0f;

  // Reads and clamps the settings (none: the defaults) and makes two free lanes.
  FloatingTextLanes(Engine::Ref<FloatingTextPool> pool, const FloatingTextSettings* settings);

  // Queues a text for the anchor's lane. Dropped without a message when the pool is missing
  // or not ready, the anchor is missing, destroyed or inactive, or the text is empty.
  void Enqueue(const Engine::Ref<Engine::Component>& anchor, const std::string& text,
               const std::string& colorText, bool laneFlag, bool kindFlag);
  // One frame: ends finished texts, clears lanes whose anchor went, starts at most one
  // queued text per lane.
  void Tick(float deltaSeconds);
  // Clears every lane: queued texts dropped, shown ones hidden.
  void StopAll();
  bool IsBusy() const { return pending_ > 0; }

  // Texts queued or shown in all lanes.
  std::int32_t Pending() const { return pending_; }
  std::int32_t MaxActive() const { return maxActive_; }
  float Duration() const { return duration_; }
  float LaneGap() const { return laneGap_; }
  float Separation() const { return separation_; }
  float RiseOffset() const { return riseOffset_; }
  // Seconds between two starts of an unflagged lane.
  float Spacing() const { return spacing_; }
  // The length of every lane's active array.
  std::int32_t Capacity() const { return capacity_; }
  const std::vector<std::unique_ptr<FloatingTextLane>>& Lanes() const { return lanes_; }

 private:
  FloatingTextLane& GetLane(const Engine::Ref<Engine::Component>& anchor, bool flag);
  void ClearLane(FloatingTextLane& lane);

  Engine::Ref<FloatingTextPool> pool_;
  std::vector<std::unique_ptr<FloatingTextLane>> lanes_;
  std::int32_t maxActive_ = 3;
  float duration_ = 1.6f;
  float laneGap_ = 0.22f;
  float separation_ = 28.0f;
  float riseOffset_ = 60.0f;
  float spacing_ = 0.0f;
  std::int32_t capacity_ = 0;
  std::int32_t pending_ = 0;
};

}  // namespace Tarv::Game::BattleView
