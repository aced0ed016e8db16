#pragma once
// TextListPreset: gives the data crafting screen of its layout the key text and the three
// material ids that screen starts with, when the preset starts (its only operation).
// Owned by: its GameObject. Thread: main thread.

#include "Tarv.UI/Crafting/DataCraftingScreen.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI::DataScreens {

class TextListPreset final : public Engine::Behaviour {
  ENGINE_COMPONENT(TextListPreset, Engine::Behaviour)
  ENGINE_FIELDS(target_)

 public:
  TextListPreset() = default;

  void Apply();
  const Engine::Ref<CraftingScreen>& Target() const { return target_; }
  void SetTarget(Engine::Ref<CraftingScreen> target) { target_ = std::move(target); }

 protected:
  void Start() override { Apply(); }

 private:
  Engine::Ref<CraftingScreen> target_;
};

}  // namespace Tarv::UI::DataScreens
