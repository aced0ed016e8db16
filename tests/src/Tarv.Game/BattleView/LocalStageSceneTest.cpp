// The local stage as a player sees it: the demo account's team against the stage's opponents
// (tests/data/board/local-stage.json, the player's stats derived as the battle preparation
// derives them), played by the rules with the leader scripted, seeded and headless, and shown
// by the battle scene's own presentation: the battle stage (its slot anchors, its view
// registry and its focus as the rules' stage seam), the floating text hub, the turn
// highlighter, and one board unit per fighter, which loads its figure from the battle's built
// content and shows the fighter's level, name and HP bar. The trace is the rules' transcript
// followed by what the scene shows frame by frame (the stage's focus, the glow, the texts
// over each view, the HP bars);
// three camera pictures (the first turn, a hit, the end) are compared byte for byte with
// their goldens. ORLITH_BOARD_REWRITE=1 rewrites them (read the diff, open the pictures).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Core/Content/AssetCache.h"
#include "Tarv.DataGame/Battle/BattleUnit.h"
#include "Tarv.DataGame/Battle/EnemyUnit.h"
#include "Tarv.DataGame/Battle/PartyUnit.h"
#include "Tarv.DataGame/Battle/UnitWidgets.h"
#include "Tarv.DataGame/Board/BoardPlayerView.h"
#include "Tarv.DataGame/Board/BoardUnit.h"
#include "Tarv.Game/Battle/BattleController.h"
#include "Tarv.Game/Battle/BattleSeams.h"
#include "Tarv.Game/BattlePrep/BattlePrep.h"
#include "Tarv.Game/BattleView/BattleSetup.h"
#include "Tarv.Game/BattleView/FloatingText.h"
#include "Tarv.Game/BattleView/FloatingTextEmitter.h"
#include "Tarv.Game/BattleView/FloatingTextHub.h"
#include "Tarv.Game/BattleView/FloatingTextPool.h"
#include "Tarv.Game/BattleView/StageParts.h"
#include "Tarv.Game/Board/TurnHighlighter.h"
#include "Tarv.Managers/PlayerState/LabelLookup.h"
#include "Tarv.Managers/PlayerState/UnitProfile.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.Services/ServicesTexts.h"
#include "engine/content/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/Application.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/text/TestFonts.h"
#include "tests/src/Tarv.Game/BattleView/LocalStageScenario.h"
#include "tests/support/battle/BattleHarness.h"
#include "tests/support/battle/BattleScenario.h"
#include "tests/support/board/BoardTrace.h"
#include "tests/support/board/SeededBoardBattle.h"
#include "tests/support/demo/DemoAccountTexts.h"
#include "tests/support/render/Pipelines.h"
#include "tests/support/world/TestWorld.h"

