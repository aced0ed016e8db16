/*
 * Builds a whole board world in code and takes pictures of it. The constructor does nearly all the
 * work: it makes the shared figure sprite, then the stage, the turn-order track, the texts, the
 * reaction content, the presenter and the camera, and wires each into the next. Objects that need
 * their parts early are filled while inactive and switched on afterwards, and the closing world
 * step runs the start steps on the finished wiring. Shared assets stay in members, because prefabs
 * and loaders hold refs to them. CapturePng later draws the current frame through the camera
 * without stepping the world.
 */
#include "tests/support/board/BoardTestScene.h"

#include <map>
#include <utility>

#include "Tarv.Core/Rendering/SpriteGlowHighlight.h"
#include "Tarv.Core/Rendering/SpriteGlowTargets.h"
#include "Tarv.Core/Rendering/SpriteMeshBuilder.h"
#include "Tarv.DataGame/Battle/PartyUnit.h"
#include "Tarv.Game/BattleView/BoardStageSetup.h"
#include "Tarv.Game/BattleView/FloatingText.h"
#include "Tarv.Game/BattleView/FloatingTextEmitter.h"
#include "Tarv.Game/BattleView/FloatingTextHub.h"
#include "Tarv.Game/BattleView/FloatingTextPool.h"
#include "Tarv.Game/BattleView/FloatingTextSettings.h"
#include "Tarv.Game/Board/BoardReactionRelay.h"
#include "Tarv.Game/Board/BoardSceneViewSource.h"
#include "Tarv.Game/Board/BoardTexts.h"
#include "Tarv.Game/Board/BoardTimelineTrack.h"
#include "Tarv.Game/Board/ReactionContentScope.h"
#include "Tarv.Game/Board/UnitViewSpawner.h"
#include "Tarv.Game/Visuals/SpriteFlipbook.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Math/Color32.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/text/TestFonts.h"
#include "tests/support/board/BoardTraceViews.h"
#include "tests/support/board/SeededBoardBattle.h"
#include "tests/support/world/TestWorld.h"

