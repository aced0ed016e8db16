#pragma once
// StatSummaryView: a selectable list cell showing one StatSummaryRecord: value, count and
// label texts, a flag object, and one indicator per variant key, hidden for the keys the
// record excludes. List screens dim every cell's image and undim the clicked one.
// Owned by: its GameObject (with an Image). Thread: main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/runtime/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

struct StatSummaryRecord {
  std::int64_t value = 0;
  std::string label;
  std::int32_t count = 0;
  bool flag = false;
  std::string excludedKeyA;
  std::string excludedKeyB;
  std::string excludedKeyC;
};

class StatSummaryView final : public Engine::Behaviour {
  ENGINE_COMPONENT(StatSummaryView, Engine::Behaviour)
  ENGINE_FIELDS(valueText_, countText_, labelText_, flagObject_, v1Indicator_, v2Indicator_,
                v5Indicator_, v3Indicator_, v4Indicator_)
  ENGINE_INVOKABLE(Click)

 public:
  static constexpr float kDimmedAlpha = 0.2f;
  static constexpr float kShownAlpha = 0.75f;

  StatSummaryView() = default;

  // An absent record raises NullReferenceError once the indicators are shown.
  void Show(std::shared_ptr<const StatSummaryRecord> record);
  // Reached from prefab wiring: the clicked event, then the cell's own image undimmed.
  void Click();
  static void DimImage(const Engine::Ref<Engine::Component>& component);
  static void RestoreImage(const Engine::Ref<Engine::Component>& component);

  const std::shared_ptr<const StatSummaryRecord>& Record() const { return record_; }
  Engine::Event<Engine::Ref<StatSummaryView>> clicked;

  Engine::Ref<Engine::Text> valueText_;
  Engine::Ref<Engine::Text> countText_;
  Engine::Ref<Engine::Text> labelText_;
  Engine::Ref<Engine::GameObject> flagObject_;
  Engine::Ref<Engine::Component> v1Indicator_;
  Engine::Ref<Engine::Component> v2Indicator_;
  Engine::Ref<Engine::Component> v5Indicator_;
  Engine::Ref<Engine::Component> v3Indicator_;
  Engine::Ref<Engine::Component> v4Indicator_;

 private:
  std::shared_ptr<const StatSummaryRecord> record_;
};

}  // namespace Tarv::UI
