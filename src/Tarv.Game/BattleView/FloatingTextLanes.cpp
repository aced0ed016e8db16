/*
 * Buffers requested texts per anchor and flag, then turns them into pooled FloatingText objects as
 * time passes. Enqueue only files a request in its lane's ring; Tick ages the shown texts, runs
 * the cooldown down and starts the front request when a text object is free. pending_ ties these
 * together: it rises in Enqueue, stays the same when a request becomes a shown text, and falls
 * when that text ends or its lane is cleared.
 */
#include "Tarv.Game/BattleView/FloatingTextLanes.h"

#include <algorithm>
#include <cmath>

#include "Tarv.Game/BattleView/FloatingText.h"
#include "Tarv.Game/BattleView/FloatingTextPool.h"
#include "Tarv.Game/BattleView/FloatingTextSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Vector2.h"

namespace Tarv::Game::BattleView {
namespace {

bool AnchorShown(const Engine::Ref<Engine::Component>& anchor) {
  return anchor && anchor->GetGameObject()->ActiveInHierarchy();
}

}  // namespace

// ---- FloatingTextQueue

FloatingTextQueue::FloatingTextQueue(std::size_t capacity)
    : ring_(std::max<std::size_t>(capacity, 1)) {}

void FloatingTextQueue::Push(FloatingTextRequest request) {
  if (count_ == ring_.size()) {
    // Full: grow, keeping the order (rare; the ring is sized for a busy battle).
    std::vector<FloatingTextRequest> grown(ring_.size() * 2);
    // Entries are unrolled so the oldest lands at 0: with 128 full places and head_ at 3, entry 0
    // comes from place 3 and entry 125 from place 0, and the new ring has 256 places.
    for (std::size_t i = 0; i < count_; ++i)
      grown[i] = std::move(ring_[(head_ + i) % ring_.size()]);
    ring_ = std::move(grown);
    head_ = 0;
  }
  FloatingTextRequest& slot = ring_[(head_ + count_) % ring_.size()];
  slot.text.assign(request.text);
  slot.colorText.assign(request.colorText);
  slot.kindFlag = request.kindFlag;
  ++count_;
}

void FloatingTextQueue::Pop() {
  if (count_ == 0) return;
  head_ = (head_ + 1) % ring_.size();
  --count_;
}

void FloatingTextQueue::Clear() {
  head_ = 0;
  count_ = 0;
}

// ---- FloatingTextLane

FloatingTextLane::FloatingTextLane(std::int32_t capacity)
    : queue_(kQueueCapacity), active_(static_cast<std::size_t>(capacity)) {}

// ---- FloatingTextLanes

FloatingTextLanes::FloatingTextLanes(Engine::Ref<FloatingTextPool> pool,
                                     const FloatingTextSettings* settings)
    : pool_(std::move(pool)) {
  const FloatingTextSettings defaults;
  const FloatingTextSettings& s = settings ? *settings : defaults;
  maxActive_ = std::clamp(s.maxActive, kMinMaxActive, kMaxMaxActive);
  duration_ = std::max(s.duration, kMinDuration);
  laneGap_ = std::max(s.laneGap, 0.0f);
  separation_ = std::max(s.separation, kMinSeparation);
  riseOffset_ = std::max(s.riseOffset, 0.0f);
  // A text rises kRiseUnits in duration_ seconds, so this is the time it needs to cover
  // separation_; the defaults give 28 * 1.6 / kRiseUnits.
  spacing_ = separation_ * duration_ / FloatingText::kRiseUnits;
  // duration_ / spacing_ is how many starts fit into one text's life, plus one place for the
  // rounding edge. The max keeps a flagged lane's maxActive_ texts inside the array too.
  capacity_ = std::max(maxActive_, static_cast<std::int32_t>(std::ceil(duration_ / spacing_)) + 1);
  lanes_.reserve(2);
  for (int i = 0; i < 2; ++i) lanes_.push_back(std::make_unique<FloatingTextLane>(capacity_));
}

void FloatingTextLanes::Enqueue(const Engine::Ref<Engine::Component>& anchor,
                                const std::string& text, const std::string& colorText,
                                bool laneFlag, bool kindFlag) {
  if (!pool_ || !pool_->IsReady()) return;
  if (!AnchorShown(anchor) || text.empty()) return;
  FloatingTextLane& lane = GetLane(anchor, laneFlag);
  lane.queue_.Push(FloatingTextRequest{text, colorText, kindFlag});
  ++pending_;
}

FloatingTextLane& FloatingTextLanes::GetLane(const Engine::Ref<Engine::Component>& anchor,
                                             bool flag) {
  FloatingTextLane* free = nullptr;
  for (const auto& lane : lanes_) {
    // A match anywhere beats a free lane seen earlier, so the search runs on after finding one;
    // stopping there could give one pair two lanes and break its order.
    if (lane->anchor_ == anchor && lane->flag_ == flag) return *lane;
    if (free == nullptr && lane->IsFree()) free = lane.get();
  }
  if (free == nullptr) {
    lanes_.push_back(std::make_unique<FloatingTextLane>(capacity_));
    free = lanes_.back().get();
  }
  free->anchor_ = anchor;
  free->anchorObject_ = anchor->GetGameObject();
  free->flag_ = flag;
  return *free;
}

void FloatingTextLanes::Tick(float deltaSeconds) {
  if (pending_ <= 0) return;
  for (const auto& lanePtr : lanes_) {
    FloatingTextLane& lane = *lanePtr;
    if (lane.IsFree()) continue;
    if (!lane.AnchorShown()) {
      ClearLane(lane);
      continue;
    }
    // The array never moves (sized once): held here, not read again after each text's tick.
    const Engine::Ref<FloatingText>* const active = lane.active_.data();
    // Runs from the newest down, so closing a gap moves just entries that were already ticked.
    // With three up and entry 1 done, entry 2 moves to 1, place 2 is emptied and the loop goes on
    // with 0. A destroyed text counts as finished.
    for (std::int32_t i = lane.activeCount_ - 1; i >= 0; --i) {
      FloatingText* text = active[i].Get();
      if (text != nullptr && text->Tick(deltaSeconds)) continue;
      for (std::int32_t j = i; j + 1 < lane.activeCount_; ++j) {
        lane.active_[static_cast<std::size_t>(j)] = lane.active_[static_cast<std::size_t>(j + 1)];
      }
      lane.active_[static_cast<std::size_t>(lane.activeCount_ - 1)] = Engine::Ref<FloatingText>();
      --lane.activeCount_;
      --pending_;
    }
    // Time past zero isn't carried over: with a gap of 0.22 and ticks of 0.1 the next start comes
    // after 0.3 seconds.
    lane.cooldown_ = std::max(0.0f, lane.cooldown_ - deltaSeconds);
    const std::int32_t limit = lane.flag_ ? maxActive_ : capacity_;
    if (lane.activeCount_ >= limit || lane.queue_.Empty() || lane.cooldown_ > 0.0f) continue;
    const FloatingTextRequest& request = lane.queue_.Front();
    const Engine::Ref<FloatingText> text =
        pool_ ? pool_->GetFree(request.kindFlag ? 1 : 0) : Engine::Ref<FloatingText>();
    if (!text) continue;  // none free: the request waits
    const Engine::Vector2 start =
        lane.flag_ ? Engine::Vector2(0.0f, 0.0f) : Engine::Vector2(0.0f, riseOffset_);
    text->Show(lane.anchor_->GetTransform(), pool_->Container(), request.text, request.colorText,
               lane.flag_, request.kindFlag, duration_, start);
    // Popped only once shown, so a request that found no free text stays in front and is tried
    // again next tick.
    lane.queue_.Pop();
    lane.active_[static_cast<std::size_t>(lane.activeCount_)] = text;
    ++lane.activeCount_;
    lane.cooldown_ = lane.flag_ ? laneGap_ : spacing_;
  }
}

void FloatingTextLanes::ClearLane(FloatingTextLane& lane) {
  // Must come before the counts are reset: two queued texts and one shown take 3 off pending_.
  pending_ -= static_cast<std::int32_t>(lane.queue_.Count()) + lane.activeCount_;
  for (Engine::Ref<FloatingText>& text : lane.active_) {
    if (text) text->Hide();
    text = Engine::Ref<FloatingText>();
  }
  lane.queue_.Clear();
  lane.cooldown_ = 0.0f;
  lane.activeCount_ = 0;
  lane.anchor_ = Engine::Ref<Engine::Component>();
  lane.anchorObject_ = Engine::Ref<Engine::GameObject>();
}

void FloatingTextLanes::StopAll() {
  for (const auto& lane : lanes_) ClearLane(*lane);
}

}  // namespace Tarv::Game::BattleView
