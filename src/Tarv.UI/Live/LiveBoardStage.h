#pragma once
// The online battle screen's board: it puts the landed board presentation into the screen.
// At wake-up it builds, under its own rect (the battle document's board area), the board
// stage (BoardStageSetup with six spawn points, three per side, each holding a unit of the
// side with a copy of the slot view template), the UnitViewSpawner, and the player's board
// presenter with the scene's view source over them; the unit view template is the
// placeholder views' prefab. The HUD starts the presenter with both teams; the names of the
// teams' units, which the views show, are kept when the source prepares the teams.
// Owned by: its GameObject (the battle document). Thread: main thread.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Core/Singletons/SingletonBehaviour.h"
#include "Tarv.Game/Board/BoardPresenter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Tarv::Game::BattleView {
class BoardStageSetup;
}

namespace Tarv::Game::Board {
class BoardSceneViewSource;
class BattleBoardPresenter;
class UnitViewSpawner;
}  // namespace Tarv::Game::Board

namespace Tarv::UI {

class LiveBoardStage final : public Core::SingletonBehaviour<LiveBoardStage> {
  ENGINE_COMPONENT(LiveBoardStage, Core::SingletonBehaviour<LiveBoardStage>)
  ENGINE_FIELDS(slotViewTemplate_, unitViewTemplate_, spacing_, sideOffset_, spectating_)

 public:
  // Canvas units between two slots of a side, and from the middle to a side's first slot.
  static constexpr float kDefaultSpacing = 170.0f;
  static constexpr float kDefaultSideOffset = 420.0f;

  LiveBoardStage() = default;

  // The templates (set in the document; tests set them in code before the object wakes).
  void SetTemplates(Engine::Ref<Engine::GameObject> slotView,
                    Engine::Ref<Engine::GameObject> unitView) {
    slotViewTemplate_ = std::move(slotView);
    unitViewTemplate_ = std::move(unitView);
  }
  // The board watches both sides (the observer screen): a spectator presenter.
  void SetSpectating(bool value) { spectating_ = value; }

  // The shown name of a unit of the teams last prepared; the unit id when it has none.
  std::string DisplayName(const std::string& unitId) const;

  Engine::Ref<Game::BattleView::BoardStageSetup> Stage() const { return stage_; }
  Engine::Ref<Game::Board::UnitViewSpawner> Spawner() const { return spawner_; }
  Engine::Ref<Game::Board::BattleBoardPresenter> Presenter() const { return presenter_; }
  // The units take no more clicks: every button of the board is made non-interactable
  // (the battle's end does it).
  void StopInput();
  // The spawn point of the (0..5) index: slots 1..3 of the first side, then of the second.
  Engine::Ref<Engine::GameObject> SpawnPoint(std::int32_t index) const;

 protected:
  void OnRegistered() override;

 private:
  Engine::Ref<Engine::GameObject> Child(const Engine::Ref<Engine::GameObject>& parent,
                                        const std::string& name, float x, float y);
  void Build();
  void Remember(const std::vector<Game::Board::BoardTeamRecord>& team);

  Engine::Ref<Engine::GameObject> slotViewTemplate_;
  Engine::Ref<Engine::GameObject> unitViewTemplate_;
  float spacing_ = kDefaultSpacing;
  float sideOffset_ = kDefaultSideOffset;
  bool spectating_ = false;

  bool built_ = false;
  Engine::Ref<Game::BattleView::BoardStageSetup> stage_;
  Engine::Ref<Game::Board::UnitViewSpawner> spawner_;
  Engine::Ref<Game::Board::BattleBoardPresenter> presenter_;
  std::shared_ptr<Game::Board::BoardSceneViewSource> source_;
  std::map<std::string, std::string> names_;
};

}  // namespace Tarv::UI
