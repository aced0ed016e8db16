#include "Tarv.Game/Battle/TurnTimeline.h"

#include <cmath>
#include <string>
#include <utility>

#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.Game/Battle/BattleSeams.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Tarv::Game {

namespace {

// The rate constant is the float 1.4 widened, not the double 1.4: the gauge's numbers are
// fixed to the bit.
constexpr float kSpeedFactor = 1.4f;

Engine::Ref<Engine::RectTransform> RectOf(const Engine::Ref<Engine::GameObject>& marker) {
  // A missing marker throws NullReferenceError here, at its first use.
  return marker->GetComponent<Engine::RectTransform>();
}

// A marker without a rectangle (a headless scene's plain object) shows nothing to move; the
// gauge's numbers do not depend on it.
void MoveMarker(const Engine::Ref<Engine::RectTransform>& rect, float x) {
  if (!rect) return;
  const Engine::Vector2 previous = rect->AnchoredPosition();
  rect->SetAnchoredPosition(Engine::Vector2(x, previous.y));
}

}  // namespace

void TurnTimeline::SetMarkers(std::vector<Engine::Ref<Engine::GameObject>> markers) {
  markers_ = std::move(markers);
}

float TurnTimeline::FillRate(std::int32_t speed) const {
  const std::int32_t counted = speed < 1 ? 1 : speed;
  // A gauge never cleared and fed only speeds of 0 or below would divide by 0: below 1 the
  // reference counts as 1, as Clear sets it.
  const std::int32_t reference = referenceSpeed_ < 1 ? 1 : referenceSpeed_;
  const double a = static_cast<float>(std::sqrt(static_cast<double>(counted)));
  const double rate = (a / std::sqrt(static_cast<double>(reference)) * static_cast<double>(scale_) *
                           static_cast<double>(kSpeedFactor) +
                       1.0) *
                      static_cast<double>(baseRate_);
  return static_cast<float>(rate);
}

std::int32_t TurnTimeline::GetSpeed(const std::string& unitId) const {
  if (!speedProvider_) return 1;
  const std::int32_t speed = speedProvider_(unitId);
  return speed < 1 ? 1 : speed;
}

void TurnTimeline::Tick() {
  auto presenter = Core::SceneReferenceRegistry::GetSlot2();
  if (presenter && presenter->IsBusy()) return;
  if (paused_) return;

  const float end = static_cast<float>(endValue_);
  // By index: the ready handler may spawn entries (they join the walk at its end).
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (paused_) break;
    TimelineEntry& entry = entries_[i].second;
    if (!entry.active) continue;
    const Engine::Ref<Engine::RectTransform> rect = RectOf(entry.marker);
    if (entry.value == end) {
      // The entry that stopped the gauge last time restarts without filling this frame.
      entry.value = kRestartValue;
      entry.marker->SetActive(false);
      MoveMarker(rect, kRestartValue);
      entry.marker->SetActive(true);
      continue;
    }
    const std::string unitId = entries_[i].first;
    const float rate = FillRate(GetSpeed(unitId));
    TimelineEntry& filled = entries_[i].second;
    filled.value = filled.value + Engine::Time::DeltaTime() * rate;
    if (filled.value >= end) {
      filled.value = end;
      paused_ = true;
      MoveMarker(rect, filled.value);
      if (ready_) {
        // A copy: the handler may replace itself.
        ReadyHandler ready = ready_;
        ready(unitId);
      }
      continue;
    }
    MoveMarker(rect, filled.value);
  }
}

void TurnTimeline::SpawnEntry(const std::string& unitId, std::int32_t speed,
                              const std::string& kind,
                              const Engine::Ref<Engine::GameObject>& portraitPrefab, bool leader) {
  if (index_.count(unitId) != 0) return;
  if (markers_.empty()) {
    throw Engine::IndexOutOfRangeError(
        "TurnTimeline.SpawnEntry: the marker pool is empty (the scene must give a template "
        "marker)");
  }
  if (nextMarker_ >= static_cast<std::int32_t>(markers_.size())) {
    const Engine::Ref<Engine::GameObject>& templateMarker = markers_.front();
    Engine::Ref<Engine::GameObject> copy =
        Engine::Object::Instantiate(templateMarker, templateMarker->GetTransform()->Parent());
    // The copy's children are the template's portrait: the new entry shows its own.
    const Engine::Ref<Engine::Transform> copyTransform = copy->GetTransform();
    for (std::int32_t child = copyTransform->ChildCount() - 1; child >= 0; --child) {
      Engine::Ref<Engine::GameObject> portrait = copyTransform->GetChild(child)->GetGameObject();
      portrait->SetActive(false);
      Engine::Object::Destroy(portrait);
    }
    markers_.push_back(copy);
  }
  if (referenceSpeed_ < speed) referenceSpeed_ = speed;

  TimelineEntry entry;
  entry.speed = speed;
  entry.value = 0.0f;
  entry.marker = markers_[static_cast<std::size_t>(nextMarker_)];
  entry.marker->SetActive(true);
  entry.active = true;
  // A clone's view starts without a portrait (the portrait is run-time state, not copied).
  Engine::Ref<TimelineMarkerView> view = entry.marker->GetComponent<TimelineMarkerView>();
  view->Setup(portraitPrefab, kind, leader);

  index_[unitId] = entries_.size();
  entries_.emplace_back(unitId, std::move(entry));
  ++nextMarker_;
}

void TurnTimeline::SetEntryActive(const std::string& unitId, bool hide) {
  TimelineEntry* entry = Find(unitId);
  if (entry == nullptr) return;
  entry->active = false;
  if (hide) entry->marker->SetActive(false);
}

void TurnTimeline::Clear() {
  paused_ = true;
  nextMarker_ = 0;
  referenceSpeed_ = 1;
  for (auto& [id, entry] : entries_) {
    if (entry.marker) entry.marker->SetActive(false);
  }
  entries_.clear();
  index_.clear();
  for (const Engine::Ref<Engine::GameObject>& marker : markers_) {
    Engine::Ref<TimelineMarkerView> view = marker->GetComponent<TimelineMarkerView>();
    view->ClearPortrait();
  }
}

void TurnTimeline::ForceReady(const std::string& unitId) {
  paused_ = true;
  if (ready_) {
    ReadyHandler ready = ready_;
    ready(unitId);
  }
}

const TimelineEntry* TurnTimeline::FindEntry(const std::string& unitId) const {
  auto found = index_.find(unitId);
  return found == index_.end() ? nullptr : &entries_[found->second].second;
}

TimelineEntry* TurnTimeline::Find(const std::string& unitId) {
  auto found = index_.find(unitId);
  return found == index_.end() ? nullptr : &entries_[found->second].second;
}

std::vector<std::string> TurnTimeline::EntryIds() const {
  std::vector<std::string> ids;
  ids.reserve(entries_.size());
  for (const auto& [id, entry] : entries_) ids.push_back(id);
  return ids;
}

}  // namespace Tarv::Game

ENGINE_DEFINE_FIELDS(Tarv::Game::TurnTimeline)
