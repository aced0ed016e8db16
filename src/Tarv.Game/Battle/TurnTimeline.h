#pragma once
// TurnTimeline: the active-time gauge. Every unit fills its entry at a rate set by its speed;
// the first to reach the end pauses the gauge and is announced as the next actor. It is also
// the on-screen turn order: each entry drives the anchored x of a marker from a pool whose
// first object is the template for further markers.
// The arithmetic is fixed to the bit (replays compare frame by frame): the value is a float
// filled by float steps, the rate is computed in double and narrowed at the end.
// Owned by: its GameObject (a single-instance component). Thread: main thread.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Core/Singletons/SingletonBehaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Tarv::Game {

struct TimelineEntry {
  // The speed given at spawn; kept for the record, the tick asks the provider.
  std::int32_t speed = 0;
  float value = 0.0f;
  Engine::Ref<Engine::GameObject> marker;
  bool active = false;
};

class TurnTimeline final : public Core::SingletonBehaviour<TurnTimeline> {
  ENGINE_COMPONENT(TurnTimeline, Core::SingletonBehaviour<TurnTimeline>)
  ENGINE_FIELDS(markers_, scale_, endValue_, baseRate_)

 public:
  using SpeedProvider = std::function<std::int32_t(const std::string& unitId)>;
  using ReadyHandler = std::function<void(const std::string& unitId)>;

  // Where a finished entry restarts after its turn.
  static constexpr float kRestartValue = 50.0f;

  TurnTimeline() = default;

  // ---- Scene settings
  // The marker pool; the first marker is the template.
  const std::vector<Engine::Ref<Engine::GameObject>>& Markers() const { return markers_; }
  void SetMarkers(std::vector<Engine::Ref<Engine::GameObject>> markers);
  float Scale() const { return scale_; }
  void SetScale(float value) { scale_ = value; }
  std::int32_t EndValue() const { return endValue_; }
  void SetEndValue(std::int32_t value) { endValue_ = value; }
  std::int32_t BaseRate() const { return baseRate_; }
  void SetBaseRate(std::int32_t value) { baseRate_ = value; }

  // ---- Handlers (installed by the battle controller; an empty function removes one)
  void SetSpeedProvider(SpeedProvider provider) { speedProvider_ = std::move(provider); }
  bool HasSpeedProvider() const { return static_cast<bool>(speedProvider_); }
  // Raised inside the tick, after the gauge paused; the handler may resume it at once.
  void SetReadyHandler(ReadyHandler handler) { ready_ = std::move(handler); }

  // ---- The gauge
  // One frame: nothing while the popup presenter is busy or the gauge is paused; otherwise
  // every active entry fills in spawn order until one reaches the end.
  void Tick();
  // Bar units per second for a speed (a speed below 1 counts as 1).
  float FillRate(std::int32_t speed) const;
  // The provider's speed for the unit, at least 1; 1 without a provider.
  std::int32_t GetSpeed(const std::string& unitId) const;
  // Creates the unit's entry at 0 and shows its marker; nothing for a known unit.
  // IndexOutOfRangeError with an empty marker pool.
  void SpawnEntry(const std::string& unitId, std::int32_t speed, const std::string& kind,
                  const Engine::Ref<Engine::GameObject>& portraitPrefab, bool leader);
  // The entry stops moving for good; with hide its marker goes too. Nothing for an unknown id.
  void SetEntryActive(const std::string& unitId, bool hide);
  // Forgets every entry and portrait; the gauge pauses and the markers stay for reuse.
  void Clear();
  void Pause() { paused_ = true; }
  void Resume() { paused_ = false; }
  // Pauses and announces the unit at once, whatever the entries hold.
  void ForceReady(const std::string& unitId);

  // ---- Queries
  bool Paused() const { return paused_; }
  std::int32_t ReferenceSpeed() const { return referenceSpeed_; }
  std::int32_t NextMarker() const { return nextMarker_; }
  // The unit's entry, or null.
  const TimelineEntry* FindEntry(const std::string& unitId) const;
  // Unit ids in spawn order.
  std::vector<std::string> EntryIds() const;

 protected:
  void Update() override { Tick(); }

 private:
  TimelineEntry* Find(const std::string& unitId);

  std::vector<Engine::Ref<Engine::GameObject>> markers_;
  float scale_ = 1.0f;
  std::int32_t endValue_ = 1230;
  std::int32_t baseRate_ = 700;
  SpeedProvider speedProvider_;
  bool paused_ = true;
  std::int32_t referenceSpeed_ = 0;
  ReadyHandler ready_;
  std::int32_t nextMarker_ = 0;
  // Spawn order is the walk's order (it breaks ties); the index finds an entry by id.
  std::vector<std::pair<std::string, TimelineEntry>> entries_;
  std::map<std::string, std::size_t> index_;
};

}  // namespace Tarv::Game
