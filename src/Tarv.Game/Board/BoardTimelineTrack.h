#pragma once
// The live board's turn order: one marker per unit on a horizontal track 1240 interface
// units wide, placed by percent (0 at the start, 100 at the end). Markers are pooled: the
// scene's template marker is the first, clones follow as needed, removed units' markers are
// reused oldest first. After each turn update MoveAll slides every marker to its new place on
// unscaled time and OnAllMovesDone fires once for the latest call. Each marker carries a
// UnitPortraitSlot that shows its unit.
// Owned by: its GameObject (markers are children in the scene). Thread: main thread.

#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "Tarv.Core/Singletons/SingletonBehaviour.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Tarv::Game::Board {

// One slide of a marker: to the target percent over the duration (seconds, unscaled).
struct TimelineMove {
  float duration = 0.0f;
  float percent = 0.0f;
  std::string key;
};

class BoardTimelineTrack final : public Core::SingletonBehaviour<BoardTimelineTrack> {
  ENGINE_COMPONENT(BoardTimelineTrack, Core::SingletonBehaviour<BoardTimelineTrack>)
  ENGINE_FIELDS(markers_)

 public:
  static constexpr float kTrackWidth = 1240.0f;

  BoardTimelineTrack() = default;

  // ---- Markers ----
  // Element 0 is the scene's template; clones are appended.
  const std::vector<Engine::Ref<Engine::GameObject>>& Markers() const { return markers_; }
  void SetMarkers(std::vector<Engine::Ref<Engine::GameObject>> markers) {
    markers_ = std::move(markers);
  }
  // The key's marker, or an empty Ref.
  Engine::Ref<Engine::GameObject> MarkerOf(const std::string& key) const;
  std::int32_t PendingMoves() const { return pendingMoves_; }
  const std::string& CurrentKey() const { return currentKey_; }

  // Takes a marker for the key: a free one (oldest first), the next unused one, or a new clone
  // of the template; shows the portrait and puts the marker at the start. A key that has a
  // marker already is an ArgumentError; no template to clone is an InvalidOperationError.
  void AddMarker(const std::string& key, const Engine::Ref<Engine::GameObject>& portrait,
                 const std::string& kind, bool ownUnit);
  // Frees the key's marker (hidden, portrait cleared); nothing for an unknown key.
  void RemoveMarker(const std::string& key);
  // Stops the earlier slides, puts the previous actor's marker back at 0, and slides the
  // markers of the known keys. With none known, OnAllMovesDone fires at once.
  void MoveAll(const std::vector<TimelineMove>& moves, const std::string& actingKey);
  bool HasMarker(const TimelineMove& move) const;

  static float GetPercent(const Engine::Ref<Engine::RectTransform>& rect);
  static void SetPercent(const Engine::Ref<Engine::RectTransform>& rect, float percent);

  // Fires when every slide of the latest MoveAll has arrived.
  Engine::Event<> OnAllMovesDone;

 private:
  Engine::Coroutine SlideMarker(Engine::Ref<Engine::GameObject> marker, float target,
                                float duration);
  void RaiseAllDone();

  std::vector<Engine::Ref<Engine::GameObject>> markers_;
  std::unordered_map<std::string, Engine::Ref<Engine::GameObject>> markersByKey_;
  std::deque<std::int32_t> freeSlots_;
  std::int32_t nextNewIndex_ = 0;
  std::string currentKey_;
  std::int32_t pendingMoves_ = 0;
};

}  // namespace Tarv::Game::Board
