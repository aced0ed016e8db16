#pragma once
// The battle stage's turn highlights and the formation slots' clearing. TurnHighlighter is
// the scene's implementation of the rules' highlighter seam: the acting unit carries the
// selection glow and the chosen target the target glow (through UnitHighlight, the glow of
// the presentation kit); showing either moves it off the unit that had it. ClearSlotViews
// empties a slot before a view is spawned into it.
// Owned by: TurnHighlighter is a component of the battle scene; the scene installs it in the
// controller's seams and keeps it alive for the battle. Thread: main thread.

#include <cstdint>

#include "Tarv.Game/Battle/BattleSeams.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace Tarv::Game::Board {

// Deactivates the objects of the board views under slot (inactive ones included) whose
// KeepInSlot is false; answers how many views it looked at (0 for no slot).
std::int32_t ClearSlotViews(const Engine::Ref<Engine::GameObject>& slot);

class TurnHighlighter final : public Engine::Behaviour, public Game::TurnHighlighter {
  ENGINE_COMPONENT(TurnHighlighter, Engine::Behaviour)

 public:
  TurnHighlighter() = default;

  // Nothing for none; the previous actor (target) loses its highlight first.
  void ShowActor(DataGame::BattleUnit* unit) override;
  void ShowTarget(DataGame::BattleUnit* unit) override;
  // Both highlights off.
  void Clear();
  DataGame::BattleUnit* Actor() const { return actor_; }
  DataGame::BattleUnit* Target() const { return target_; }

 protected:
  void OnDestroy() override { Clear(); }

 private:
  static bool Alive(DataGame::BattleUnit* unit, const Engine::Ref<Engine::Object>& life);

  DataGame::BattleUnit* actor_ = nullptr;
  DataGame::BattleUnit* target_ = nullptr;
  Engine::Ref<Engine::Object> actorLife_;
  Engine::Ref<Engine::Object> targetLife_;
};

}  // namespace Tarv::Game::Board
