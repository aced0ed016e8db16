#pragma once
// One row of a points allocation: a keyed value with a minimum and a maximum, its value text
// and three decorations the owner shows or hides. The row lowers its value by itself
// (Decrease); an increase or a fill only asks the owner, through its handlers, which then sets
// the value. Every notified change reaches OnChanged with the row's key.
// Owned by: its GameObject (a prefab row); the owner sets the key, handlers and values.
// Thread: main thread only.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace Tarv::UI::DataScreens {

class StatCounter final : public Engine::Behaviour {
  ENGINE_COMPONENT(StatCounter, Engine::Behaviour)
  ENGINE_FIELDS(key_, min_, max_, value_, valueText_, partA_, partB_, partC_)
  ENGINE_INVOKABLE(Increase, Fill, Decrease)

 public:
  using Handler = std::function<void(StatCounter& row, std::int32_t value)>;
  static constexpr std::int32_t kDefaultMax = 9999;

  StatCounter() = default;

  // Value, text, then OnChanged.
  void SetValue(std::int32_t value);
  // Value and text only.
  void SetValueQuiet(std::int32_t value);
  // Below the maximum: IncreaseHandler(value + 1). The value is the owner's to set.
  void Increase();
  // Below the maximum: FillHandler(value).
  void Fill();
  // Above the minimum: value - 1, text, OnChanged.
  void Decrease();
  // Text, then OnChanged.
  void Redraw();

  std::int32_t Value() const { return value_; }
  const std::string& Key() const { return key_; }
  void SetKey(std::string key) { key_ = std::move(key); }
  void SetRange(std::int32_t min, std::int32_t max) {
    min_ = min;
    max_ = max;
  }

  void ShowPartA() { SetPart(partA_, true); }
  void HidePartA() { SetPart(partA_, false); }
  void ShowPartB() { SetPart(partB_, true); }
  void HidePartB() { SetPart(partB_, false); }
  void ShowPartC() { SetPart(partC_, true); }
  void HidePartC() { SetPart(partC_, false); }
  const Engine::Ref<Engine::GameObject>& PartA() const { return partA_; }
  const Engine::Ref<Engine::GameObject>& PartC() const { return partC_; }
  const Engine::Ref<Engine::Text>& ValueText() const { return valueText_; }

  std::function<void(const std::string& key, std::int32_t value)> OnChanged;
  Handler IncreaseHandler;
  Handler FillHandler;

 private:
  void DrawText();
  void Notify();
  static void SetPart(const Engine::Ref<Engine::GameObject>& part, bool shown);

  std::string key_;
  std::int32_t min_ = 0;
  std::int32_t max_ = kDefaultMax;
  std::int32_t value_ = 0;
  Engine::Ref<Engine::Text> valueText_;
  Engine::Ref<Engine::GameObject> partA_;
  Engine::Ref<Engine::GameObject> partB_;
  Engine::Ref<Engine::GameObject> partC_;
};

}  // namespace Tarv::UI::DataScreens
