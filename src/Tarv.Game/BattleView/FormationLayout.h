#pragma once
// Arranges unit views in named slots of a scene formation. A slot is a registered scene
// object whose local position at registration is its base; placing a view parents it to the
// slot and moves the slot by one of the formation kinds (offsets by side and by the marker
// text). Also: direct placements, the row offsets and sorting pairs of a three-row formation,
// and timed slides of a view (scaled time).
// Owned by: its GameObject (single instance). Thread: main thread.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "Tarv.Core/Singletons/SingletonBehaviour.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Vector2.h"

namespace Tarv::Game::BattleView {

class FormationLayout final : public Core::SingletonBehaviour<FormationLayout> {
  ENGINE_COMPONENT(FormationLayout, Core::SingletonBehaviour<FormationLayout>)

 public:
  FormationLayout() = default;

  struct Slot {
    Engine::Ref<Engine::GameObject> object;
    float baseX = 0.0f;
    float baseY = 0.0f;
  };

  // ArgumentError for a key already registered; NullReferenceError for no slot object.
  void RegisterSlot(const std::string& key, const Engine::Ref<Engine::GameObject>& slot);
  // KeyNotFoundError for an unregistered key.
  Engine::Ref<Engine::GameObject> GetSlot(const std::string& key) const;
  void ResetSlot(const std::string& key);
  void ClearSlots() { slots_.clear(); }
  std::size_t SlotCount() const { return slots_.size(); }

  // Parents the view to the slot and moves the slot by the trimmed kind (the formation texts of
  // BoardTexts.h). NullReferenceError for no kind, KeyNotFoundError for an unknown slot
  // (both before anything changes); kind 6 and unknown kinds change nothing.
  void ApplyLayout(const std::optional<std::string>& kind,
                   const Engine::Ref<Engine::GameObject>& view, const std::string& slotKey,
                   const std::string& marker, Engine::Vector2 p1, Engine::Vector2 p2,
                   bool useOffset, const std::string& side, bool pinned);

  static void PlaceViewAt(const Engine::Ref<Engine::GameObject>& view, Engine::Vector2 a,
                          Engine::Vector2 b, const std::string& marker, const std::string& side);
  static void PlaceViewX(const Engine::Ref<Engine::GameObject>& view, float x, Engine::Vector2 b,
                         const std::string& marker);
  static void PlaceViewOffset(const Engine::Ref<Engine::GameObject>& view, Engine::Vector2 a,
                              Engine::Vector2 b, const std::string& marker);
  static void PlaceViewDelta(const Engine::Ref<Engine::GameObject>& view, Engine::Vector2 a,
                             Engine::Vector2 b);

  static Engine::Vector2 Offset(Engine::Vector2 a, Engine::Vector2 b, Engine::Vector2 c);
  // off(row): 0 for row 0, 1.7 for row 1, -1.7 for any other.
  static float RowOff(std::int32_t row);
  static Engine::Vector2 RowDelta(std::int32_t from, std::int32_t to);
  static Engine::Vector2 RowOffset(bool front, std::int32_t row);
  // The kind is compared untrimmed here.
  static std::array<std::int32_t, 2> SortingPair(std::int32_t targetRow, std::int32_t ownRow,
                                                 const std::string& kind);

  // Slides the view's local position from -> to over seconds of scaled time, ending exactly
  // on the target (at once on the first step for 0 s). A missing view ends the slide.
  Engine::CoroutineHandle StartMove(const Engine::Ref<Engine::GameObject>& view, Engine::Vector2 to,
                                    Engine::Vector2 ignored, float seconds, Engine::Vector2 from);
  // As StartMove, keeping the view's current local y as the start y; the view's local z scale
  // becomes 0.
  Engine::CoroutineHandle StartMoveKeepY(const Engine::Ref<Engine::GameObject>& view,
                                         Engine::Vector2 a, Engine::Vector2 b, float seconds,
                                         Engine::Vector2 from, const std::string& marker);

 private:
  Engine::Coroutine MoveRoutine(Engine::Ref<Engine::GameObject> view, Engine::Vector2 from,
                                Engine::Vector2 to, float seconds);

  std::map<std::string, Slot> slots_;
};

}  // namespace Tarv::Game::BattleView