namespace Orlith::Testing::Board {
namespace {

using Engine::Ref;
using Engine::Vector3;
namespace Game = Tarv::Game;
namespace Texts = Tarv::Game::BoardTexts;

// Group assets are named by content guids.
const std::string kGroupKey = "0b0a0d0e0f0a0c0e00b0a0d0e0f0a0c0";

// A text of the pool: a rect with its text; the second style has a label child too.
Ref<Engine::GameObject> MakeTextPrefab(TestWorld& world, const std::string& name, bool label,
                                       const Ref<Engine::FontAsset>& font) {
  // The template goes inactive before it gets any component and is returned that way, so it never
  // shows as a text of its own.
  Ref<Engine::GameObject> object = world.CreateObject(name);
  object->SetActive(false);
  object->AddComponent<Engine::RectTransform>()->SetSizeDelta(Engine::Vector2(200.0f, 80.0f));
  Ref<Engine::Text> text = object->AddComponent<Engine::Text>();
  text->SetFont(font);
  if (label) {
    Ref<Engine::GameObject> child = world.CreateObject("Label");
    child->GetTransform()->SetParent(object->GetTransform(), false);
    child->AddComponent<Engine::RectTransform>()->SetSizeDelta(Engine::Vector2(100.0f, 20.0f));
    child->AddComponent<Engine::Text>()->SetFont(font);
  }
  // The main text is the root's, also in the style with a label; the trace prints this one and
  // leaves the label's text out.
  object->AddComponent<Game::BattleView::FloatingText>()->SetMainText(text);
  return object;
}

// The reaction content loads at once; an unknown key gives nothing.
Engine::Task<Game::Board::ReactionContentScope::Loaded> LoadReactionAsset(
    std::map<std::string, Ref<Engine::Object>> assets, std::string key) {
  // The map and the key are taken by value, so the coroutine keeps its own copies and does not
  // depend on the caller's. The release step is empty because the scene's members own the assets,
  // not the load.
  auto found = assets.find(key);
  co_return Game::Board::ReactionContentScope::Loaded{
      found == assets.end() ? Ref<Engine::Object>() : found->second, [] {}};
}

}  // namespace

BoardTestScene::BoardTestScene(
    TestWorld& world,
    std::shared_ptr<const Tarv::Game::BattleView::FloatingTextSettings> textSettings)
    : world_(world) {
  // One 8 x 8 picture serves every figure and the reaction too. The pivot (0.5, 0) is the middle
  // of its bottom edge, so a figure stands on its view's origin instead of being centred on it.
  texture_ = Engine::Texture2D::Create(8, 8, "BoardFigure");
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      // The outer ring is dark and the inside light: (0, 3) is edge, (3, 3) is not. That makes 28
      // edge pixels of 64, which gives each figure a visible outline.
      const bool edge = x == 0 || y == 0 || x == 7 || y == 7;
      texture_->SetPixel(
          x, y, edge ? Engine::Color32(40, 40, 60, 255) : Engine::Color32(200, 180, 120, 255));
    }
  }
  texture_->Apply(false);
  sprite_ =
      Engine::Sprite::Create(texture_, Engine::Rect(0, 0, 8, 8), Engine::Vector2(0.5f, 0.0f), 8);

  // ---- the spawner first: the stage hands itself over to it in its start step
  spawner = world.CreateWith<Game::Board::UnitViewSpawner>("Unit view spawner");

  // ---- the board stage
  Ref<Engine::GameObject> stageObject = world.CreateObject("Board stage");
  // The stage stays off until its anchors, holders, spawn points and unit prefab are set, so that
  // it wakes with all of them in place.
  stageObject->SetActive(false);
  stage = stageObject->AddComponent<Game::BattleView::BoardStageSetup>();
  stage->SetAnchors(Child(stageObject, "AnchorA", 0.0f, 0.0f),
                    Child(stageObject, "AnchorB", 0.0f, 0.0f));
  // Each of the four lists gets three holders, all at the stage's own origin, since Child defaults
  // to (0, 0).
  for (auto* list : {&stage->GroupHolders1(), &stage->MainHolders1(), &stage->GroupHolders2(),
                     &stage->MainHolders2()}) {
    for (int i = 0; i < 3; ++i) list->push_back(Child(stageObject, "Holder"));
  }
  // Points 0 to 2 stand on the left and 3 to 5 mirror them on the right, each further out and
  // higher than the one before. For i = 4, i % 3 is 1, so x is 4.5 and y is -1.7; point 1 has the
  // same y at x = -4.5.
  for (int i = 0; i < 6; ++i) {
    const bool second = i >= 3;
    const float x = (2.5f + 2.0f * static_cast<float>(i % 3)) * (second ? 1.0f : -1.0f);
    const float y = -2.5f + 0.8f * static_cast<float>(i % 3);
    stage->SetSpawnPoint(i, Child(stageObject, "Spawn point " + std::to_string(i), x, y));
  }
  stage->SetBoardUnitViewPrefab(MakeViewPrefab("Unit view", false));
  stageObject->SetActive(true);
  // The party units stand in the scene (a party unit's references do not survive a copy),
  // each with its slot view; the stage's lists start empty when it wakes.
  for (int i = 0; i < 3; ++i) {
    // The lookup takes a side and a place counted from 1, while SetSpawnPoint counts all six
    // points from 0; hence i + 1.
    Ref<Engine::GameObject> point = stage->GetSpawnPoint(std::string(Texts::kFirstSideKey), i + 1);
    Ref<Engine::GameObject> unit = Child(point, "Party unit " + std::to_string(i + 1));
    Ref<Tarv::DataGame::PartyUnit> party = unit->AddComponent<Tarv::DataGame::PartyUnit>();
    // MakeViewPrefab returns the view inactive and nothing here switches it on, so it waits hidden
    // under its active party unit.
    MakeViewPrefab("Slot view", true)->GetTransform()->SetParent(unit->GetTransform(), false);
    // This has to come after the stage was switched on, or waking would empty the list again. at()
    // throws if the list has no such slot.
    stage->PartySlots().at(static_cast<std::size_t>(i)) = party;
  }

  // ---- the turn-order track: its template marker
  Ref<Engine::GameObject> trackObject = world.CreateObject("Turn order");
  trackObject->AddComponent<Engine::RectTransform>();
  Ref<Engine::GameObject> marker = world.CreateObject("Marker");
  // The trace reads a marker's x through its RectTransform; a marker without one would give no mk
  // item.
  marker->AddComponent<Engine::RectTransform>();
  marker->GetTransform()->SetParent(trackObject->GetTransform(), false);
  marker->SetActive(false);
  track = trackObject->AddComponent<Game::Board::BoardTimelineTrack>();
  track->SetMarkers({marker});

  // ---- the floating text hub (registry slot 2) and its pool
  Ref<Engine::GameObject> hubObject = world.CreateObject("Floating texts");
  // As with the stage, the pool's prefabs and the hub's settings are set while the object is off,
  // and switching it on comes last.
  hubObject->SetActive(false);
  Ref<Game::BattleView::FloatingTextPool> pool =
      hubObject->AddComponent<Game::BattleView::FloatingTextPool>();
  font_ = DejaVuAsset("DejaVuSans");
  pool->SetPrefabs(MakeTextPrefab(world, "Text A", false, Ref<Engine::FontAsset>(font_)),
                   MakeTextPrefab(world, "Text B", true, Ref<Engine::FontAsset>(font_)));
  hub = hubObject->AddComponent<Game::BattleView::FloatingTextHub>();
  hub->SetSettings(std::move(textSettings));
  hubObject->SetActive(true);

  // ---- the reaction content and the presenter with its relay
  catalogue_ = std::make_shared<Game::Board::ReactionCatalogue>();
  // The catalogue names the group's asset by kGroupKey, and the relay's asset map below files the
  // group under the same key. If the two differed, the load would answer an empty ref.
  catalogue_->groups.push_back({"fun", Engine::AssetReference(kGroupKey)});
  group_ = std::make_shared<Game::FlipbookDefinition>();
  group_->id = "fun";
  group_->entries.push_back({kBoardReactionKey, nullptr, 1, Ref<Engine::Sprite>(sprite_)});
  reactionPrefab_ = world.CreateObject("Reaction");
  {
    // The flipbook sits on the root and drives the transform and renderer of this child. Unlike
    // the other templates the root stays active; only the renderer is switched off.
    Ref<Engine::GameObject> visual = world.CreateObject("Visual");
    visual->GetTransform()->SetParent(reactionPrefab_->GetTransform(), false);
    Ref<Game::SpriteFlipbook> flipbook = reactionPrefab_->AddComponent<Game::SpriteFlipbook>();
    flipbook->SetRequired(reactionPrefab_);
    flipbook->SetVisual(visual->GetTransform());
    // A flipbook shows while its renderer is enabled: the template shows nothing.
    Ref<Engine::SpriteRenderer> renderer = visual->AddComponent<Engine::SpriteRenderer>();
    renderer->SetEnabled(false);
    flipbook->SetRenderer(renderer);
    flipbook->SetMeshBuilder(reactionPrefab_->AddComponent<Tarv::Core::SpriteMeshBuilder>());
  }

  Ref<Engine::GameObject> boardObject = world.CreateObject("Board");
  relay = boardObject->AddComponent<Game::Board::BoardReactionRelay>();
  // These are all the keys the loader can answer. The catalogue and the group go in as refs made
  // from raw pointers, so catalogue_ and group_ are members that keep them alive after the
  // constructor returns.
  std::map<std::string, Ref<Engine::Object>> assets{
      {std::string(Texts::kReactionCatalogueKey), Ref<Engine::Object>(catalogue_.get())},
      {kGroupKey, Ref<Engine::Object>(group_.get())},
      {std::string(Texts::kReactionPrefabKey), reactionPrefab_}};
  // Both lambdas capture the map by copy: the factory may run long after the constructor's local
  // map is gone, and each scope's loader then has a copy of its own.
  relay->SetScopeFactory([assets] {
    return std::make_shared<Game::Board::ReactionContentScope>(
        [assets](std::string key) { return LoadReactionAsset(assets, std::move(key)); });
  });
  presenter = boardObject->AddComponent<Game::Board::PlayerBoardPresenter>();
  source = std::make_shared<Game::Board::BoardSceneViewSource>(spawner, stage);
  // The source joins the spawner and the stage for the presenter. It is set before the first step,
  // so the presenter's start step already finds it.
  presenter->SetViewSource(source);

  // ---- the camera
  Ref<Engine::GameObject> cameraObject = world.CreateObject("Camera");
  // The orthographic size is half the picture's height. With 480 x 270 pixels the view therefore
  // spans y from -4.5 to 4.5 and x from -8 to 8, which takes in the outermost spawn points at x =
  // -6.5 and 6.5.
  cameraObject->GetTransform()->SetPosition(Vector3(0.0f, 0.0f, -10.0f));
  camera = cameraObject->AddComponent<Engine::Camera>();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(4.5f);
  camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(Engine::Color(0.1f, 0.12f, 0.16f, 1.0f));
  // The camera stays disabled; pictures come from the explicit Render call in ReadCamera.
  camera->SetEnabled(false);
  target_ = Engine::RenderTexture::Create(kCameraWidth, kCameraHeight);
  camera->SetTargetTexture(Ref<Engine::RenderTexture>(target_));

  // One frame: the start steps run (the stage becomes the spawner's site in its own).
  world.Step();
}

