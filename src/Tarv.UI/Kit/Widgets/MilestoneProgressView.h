#pragma once
// MilestoneProgressView: how far the player's level is from the next level milestone of the
// player's stage: a fill, the levels still missing (or the reached text), the stage and the
// next milestone as labels and two switchers picking the artwork. Reads the player-state
// manager's profile once, at Start; follows no event.
// Owned by: its GameObject. Thread: main thread only.

#include <cstdint>

#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.UI/Kit/Controls/Switchers.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class MilestoneProgressView final : public Engine::Behaviour {
  ENGINE_COMPONENT(MilestoneProgressView, Engine::Behaviour)
  ENGINE_FIELDS(stageSwitcher_, nextSwitcher_, statusText_, stageText_, nextText_, fillObject_,
                pendingObject_)

 public:
  MilestoneProgressView() = default;

  struct Target {
    std::int64_t level;      // the milestone level of the stage
    std::int32_t milestone;  // its number as the artwork and label know it
  };
  // Stages 1-2, 3-4 and 5-6 aim at 40, 60 and 80; every other stage at 20.
  static Target TargetFor(std::int64_t stage);
  // Level 20 counts only with the first flag of the first flag record set (read only then);
  // 40, 60 and 80 always. NullReferenceError for a missing flag record at level 20.
  static bool IsAtMilestone(const Managers::PlayerProfile& profile);

  void Refresh();

 protected:
  void Start() override { Refresh(); }

 private:
  Engine::Ref<ChildSwitcher> stageSwitcher_;
  Engine::Ref<ChildSwitcher> nextSwitcher_;
  Engine::Ref<Engine::Text> statusText_;
  Engine::Ref<Engine::Text> stageText_;
  Engine::Ref<Engine::Text> nextText_;
  Engine::Ref<Engine::GameObject> fillObject_;
  Engine::Ref<Engine::GameObject> pendingObject_;
};

}  // namespace Tarv::UI
