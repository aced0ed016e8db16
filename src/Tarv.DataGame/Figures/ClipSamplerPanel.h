#pragma once
// Samples a list of clips on a list of target objects in a loop (clip i on target i) and
// drives a small display: a master item showing whether sampling is on, one item per entry
// highlighting the selected one, and a label. Tick runs every frame.
// Owned by: its GameObject. Thread: main thread.

#include <cstdint>
#include <vector>

#include "Tarv.Core/Rendering/ToggleItem.h"
#include "engine/anim/AnimationClip.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"

namespace Tarv::DataGame {

class ClipSamplerPanel final : public Engine::Behaviour {
  ENGINE_COMPONENT(ClipSamplerPanel, Engine::Behaviour)
  ENGINE_FIELDS(targets_, clips_, masterItem_, items_, label_, on_, selected_, paused_, panelTime_)

 public:
  ClipSamplerPanel() = default;

  void SetTargets(std::vector<Engine::Ref<Engine::GameObject>> targets,
                  std::vector<Engine::Ref<Engine::AnimationClip>> clips);
  void SetDisplay(Engine::Ref<Core::ToggleItem> master,
                  std::vector<Engine::Ref<Core::ToggleItem>> items,
                  Engine::Ref<Engine::Text> label);

  bool On() const { return on_; }
  std::int32_t Selected() const { return selected_; }
  bool Paused() const { return paused_; }
  float PanelTime() const { return panelTime_; }

  void Tick();
  void TurnOn();
  void TurnOff();
  // Only while on.
  void Select(std::int32_t index);
  void SelectFirst() { Select(0); }
  // Also while off.
  void ClearSelection();
  // Answers the new paused state.
  bool TogglePause();
  void Refresh();

 protected:
  void Update() override { Tick(); }

 private:
  std::vector<Engine::Ref<Engine::GameObject>> targets_;
  std::vector<Engine::Ref<Engine::AnimationClip>> clips_;
  Engine::Ref<Core::ToggleItem> masterItem_;
  std::vector<Engine::Ref<Core::ToggleItem>> items_;
  Engine::Ref<Engine::Text> label_;
  bool on_ = true;
  std::int32_t selected_ = -1;
  bool paused_ = false;
  float panelTime_ = 0.0f;
};

}  // namespace Tarv::DataGame