// Defined here because the header only forward-declares several of the member types.
BoardTestScene::~BoardTestScene() = default;

Ref<Engine::GameObject> BoardTestScene::Child(const Ref<Engine::GameObject>& parent,
                                              const std::string& name, float x, float y) {
  // The position is set after parenting, so x and y count from the parent and not from the world's
  // origin.
  Ref<Engine::GameObject> child = world_.CreateObject(name);
  child->GetTransform()->SetParent(parent->GetTransform(), false);
  child->GetTransform()->SetLocalPosition(Vector3(x, y, 0.0f));
  return child;
}

// Gives a view what the trace looks for: a figure with the mesh builder and glow highlight, and a
// child that must be called "Head", because the trace finds the floating texts under that name.
// Head's y of 1.2 keeps the texts off the feet.
void BoardTestScene::AddFigure(const Ref<Engine::GameObject>& view) {
  Ref<Engine::GameObject> figure = Child(view, "Figure");
  figure->AddComponent<Engine::SpriteRenderer>()->SetSprite(Ref<Engine::Sprite>(sprite_));
  figure->AddComponent<Tarv::Core::SpriteMeshBuilder>();
  figure->AddComponent<Tarv::Core::SpriteGlowTargets>();
  figure->AddComponent<Tarv::Core::SpriteGlowHighlight>();
  Child(view, "Head", 0.0f, 1.2f);
}

