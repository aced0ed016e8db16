#pragma once
// The result panel with four numbers that follows a progress update: Show writes them as
// plain decimal text and plays the panel's state (which makes it visible); Continue hides it
// and goes on to the result scene. Exists once, and is the holder of scene slot 6.
// Owned by: its GameObject (single instance). Thread: main thread.

#include <cstdint>

#include "Tarv.Core/Registry/SceneSlotInterfaces.h"
#include "Tarv.Core/Singletons/SingletonBehaviour.h"
#include "Tarv.Game/BattlePrep/LevelUpPresenter.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class StatResultPanel final : public Core::SingletonBehaviour<StatResultPanel>,
                              public Core::IBattlePopupSlot,
                              public Game::BattlePrep::LevelUpPresenter {
  ENGINE_COMPONENT(StatResultPanel, Core::SingletonBehaviour<StatResultPanel>)
  ENGINE_FIELDS(root_, valueText1_, valueText2_, valueText3_, valueText4_)
  ENGINE_INVOKABLE(Continue)

 public:
  StatResultPanel() = default;

  void Show(std::int64_t value1, std::int64_t value2, std::int64_t value3, std::int64_t value4);
  // The level-up presenter's form (level, pool A, pool B, speed).
  void Announce(std::int64_t level, std::int64_t poolA, std::int64_t poolB,
                std::int64_t speed) override {
    Show(level, poolA, poolB, speed);
  }
  void SetSortingOrder(std::int32_t order);
  void Continue();

  const Engine::Ref<Engine::GameObject>& Root() const { return root_; }
  const Engine::Ref<Engine::Text>& ValueText(int i) const {
    return i == 0 ? valueText1_ : i == 1 ? valueText2_ : i == 2 ? valueText3_ : valueText4_;
  }
  const Engine::Ref<Engine::Canvas>& PanelCanvas() const { return canvas_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Ref<Engine::GameObject> root_;
  Engine::Ref<Engine::Text> valueText1_;
  Engine::Ref<Engine::Text> valueText2_;
  Engine::Ref<Engine::Text> valueText3_;
  Engine::Ref<Engine::Text> valueText4_;
  Engine::Ref<Engine::Canvas> canvas_;
  Engine::Ref<Engine::Animator> animator_;
};

}  // namespace Tarv::UI
