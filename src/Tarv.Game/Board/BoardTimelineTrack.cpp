/*
 * Hands out pooled marker objects by unit key and slides them along the track. AddMarker takes an
 * index into markers_ from freeSlots_ or nextNewIndex_, and RemoveMarker gives that index back
 * through freeSlots_. MoveAll starts one SlideMarker coroutine per known key, and pendingMoves_
 * counts the slides still running, so the last one to arrive raises the event. A marker's place is
 * kept only in its rect's anchored x, which GetPercent and SetPercent convert.
 */
#include "Tarv.Game/Board/BoardTimelineTrack.h"

#include <algorithm>

#include "Tarv.Game/BattleView/UnitPortraitSlot.h"
#include "Tarv.Game/Board/BoardTexts.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace Tarv::Game::Board {
namespace {

using BattleView::UnitPortraitSlot;

Engine::Ref<Engine::RectTransform> RectOf(const Engine::Ref<Engine::GameObject>& marker) {
  return marker->GetTransform().As<Engine::RectTransform>();
}

}  // namespace

Engine::Ref<Engine::GameObject> BoardTimelineTrack::MarkerOf(const std::string& key) const {
  auto found = markersByKey_.find(key);
  return found == markersByKey_.end() ? Engine::Ref<Engine::GameObject>() : found->second;
}

float BoardTimelineTrack::GetPercent(const Engine::Ref<Engine::RectTransform>& rect) {
  // An x of 310 on the 1240 wide track gives 25 percent.
  return rect->AnchoredPosition().x / kTrackWidth * 100.0f;
}

void BoardTimelineTrack::SetPercent(const Engine::Ref<Engine::RectTransform>& rect, float percent) {
  // Read first so that only x changes and the marker keeps its height; 75 percent gives x 930.
  Engine::Vector2 position = rect->AnchoredPosition();
  position.x = percent / 100.0f * kTrackWidth;
  rect->SetAnchoredPosition(position);
}

void BoardTimelineTrack::AddMarker(const std::string& key,
                                   const Engine::Ref<Engine::GameObject>& portrait,
                                   const std::string& kind, bool ownUnit) {
  if (markersByKey_.contains(key)) {
    throw Engine::ArgumentError(std::string(BoardTexts::kTrackDuplicateKey) + key);
  }
  // A clone is made only when no freed slot waits and the counter has used up the list. With three
  // markers all in use the counter is 3, the clone lands at index 3, and the code below takes that
  // index.
  if (freeSlots_.empty() && nextNewIndex_ >= static_cast<std::int32_t>(markers_.size())) {
    if (markers_.empty() || !markers_.front()) {
      throw Engine::InvalidOperationError(std::string(BoardTexts::kTrackNoTemplate));
    }
    const Engine::Ref<Engine::GameObject>& templateMarker = markers_.front();
    Engine::Ref<Engine::GameObject> clone = Engine::Object::Instantiate(
        templateMarker, templateMarker->GetTransform()->Parent(), false);
    clone->SetName(std::string(BoardTexts::kTrackCloneNamePrefix) + std::to_string(nextNewIndex_));
    // The clone copied the template's portrait object; it shows its own unit's instead.
    if (Engine::Ref<UnitPortraitSlot> slot = clone->GetComponent<UnitPortraitSlot>()) {
      slot->ClearMatching(templateMarker->GetComponent<UnitPortraitSlot>());
    }
    markers_.push_back(clone);
  }
  std::int32_t index = 0;
  if (freeSlots_.empty()) {
    index = nextNewIndex_++;
  } else {
    index = freeSlots_.front();
    freeSlots_.pop_front();
  }
  Engine::Ref<Engine::GameObject> marker = markers_.at(static_cast<std::size_t>(index));
  marker->SetActive(true);
  if (Engine::Ref<UnitPortraitSlot> slot = marker->GetComponent<UnitPortraitSlot>()) {
    slot->Spawn(portrait, kind, ownUnit);
  }
  markersByKey_[key] = marker;
  SetPercent(RectOf(marker), 0.0f);
}

void BoardTimelineTrack::RemoveMarker(const std::string& key) {
  auto found = markersByKey_.find(key);
  if (found == markersByKey_.end()) return;
  // Copied out first, because the erase makes the iterator invalid.
  Engine::Ref<Engine::GameObject> marker = found->second;
  markersByKey_.erase(found);
  if (!marker) return;
  marker->SetActive(false);
  if (Engine::Ref<UnitPortraitSlot> slot = marker->GetComponent<UnitPortraitSlot>()) slot->Clear();
  // The map holds no index, so it is found again by search; a marker that is not in the list is
  // not queued for reuse.
  auto at = std::find(markers_.begin(), markers_.end(), marker);
  if (at != markers_.end()) freeSlots_.push_back(static_cast<std::int32_t>(at - markers_.begin()));
}

bool BoardTimelineTrack::HasMarker(const TimelineMove& move) const {
  return markersByKey_.contains(move.key);
}

void BoardTimelineTrack::MoveAll(const std::vector<TimelineMove>& moves,
                                 const std::string& actingKey) {
  // Comes before the count is set again, so that a slide of an earlier call cannot lower the new
  // count.
  StopAllCoroutines();
  if (!currentKey_.empty()) {
    if (Engine::Ref<Engine::GameObject> previous = MarkerOf(currentKey_)) {
      SetPercent(RectOf(previous), 0.0f);
    }
  }
  currentKey_ = actingKey;
  std::vector<TimelineMove> kept;
  for (const TimelineMove& move : moves) {
    if (HasMarker(move)) kept.push_back(move);
  }
  // Set before the first slide starts, because a slide with duration 0 never yields and lowers the
  // count in its first run.
  pendingMoves_ = static_cast<std::int32_t>(kept.size());
  if (kept.empty()) {
    RaiseAllDone();
    return;
  }
  for (const TimelineMove& move : kept) {
    StartCoroutine(SlideMarker(MarkerOf(move.key), move.percent, move.duration));
  }
}

Engine::Coroutine BoardTimelineTrack::SlideMarker(Engine::Ref<Engine::GameObject> marker,
                                                  float target, float duration) {
  Engine::Ref<Engine::RectTransform> rect = RectOf(marker);
  const float start = GetPercent(rect);
  float elapsed = 0.0f;
  while (elapsed < duration) {
    // Linear in time: from 20 to 80 over 2 seconds, 0.5 seconds elapsed gives t 0.25 and percent
    // 35.
    const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
    SetPercent(rect, start + (target - start) * t);
    co_yield nullptr;
    elapsed += Engine::Time::UnscaledDeltaTime();
  }
  // The loop ends without drawing t = 1, so this sets the exact end. It also places a marker whose
  // duration is 0 or less, which skips the loop and its division.
  SetPercent(rect, target);
  pendingMoves_ -= 1;
  if (pendingMoves_ <= 0) RaiseAllDone();
}

void BoardTimelineTrack::RaiseAllDone() { OnAllMovesDone.Invoke(); }

}  // namespace Tarv::Game::Board

ENGINE_DEFINE_FIELDS(Tarv::Game::Board::BoardTimelineTrack)