// Both kinds of view share the figure and the text emitter and differ only in the trace class.
// That class matters: the trace writes a v item just for these two types. The view is returned
// inactive.
Ref<Engine::GameObject> BoardTestScene::MakeViewPrefab(const std::string& name, bool slotView) {
  Ref<Engine::GameObject> view = world_.CreateObject(name);
  view->SetActive(false);
  AddFigure(view);
  view->AddComponent<Game::BattleView::FloatingTextEmitter>();
  if (slotView)
    view->AddComponent<TraceSlotView>();
  else
    view->AddComponent<TraceUnitView>();
  return view;
}

namespace {

// Draws the camera and copies the result into a new texture. The target passed in must be the
// camera's own target texture and have the camera constants' size, since the copied rectangle is
// built from them.
std::shared_ptr<Engine::Texture2D> ReadCamera(const Engine::Ref<Engine::Camera>& camera,
                                              Engine::RenderTexture* target) {
  camera->Render();
  std::shared_ptr<Engine::Texture2D> readback =
      Engine::Texture2D::Create(BoardTestScene::kCameraWidth, BoardTestScene::kCameraHeight,
                                Engine::TextureFormat::RGBA32, false, "BoardCapture");
  // ReadPixels reads whichever render texture is active, so the target is made active for the copy
  // and the previous one is put back for later drawing.
  const Ref<Engine::RenderTexture> previous = Engine::RenderTexture::Active();
  Engine::RenderTexture::SetActive(Ref<Engine::RenderTexture>(target));
  readback->ReadPixels(Engine::Rect(0.0f, 0.0f, static_cast<float>(BoardTestScene::kCameraWidth),
                                    static_cast<float>(BoardTestScene::kCameraHeight)),
                       0, 0, false);
  readback->Apply(false);
  Engine::RenderTexture::SetActive(previous);
  return readback;
}

}  // namespace

std::vector<std::uint8_t> BoardTestScene::CapturePng() {
  // The frame in each pipeline; the PNG is the default's.
  const bool fixedByDefault = Engine::Raster::FixedPoint();
  // Index 0 holds the float picture and index 1 the fixed-point one. The default was read before
  // the loop, because the loop changes the pipeline.
  std::vector<Engine::Color32> pictures[2];
  std::shared_ptr<Engine::Texture2D> shown;
  for (const bool fixed : {false, true}) {
    const PipelineScope pipeline(fixed);
    std::shared_ptr<Engine::Texture2D> readback = ReadCamera(camera, target_.get());
    pictures[fixed ? 1 : 0] = readback->GetPixels32();
    // Exactly one of the two passes matches the default, so shown is set when the loop ends. The
    // pixels are copied out first, as the move empties readback.
    if (fixed == fixedByDefault) shown = std::move(readback);
  }
  // One entry is added per capture, so entry n belongs to the n-th picture. The world is not
  // stepped between the passes, so both show the same moment.
  shotDifferences.push_back(Difference(pictures[1], pictures[0]));
  return Engine::ImageConversion::EncodeToPNG(*shown);
}

}  // namespace Orlith::Testing::Board
