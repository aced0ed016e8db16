#pragma once
// The built-in board scene of the end-to-end runs, built in code in a TestWorld: the board
// stage (BoardStageSetup: anchors, holders and six spawn points, a party-unit prefab carrying
// a TraceSlotView, a unit-view prefab carrying a TraceUnitView), the UnitViewSpawner, the
// turn-order track (1240 wide, one template marker), the floating text hub with its pool
// (registry slot 2), the PlayerBoardPresenter with its reaction relay (reaction content that
// loads at once: the catalogue with the group "fun", its entry "fun:smile" and a reaction
// prefab with a flipbook), the scene's view source, and a 480 x 270 camera over it all. The
// texts use DejaVu Sans from the system's fonts-dejavu-core (as every text test does). The
// constructor steps one frame, so that every start step has run.
// Owned by: the test; the world must outlive it. Thread: main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Game/Board/PlayerBoardPresenter.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/text/FontAsset.h"
#include "engine/scene/GameObject.h"
#include "tests/support/render/Pipelines.h"

namespace Tarv::Game::BattleView {
class BoardStageSetup;
class FloatingTextHub;
struct FloatingTextSettings;
}  // namespace Tarv::Game::BattleView

namespace Tarv::Game::Board {
class BoardReactionRelay;
class BoardSceneViewSource;
class BoardTimelineTrack;
class ReactionCatalogue;
class ReactionContentScope;
class UnitViewSpawner;
}  // namespace Tarv::Game::Board

namespace Tarv::Game {
class FlipbookDefinition;
}

namespace Orlith::Testing {
class TestWorld;
}

namespace Orlith::Testing::Board {

class BoardTestScene {
 public:
  static constexpr int kCameraWidth = 480;
  static constexpr int kCameraHeight = 270;

  // textSettings: the hub's (none: the defaults).
  explicit BoardTestScene(
      TestWorld& world,
      std::shared_ptr<const Tarv::Game::BattleView::FloatingTextSettings> textSettings = nullptr);
  ~BoardTestScene();
  BoardTestScene(const BoardTestScene&) = delete;
  BoardTestScene& operator=(const BoardTestScene&) = delete;

  Engine::Ref<Tarv::Game::Board::PlayerBoardPresenter> presenter;
  Engine::Ref<Tarv::Game::BattleView::BoardStageSetup> stage;
  Engine::Ref<Tarv::Game::Board::UnitViewSpawner> spawner;
  Engine::Ref<Tarv::Game::Board::BoardTimelineTrack> track;
  Engine::Ref<Tarv::Game::BattleView::FloatingTextHub> hub;
  Engine::Ref<Tarv::Game::Board::BoardReactionRelay> relay;
  Engine::Ref<Engine::Camera> camera;
  std::shared_ptr<Tarv::Game::Board::BoardSceneViewSource> source;

  // Renders the camera and answers its pixels as a PNG file's bytes. Each capture renders the
  // frame in fixed point and in the float reference pipeline (the PNG is the default's) and
  // keeps how far the two pictures lie apart, in capture order.
  std::vector<std::uint8_t> CapturePng();
  std::vector<Orlith::Testing::PixelDifference> shotDifferences;

 private:
  Engine::Ref<Engine::GameObject> Child(const Engine::Ref<Engine::GameObject>& parent,
                                        const std::string& name, float x = 0.0f, float y = 0.0f);
  Engine::Ref<Engine::GameObject> MakeViewPrefab(const std::string& name, bool slotView);
  void AddFigure(const Engine::Ref<Engine::GameObject>& view);

  TestWorld& world_;
  std::shared_ptr<Engine::Texture2D> texture_;
  std::shared_ptr<Engine::Sprite> sprite_;
  std::shared_ptr<Engine::FontAsset> font_;
  std::shared_ptr<Tarv::Game::Board::ReactionCatalogue> catalogue_;
  std::shared_ptr<Tarv::Game::FlipbookDefinition> group_;
  Engine::Ref<Engine::GameObject> reactionPrefab_;
  std::shared_ptr<Engine::RenderTexture> target_;
};

}  // namespace Orlith::Testing::Board