namespace Orlith::Testing::Board {
namespace {

namespace Demo = TestSupport::DemoTexts;
namespace BattleView = Tarv::Game::BattleView;
using Engine::Ref;
using Tarv::DataGame::BoardUnit;

constexpr int kCameraWidth = 480;
constexpr int kCameraHeight = 270;
// Frames after a hit's first number before its picture: the number has risen into view.
constexpr std::int64_t kHitShotDelay = 12;

// ---- the built content: one figure view and each fighter's figure

// The key under which the scene's figure view is built.
constexpr const char* kFigureViewKey = "Stage/FigureView";

std::string RectJson(int id, float x, float y, float w, float h) {
  char text[256];
  std::snprintf(text, sizeof text,
                R"("transform":{"type":"RectTransform",%s"fields":{"anchoredPosition":[%g,%g],)"
                R"("sizeDelta":[%g,%g]}})",
                id > 0 ? ("\"id\":" + std::to_string(id) + ",").c_str() : "", x, y, w, h);
  return text;
}

std::string ImageJson(const char* colour, int id = 0, bool filled = false) {
  std::string image = R"({"type":"Image",)";
  if (id > 0) image += "\"id\":" + std::to_string(id) + ",";
  image += R"("fields":{"color":)" + std::string(colour);
  if (filled) image += R"(,"type":3,"fillMethod":0,"fillOrigin":0,"fillAmount":1)";
  return R"({"type":"CanvasRenderer"},)" + image + "}}";
}

// The board unit of one fighter, on a world canvas (a canvas unit is a hundredth of a world
// unit): its figure root, its level-and-name label, its HP bar, and the anchors of its
// popups and numbers.
std::string FigureViewDocument() {
  return std::string(R"({"objects":[{"name":"Figure view","components":[)") +
         R"({"type":"UnitVisual"},)"
         R"({"type":"BoardUnit","fields":{"root":{"ref":2},"label":{"ref":4},"fillImage":{"ref":6},)"
         R"("popupAnchor":{"ref":7},"numberAnchor":{"ref":8}}}],)"
         R"("children":[{"name":"Canvas","transform":{"type":"RectTransform","fields":{)"
         R"("localScale":[0.01,0.01,1],"sizeDelta":[320,420]}},)"
         R"("components":[{"type":"Canvas","fields":{"renderMode":2}}],"children":[)"
         R"({"name":"Figure root","id":2,)" + RectJson(0, 0, 0, 0, 0) + "},"
         R"({"name":"Label",)" + RectJson(0, 0, 250, 200, 30) +
         R"(,"components":[{"type":"CanvasRenderer"},{"type":"Text","id":4,"fields":{)"
         R"("color":[1,1,1,1],"fontSize":20,"alignment":514,"textWrappingMode":0}}]},)"
         R"({"name":"Bar back",)" + RectJson(0, 0, 224, 134, 18) + ",\"components\":[" +
         ImageJson("[0.08,0.08,0.1,1]") + "]}," +
         R"({"name":"Bar",)" + RectJson(0, 0, 224, 128, 12) + ",\"components\":[" +
         ImageJson("[0.25,0.85,0.3,1]", 6, true) + "]}," +
         R"({"name":"Popups",)" + RectJson(7, 0, 290, 0, 0) + "}," +
         R"({"name":"Numbers",)" + RectJson(8, 0, 290, 0, 0) + "}" + "]}]}]}";
}

// A fighter's figure: a body and a head of its colours, standing on the figure root.
std::string FigureDocument(const std::string& name, float width, float height,
                           const char* body, const char* head) {
  return R"({"objects":[{"name":")" + name + R"(",)" + RectJson(0, 0, 0, 0, 0) +
         R"(,"components":[{"type":"UnitBehaviour"}],"children":[)"
         R"({"name":"Body",)" + RectJson(0, 0, height / 2, width, height) + ",\"components\":[" +
         ImageJson(body) + "]}," + R"({"name":"Head",)" +
         RectJson(0, 0, height + 24, 48, 48) + ",\"components\":[" + ImageJson(head) + "]}]}]}";
}

// One look of the player's figure (the appearance shows the one of the profile's variant).
std::string BodyJson(const char* name, float width, float height, const char* body,
                     const char* head) {
  return R"({"name":")" + std::string(name) + R"(",)" + RectJson(0, 0, 0, 0, 0) +
         R"(,"children":[{"name":"Body",)" + RectJson(0, 0, height / 2, width, height) +
         ",\"components\":[" + ImageJson(body) + "]}," + R"({"name":"Head",)" +
         RectJson(0, 0, height + 24, 48, 48) + ",\"components\":[" + ImageJson(head) + "]}]}";
}

// The player's own view: a board player view whose figure (a unit animator dressed from the
// player's profile, over a body and a head of its own) stands at its figure home, with the
// same label, HP bar and anchors as a board unit, and the turn countdown's panel (hidden).
constexpr const char* kPlayerViewKey = "Stage/PlayerView";

std::string PlayerViewDocument(float width, float height, const char* body, const char* head) {
  return std::string(R"({"objects":[{"name":"Player view","components":[)") +
         R"({"type":"UnitVisual"},{"type":"SortingGroup"},)"
         R"({"type":"BoardPlayerView","fields":{"label":{"ref":4},"fillImage":{"ref":6},)"
         R"("popupAnchor":{"ref":7},"figure":{"ref":11},"countdownPanel":{"ref":12},)"
         R"("countdownText":{"ref":13},"figureHome":{"ref":2}}}],)"
         R"("children":[{"name":"Canvas","transform":{"type":"RectTransform","fields":{)"
         R"("localScale":[0.01,0.01,1],"sizeDelta":[320,420]}},)"
         R"("components":[{"type":"Canvas","fields":{"renderMode":2}}],"children":[)"
         R"({"name":"Figure home","id":2,)" + RectJson(0, 0, 0, 0, 0) +
         R"(,"children":[{"name":"Figure",)" + RectJson(0, 0, 0, 0, 0) +
         R"(,"components":[{"type":"CharacterAppearance","id":10,"fields":{"bodyRoot":{"ref":14}}},)"
         R"({"type":"UnitAnimator","id":11,"fields":{"appearance":{"ref":10}}}],"children":[)"
         R"({"name":"Body root","id":14,)" + RectJson(0, 0, 0, 0, 0) + R"(,"children":[)" +
         BodyJson("BodyA", width, height, body, head) + "," +
         BodyJson("BodyB", width, height, head, body) + "]}]}]}," +
         R"({"name":"Label",)" + RectJson(0, 0, 250, 200, 30) +
         R"(,"components":[{"type":"CanvasRenderer"},{"type":"Text","id":4,"fields":{)"
         R"("color":[1,1,1,1],"fontSize":20,"alignment":514,"textWrappingMode":0}}]},)"
         R"({"name":"Bar back",)" + RectJson(0, 0, 224, 134, 18) + ",\"components\":[" +
         ImageJson("[0.08,0.08,0.1,1]") + "]}," +
         R"({"name":"Bar",)" + RectJson(0, 0, 224, 128, 12) + ",\"components\":[" +
         ImageJson("[0.25,0.85,0.3,1]", 6, true) + "]}," +
         R"({"name":"Popups",)" + RectJson(7, 0, 290, 0, 0) + "}," +
         R"({"name":"Numbers",)" + RectJson(8, 0, 290, 0, 0) + "}," +
         R"({"name":"Countdown","id":12,"active":false,)" + RectJson(0, 0, 330, 60, 30) +
         R"(,"children":[{"name":"Seconds",)" + RectJson(0, 0, 0, 60, 30) +
         R"(,"components":[{"type":"CanvasRenderer"},{"type":"Text","id":13,"fields":{)"
         R"("fontSize":20,"alignment":514}}]}]})" + "]}]}]}";
}

struct Figure {
  const char* name;  // the transcript's name of its fighter
  const char* key;   // its content id
  float width;
  float height;
  const char* body;
  const char* head;
};

const Figure kFigures[] = {
    {"P1", "demo-player", 70, 150, "[0.2,0.45,0.9,1]", "[0.95,0.8,0.65,1]"},
    {"P2", "demo-member-a", 70, 140, "[0.3,0.7,0.35,1]", "[0.9,0.75,0.6,1]"},
    {"P3", "demo-member-b", 70, 135, "[0.6,0.35,0.8,1]", "[0.85,0.7,0.55,1]"},
    {"E1", "wolf", 150, 80, "[0.55,0.55,0.6,1]", "[0.45,0.45,0.5,1]"},
    {"E2", "boar", 160, 95, "[0.5,0.32,0.2,1]", "[0.4,0.25,0.15,1]"},
};

// Where each side's slots stand under its stage anchor (slot 1 nearest the middle).
Engine::Vector3 SlotPosition(std::int32_t side, std::int32_t slot) {
  const float x = 1.9f + 1.6f * static_cast<float>(slot - 1);
  const float y = slot == 1 ? -2.3f : slot == 2 ? -1.7f : -2.6f;
  return Engine::Vector3(side == 0 ? -x : x, y, 0.0f);
}

// A floating text prefab of the hub's pool (the big kind has a second label).
Ref<Engine::GameObject> TextPrefab(TestWorld& world, const std::string& name, bool label,
                                   const Ref<Engine::FontAsset>& font) {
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
  object->AddComponent<BattleView::FloatingText>()->SetMainText(text);
  return object;
}

// The texts now shown over a view, in the order the hierarchy holds them.
std::string TextsOver(const Ref<Engine::GameObject>& view) {
  std::string texts;
  for (const auto& text : view->GetComponentsInChildren<BattleView::FloatingText>(false)) {
    Ref<Engine::Text> main = text->MainText();
    if (!main) continue;
    if (!texts.empty()) texts += ";";
    texts += "\"" + main->GetText() + "\"";
  }
  return texts;
}

std::string Fill(float value) {
  char text[16];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

// The rules' HP bar of a fighter is its view's.
class ViewBar final : public Tarv::DataGame::UnitBar {
 public:
  explicit ViewBar(std::function<void(float)> fill) : fill_(std::move(fill)) {}
  void SetFill(float amount) override { fill_(amount); }

 private:
  std::function<void(float)> fill_;
};

// The built-in resources of the run hold the built-in font (the documents' texts name none),
// copied from the system's fonts-dejavu-core as every text test reads it.
void UseBuiltinFont() {
  const std::filesystem::path root =
      std::filesystem::path(Engine::Application::TemporaryCachePath()) / "resources";
  std::filesystem::create_directories(root / "Fonts");
  for (const char* file : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
    std::filesystem::copy_file(kDejaVuFolder / file, root / "Fonts" / file,
                               std::filesystem::copy_options::overwrite_existing);
  }
  Engine::Resources::SetRoot(root);
}

template <class T>
void Await(TestWorld& world, Engine::Task<T>& task, const std::string& what) {
  if (!world.RunUntil([&] { return task.IsCompleted(); }, 5.0))
    throw std::runtime_error(what + " did not finish");
  task.Result();
}

struct SceneRun {
  bool finished = false;
  std::string result;
  std::int64_t frames = 0;
  std::string trace;
  std::vector<std::string> errors;
  std::vector<std::uint8_t> firstTurnShot;
  std::vector<std::uint8_t> hitShot;
  std::vector<std::uint8_t> endShot;
  // Each shot in fixed point beside the same frame in the float reference, in shot order.
  std::vector<Orlith::Testing::PixelDifference> shotDifferences;
};

std::shared_ptr<Engine::Texture2D> ReadCamera(
    const Ref<Engine::Camera>& camera, const std::shared_ptr<Engine::RenderTexture>& target) {
  camera->Render();
  std::shared_ptr<Engine::Texture2D> readback = Engine::Texture2D::Create(
      kCameraWidth, kCameraHeight, Engine::TextureFormat::RGBA32, false, "StageCapture");
  const Ref<Engine::RenderTexture> previous = Engine::RenderTexture::Active();
  Engine::RenderTexture::SetActive(Ref<Engine::RenderTexture>(target));
  readback->ReadPixels(Engine::Rect(0.0f, 0.0f, static_cast<float>(kCameraWidth),
                                    static_cast<float>(kCameraHeight)),
                       0, 0, false);
  readback->Apply(false);
  Engine::RenderTexture::SetActive(previous);
  return readback;
}

// The camera's picture as a PNG file's bytes (the default pipeline's); the frame drawn in fixed
// point is measured against the same frame in the float reference into differences.
std::vector<std::uint8_t> Capture(const Ref<Engine::Camera>& camera,
                                  const std::shared_ptr<Engine::RenderTexture>& target,
                                  std::vector<Orlith::Testing::PixelDifference>& differences) {
  const bool fixedByDefault = Engine::Raster::FixedPoint();
  std::vector<Engine::Color32> pictures[2];
  std::shared_ptr<Engine::Texture2D> shown;
  for (const bool fixed : {false, true}) {
    const Orlith::Testing::PipelineScope pipeline(fixed);
    std::shared_ptr<Engine::Texture2D> readback = ReadCamera(camera, target);
    pictures[fixed ? 1 : 0] = readback->GetPixels32();
    if (fixed == fixedByDefault) shown = std::move(readback);
  }
  differences.push_back(Orlith::Testing::Difference(pictures[1], pictures[0]));
  return Engine::ImageConversion::EncodeToPNG(*shown);
}

// Plays the stage in a world of its own (the statics are reset before and after, as the test
// main does).
SceneRun PlayScene(const BattleScenario& scenario, bool capture) {
  SceneRun run;
  Engine::StaticReset::ResetAll();
  {
    TestWorld world;
    UseBuiltinFont();
    {
      BattleHarness harness(world, scenario);
      // The battle's content holds the figure view and every fighter's figure.
      harness.AddContentFile("figure-view.prefab.json", FigureViewDocument(), kFigureViewKey);
      const Figure& player = kFigures[0];
      harness.AddContentFile("player-view.prefab.json",
                             PlayerViewDocument(player.width, player.height, player.body,
                                                player.head),
                             kPlayerViewKey);
      for (const Figure& figure : kFigures) {
        if (&figure == &player) continue;
        harness.AddContentFile(
            std::string(figure.key) + ".prefab.json",
            FigureDocument(figure.key, figure.width, figure.height, figure.body, figure.head),
            Tarv::Services::ContentGetters::PrefabKey(Tarv::Services::ServicesTexts::kUnitPrefix,
                                                      std::string(figure.key)));
      }
      harness.Build();
      Tarv::Game::BattleController& controller = harness.Controller();
      const auto name = [&](const Tarv::DataGame::BattleUnit* unit) {
        return unit != nullptr ? harness.Transcript().NameOf(unit->GetId()) : std::string("-");
      };
      std::map<std::string, Ref<Tarv::DataGame::PartyUnit>> party;
      std::map<std::string, Ref<Tarv::DataGame::EnemyUnit>> opponents;
      for (const auto& unit : Engine::Object::FindObjectsByType<Tarv::DataGame::PartyUnit>(
               Engine::FindObjectsInactive::Include))
        party[name(unit.Get())] = unit;
      for (const auto& unit : Engine::Object::FindObjectsByType<Tarv::DataGame::EnemyUnit>(
               Engine::FindObjectsInactive::Include))
        opponents[name(unit.Get())] = unit;

      // ---- the battle stage: two stage anchors, the holders, a slot anchor per slot and the
      // view prefab (a view's texts come from its emitter)
      Ref<Engine::GameObject> stageObject = world.CreateObject("Battle stage");
      stageObject->SetActive(false);
      Ref<BattleView::BattleSetup> stage = stageObject->AddComponent<BattleView::BattleSetup>();
      Ref<Engine::GameObject> anchors[2];
      for (int side = 0; side < 2; ++side) {
        anchors[side] = world.CreateObject(side == 0 ? "Stage anchor A" : "Stage anchor B");
        anchors[side]->GetTransform()->SetParent(stageObject->GetTransform(), false);
      }
      stage->SetAnchors(anchors[0], anchors[1]);
      const std::pair<const char*, BattleView::BattleSetup::ObjectList*> holders[] = {
          {"group1.", &stage->GroupHolders1()},
          {"main1.", &stage->MainHolders1()},
          {"group2.", &stage->GroupHolders2()},
          {"main2.", &stage->MainHolders2()}};
      for (const auto& [prefix, list] : holders) {
        for (int i = 0; i < 3; ++i) {
          Ref<Engine::GameObject> holder =
              world.CreateObject(std::string(prefix) + std::to_string(i + 1));
          holder->GetTransform()->SetParent(stageObject->GetTransform(), false);
          list->push_back(holder);
        }
      }
      for (std::int32_t side = 0; side < 2; ++side) {
        for (std::int32_t slot = 1; slot <= 3; ++slot) {
          Ref<BattleView::SlotAnchor> anchor = world.CreateWith<BattleView::SlotAnchor>(
              "Slot " + std::to_string(side) + "." + std::to_string(slot));
          anchor->Set(side, slot);
          anchor->GetTransform()->SetParent(anchors[side]->GetTransform(), false);
          anchor->GetTransform()->SetLocalPosition(SlotPosition(side, slot));
          stage->SlotAnchors().push_back(anchor);
        }
      }
      Ref<Engine::GameObject> viewPrefab = world.CreateObject("Unit view");
      viewPrefab->SetActive(false);
      Ref<Engine::GameObject> visualRoot = world.CreateObject("Visual root");
      visualRoot->GetTransform()->SetParent(viewPrefab->GetTransform(), false);
      Ref<BattleView::SpawnedUnitView> view =
          viewPrefab->AddComponent<BattleView::SpawnedUnitView>();
      view->SetVisualRoot(visualRoot->GetTransform());
      viewPrefab->AddComponent<BattleView::FloatingTextEmitter>();
      stage->SetUnitViewPrefab(view);
      stageObject->SetActive(true);
      world.Step();
      // The fighters take their slots once the stage has started (its start shows only the
      // first party slot: the battle's preparation shows the rest, as it does here).
      for (const auto& [unitName, unit] : party) stage->PartySlots().push_back(unit);
      for (const auto& [unitName, unit] : opponents) stage->AltOpponentSlots().push_back(unit);
      controller.Seams().SetStage(stage.Get());

      // ---- the floating text hub (the popup presenter) with its pool, and the highlighter
      Ref<Engine::GameObject> hubObject = world.CreateObject("Floating texts");
      hubObject->SetActive(false);
      auto pool = hubObject->AddComponent<BattleView::FloatingTextPool>();
      const std::shared_ptr<Engine::FontAsset> font = DejaVuAsset("DejaVuSans");
      pool->SetPrefabs(TextPrefab(world, "Text A", false, Ref<Engine::FontAsset>(font)),
                       TextPrefab(world, "Text B", true, Ref<Engine::FontAsset>(font)));
      auto hub = hubObject->AddComponent<BattleView::FloatingTextHub>();
      hubObject->SetActive(true);
      auto highlighter = world.CreateWith<Tarv::Game::Board::TurnHighlighter>("Highlighter");
      controller.Seams().SetHighlighter(highlighter.Get());

      // ---- the views: one per fighter under its slot's anchor, from the built content
      std::vector<std::shared_ptr<const BattleView::UnitViewRecord>> records;
      const auto record = [&](const std::string& unitName, const Ref<Engine::GameObject>& object) {
        auto entry = std::make_shared<BattleView::UnitViewRecord>();
        entry->id = unitName;
        entry->prefabKey = unitName == kFigures[0].name ? kPlayerViewKey : kFigureViewKey;
        entry->definitionKey = unitName;
        entry->unitObject = object;
        records.push_back(entry);
      };
      for (const auto& [unitName, unit] : party) record(unitName, unit->GetGameObject());
      for (const auto& [unitName, unit] : opponents) record(unitName, unit->GetGameObject());
      Engine::Task<void> spawn = stage->SpawnUnitViewsAsync(
          records,
          [](const std::string& key) {
            return Tarv::Core::AssetCache::LoadAsync<Engine::GameObject>(key);
          },
          {});
      Await(world, spawn, "the views' spawn");

      // Each view's board unit loads its fighter's figure; the fighter's popups, numbers and
      // HP bar are the view's.
      std::map<std::string, std::function<float()>> fills;
      std::map<std::string, Ref<Engine::GameObject>> views;
      for (const Figure& figure : kFigures) {
        const auto found = stage->GetViewsById().find(figure.name);
        if (found == stage->GetViewsById().end())
          throw std::runtime_error(std::string("no view of ") + figure.name);
        const Ref<BattleView::UnitVisual> visual = found->second->Visual();
        const bool own = figure.name[0] == 'P';
        const std::size_t index = static_cast<std::size_t>(figure.name[1] - '1');
        Tarv::DataGame::UnitWidgets widgets = Tarv::DataGame::UnitWidgets::Headless();
        if (&figure == &kFigures[0]) {
          // The player's view is dressed from the player's own profile, name colour included.
          Ref<Tarv::DataGame::BoardPlayerView> playerView =
              visual->GetComponent<Tarv::DataGame::BoardPlayerView>();
          if (!playerView) throw std::runtime_error("no board player view in P1");
          auto profile =
              std::make_shared<Tarv::Managers::UnitProfile>(*party[figure.name]->Profile());
          profile->ColourName = std::string(Demo::kNameColour);
          profile->Variant = std::string(Demo::kEntries[0].variant);
          Engine::Task<void> dress = playerView->ApplyProfileAsync(profile);
          Await(world, dress, "the player's figure");
          widgets.HpBar = std::make_shared<ViewBar>(
              [playerView](float amount) {
                if (playerView) playerView->SetFill(amount);
              });
          fills[figure.name] = [playerView] {
            return playerView ? playerView->GetTransform()
                                    ->Find("Canvas/Bar")
                                    ->GetGameObject()
                                    ->GetComponent<Engine::Image>()
                                    ->FillAmount()
                              : 0.0f;
          };
        } else {
          Ref<BoardUnit> unit = visual->GetComponent<BoardUnit>();
          if (!unit) throw std::runtime_error(std::string("no board unit in ") + figure.name);
          Tarv::DataGame::BoardSpawnRequest request;
          request.Name = own ? scenario.Party[index].Name : scenario.Opponents[index].Name;
          request.Level = own ? scenario.Party[index].Level : scenario.Opponents[index].Level;
          request.UnitId = figure.name;
          request.Kind = std::string(Tarv::Config::BattleKeys::StandardKind);
          request.ContentKey = figure.key;
          Engine::Task<void> load = unit->SpawnAsync(request, false);
          Await(world, load, std::string(figure.name) + "'s figure");
          widgets.HpBar = std::make_shared<ViewBar>([unit](float amount) {
            if (unit) unit->SetFill(amount);
          });
          fills[figure.name] = [unit] { return unit ? unit->FillValue() : 0.0f; };
        }
        const Ref<Engine::Transform> root = visual->GetTransform();
        const Ref<Engine::Transform> popups = root->Find("Canvas/Popups");
        const Ref<Engine::Transform> numbers = root->Find("Canvas/Numbers");
        if (own) {
          party[figure.name]->SetWidgets(widgets);
          party[figure.name]->SetPopupAnchor(popups);
          party[figure.name]->SetNumberAnchor(numbers);
        } else {
          opponents[figure.name]->SetWidgets(widgets);
          opponents[figure.name]->SetPopupAnchor(popups);
          opponents[figure.name]->SetNumberAnchor(numbers);
        }
        views[figure.name] = found->second->GetGameObject();
      }
      hub->RegisterAll();

      // ---- the camera over the stage
      Ref<Engine::GameObject> cameraObject = world.CreateObject("Camera");
      cameraObject->GetTransform()->SetPosition(Engine::Vector3(0.0f, 0.0f, -10.0f));
      Ref<Engine::Camera> camera = cameraObject->AddComponent<Engine::Camera>();
      camera->SetOrthographic(true);
      camera->SetOrthographicSize(3.2f);
      camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
      camera->SetBackgroundColor(Engine::Color(0.16f, 0.2f, 0.26f, 1.0f));
      camera->SetEnabled(false);
      std::shared_ptr<Engine::RenderTexture> target =
          Engine::RenderTexture::Create(kCameraWidth, kCameraHeight);
      camera->SetTargetTexture(Ref<Engine::RenderTexture>(target));
      world.Step();

      std::string lines;
      std::map<std::string, std::string> last;
      std::int64_t frame = 0;
      std::int64_t hitShotAt = -1;
      harness.Start();
      do {
        std::map<std::string, std::string> now;
        now["glow"] = "actor " + name(highlighter->Actor()) + " target " +
                      name(highlighter->Target());
        // The stage's focus: the actor's and the target's slot indexes and the holder the
        // actor is focused at, as the rules' stage seam last set them.
        now["focus"] = stage->FocusHolder()
                           ? std::to_string(stage->ActorSlot()) + ">" +
                                 std::to_string(stage->TargetSlot()) + "@" +
                                 stage->FocusHolder()->Name()
                           : std::string("-");
        for (const auto& [unitName, fill] : fills) {
          now["hp." + unitName] = Fill(fill());
          const std::string texts = TextsOver(views[unitName]);
          now["tx." + unitName] = texts.empty() ? std::string("-") : texts;
        }
        std::string line;
        for (const auto& [key, value] : now) {
          if (last[key] == value) continue;
          line += " " + key + "=" + value;
          last[key] = value;
        }
        if (!line.empty()) lines += std::to_string(frame) + line + "\n";
        if (capture) {
          if (run.firstTurnShot.empty() && highlighter->Actor() != nullptr &&
              name(highlighter->Actor()) == "P1")
            run.firstTurnShot = Capture(camera, target, run.shotDifferences);
          if (hitShotAt < 0 && (now["tx.E1"] != "-" || now["tx.E2"] != "-"))
            hitShotAt = frame + kHitShotDelay;
          if (frame == hitShotAt) run.hitShot = Capture(camera, target, run.shotDifferences);
        }
        ++frame;
      } while (harness.StepFrame());
      if (capture) run.endShot = Capture(camera, target, run.shotDifferences);
      controller.Seams().SetHighlighter(nullptr);
      controller.Seams().SetStage(nullptr);
      run.finished = harness.Result().Finished;
      run.result = harness.Result().Result;
      run.frames = harness.Result().Frames;
      run.trace = harness.Transcript().Text() + lines;
    }
    for (const Engine::LogEntry& entry : world.Logs()) {
      if (entry.type == Engine::LogType::Error || entry.type == Engine::LogType::Exception)
        run.errors.push_back(entry.text);
    }
  }
  Engine::StaticReset::ResetAll();
  return run;
}

std::string Describe(const SceneRun& run) {
  std::string text =
      "result " + run.result + " after " + std::to_string(run.frames) + " frames\n";
  for (const std::string& error : run.errors) text += "error: " + error + "\n";
  return text + run.trace;
}

void CompareOrRewrite(const std::string& name, const std::string& actual) {
  const std::string path = BoardDataDir() + "/" + name;
  if (RewriteGoldens()) {
    ASSERT_TRUE(WriteTextFile(path, actual)) << "cannot write " << path;
    return;
  }
  const std::string expected = ReadTextFile(path);
  ASSERT_FALSE(expected.empty()) << path << " is missing (ORLITH_BOARD_REWRITE=1 writes it)";
  if (expected == actual) return;
  ADD_FAILURE() << name << " differs from its golden (rewrite it with ORLITH_BOARD_REWRITE=1 "
                << "only when the change is meant)";
  if (name.ends_with(".trace")) ADD_FAILURE() << FirstTraceDifference(expected, actual);
}

TEST(LocalStageScene, TheDemoTeamPlaysTheStageOnTheBattleStageToItsGoldenTraceAndShots) {
  const BattleScenario stage = LocalStage(7);
  const SceneRun run = PlayScene(stage, true);
  ASSERT_TRUE(run.finished) << Describe(run);
  EXPECT_EQ(run.result, "WinResult") << Describe(run);
  EXPECT_TRUE(run.errors.empty()) << Describe(run);
  // Every fighter has its view; the opponents' HP bars empty as they fall, the numbers of the
  // hits show over the views, and the leader carries the actor's glow.
  for (const char* unit : {"E1", "E2"}) {
    EXPECT_NE(run.trace.find(" hp." + std::string(unit) + "=0.00"), std::string::npos) << unit;
    EXPECT_NE(run.trace.find(" tx." + std::string(unit) + "=\""), std::string::npos) << unit;
  }
  EXPECT_NE(run.trace.find(" tx.P"), std::string::npos);
  // No hit shows a "0": every unit of the party strikes with its weapon.
  for (const std::string& attack : AttacksThatChangedNothing(run.trace))
    ADD_FAILURE() << "an attack that changed nothing: " << attack;
  for (const char* unit : {"E1", "E2"})
    EXPECT_EQ(run.trace.find(" tx." + std::string(unit) + "=\"0\""), std::string::npos) << unit;
  EXPECT_NE(run.trace.find(" glow=actor P1 target -"), std::string::npos);
  // The stage is the rules' stage: the leader's first attack focuses it on the first slots.
  EXPECT_NE(run.trace.find(" focus=0>0@main1.1"), std::string::npos);

  CompareOrRewrite("local-stage-scene-7.trace", run.trace);
  ASSERT_FALSE(run.firstTurnShot.empty());
  ASSERT_FALSE(run.hitShot.empty());
  ASSERT_FALSE(run.endShot.empty());
  // Each shot drawn in fixed point lies within 2 levels of the float reference at every channel
  // and within half a level on average.
  ASSERT_EQ(run.shotDifferences.size(), 3u);
  const char* shots[] = {"local-stage-7-first-turn.png", "local-stage-7-hit.png",
                         "local-stage-7-end.png"};
  for (std::size_t i = 0; i < 3; ++i) {
    const Orlith::Testing::PixelDifference& d = run.shotDifferences[i];
    std::printf("%s against the float reference: largest %d, mean %.4f, %lld pixels differ\n",
                shots[i], d.largest, d.mean, static_cast<long long>(d.differing));
    EXPECT_TRUE(d.sameSize) << shots[i];
    EXPECT_LE(d.largest, 2) << shots[i];
    EXPECT_LE(d.mean, 0.5) << shots[i];
  }
  CompareOrRewrite("local-stage-7-first-turn.png",
                   std::string(run.firstTurnShot.begin(), run.firstTurnShot.end()));
  CompareOrRewrite("local-stage-7-hit.png", std::string(run.hitShot.begin(), run.hitShot.end()));
  CompareOrRewrite("local-stage-7-end.png", std::string(run.endShot.begin(), run.endShot.end()));
}

TEST(LocalStageScene, TheSameSeedShowsTheSameStageAndAnotherSeedAnother) {
  const SceneRun first = PlayScene(LocalStage(7), false);
  const SceneRun again = PlayScene(LocalStage(7), false);
  ASSERT_TRUE(first.finished) << Describe(first);
  EXPECT_EQ(FirstTraceDifference(first.trace, again.trace), "");

  const SceneRun other = PlayScene(LocalStage(8), false);
  ASSERT_TRUE(other.finished) << Describe(other);
  EXPECT_TRUE(other.errors.empty()) << Describe(other);
  EXPECT_NE(other.trace, first.trace);
}

}  // namespace
}  // namespace Orlith::Testing::Board
