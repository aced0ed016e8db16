// The local stage played by the rules: the demo account's player (its level and attributes,
// its stats derived as the battle preparation derives them) leads its two team members
// against the stage's opponents (tests/data/board/local-stage.json), the leader scripted,
// seeded and headless, with the battle scene's turn highlighter installed. The trace is the
// rules' transcript followed by the highlights frame by frame (which unit carries the actor's
// and which the target's glow); it is compared with its golden, and ORLITH_BOARD_REWRITE=1
// rewrites it (read the diff).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Tarv.DataGame/Battle/BattleUnit.h"
#include "Tarv.Game/Battle/BattleController.h"
#include "Tarv.Game/Battle/BattleSeams.h"
#include "Tarv.DataGame/Battle/EnemyUnit.h"
#include "Tarv.DataGame/Battle/PartyUnit.h"
#include "Tarv.Game/BattlePrep/BattlePrep.h"
#include "Tarv.Game/BattleView/FloatingText.h"
#include "Tarv.Game/BattleView/FloatingTextEmitter.h"
#include "Tarv.Game/BattleView/FloatingTextHub.h"
#include "Tarv.Game/BattleView/FloatingTextPool.h"
#include "Tarv.Game/Board/TurnHighlighter.h"
#include "Tarv.Managers/PlayerState/LabelLookup.h"
#include "Tarv.Managers/PlayerState/UnitProfile.h"
#include "tests/support/battle/BattleHarness.h"
#include "tests/src/Tarv.Game/BattleView/LocalStageScenario.h"
#include "tests/support/battle/BattleScenario.h"
#include "tests/support/board/BoardTrace.h"
#include "tests/support/board/SeededBoardBattle.h"
#include "tests/support/demo/DemoAccountTexts.h"
#include "tests/engine/render/text/TestFonts.h"
#include "tests/support/world/TestWorld.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Orlith::Testing::Board {
namespace {


namespace BattleView = Tarv::Game::BattleView;

// A floating text prefab of the hub's pool (the big kind has a second label).
Engine::Ref<Engine::GameObject> TextPrefab(TestWorld& world, const std::string& name,
                                           bool label, const Engine::Ref<Engine::FontAsset>& font) {
  Engine::Ref<Engine::GameObject> object = world.CreateObject(name);
  object->SetActive(false);
  object->AddComponent<Engine::RectTransform>()->SetSizeDelta(Engine::Vector2(200.0f, 80.0f));
  Engine::Ref<Engine::Text> text = object->AddComponent<Engine::Text>();
  text->SetFont(font);
  if (label) {
    Engine::Ref<Engine::GameObject> child = world.CreateObject("Label");
    child->GetTransform()->SetParent(object->GetTransform(), false);
    child->AddComponent<Engine::RectTransform>()->SetSizeDelta(Engine::Vector2(100.0f, 20.0f));
    child->AddComponent<Engine::Text>()->SetFont(font);
  }
  object->AddComponent<BattleView::FloatingText>()->SetMainText(text);
  return object;
}

// The texts now shown over a unit, in the order the hierarchy holds them (their rise and fade
// are the texts' own; the trace keeps which texts show where and when).
std::string TextsOver(const Engine::Ref<Engine::GameObject>& unit) {
  std::string texts;
  for (const auto& text : unit->GetComponentsInChildren<BattleView::FloatingText>(false)) {
    Engine::Ref<Engine::Text> main = text->MainText();
    if (!main) continue;
    if (!texts.empty()) texts += ";";
    texts += "\"" + main->GetText() + "\"";
  }
  return texts;
}

struct StageRun {
  bool finished = false;
  std::string result;
  std::int64_t frames = 0;
  // The transcript, then the highlight lines.
  std::string trace;
  std::vector<std::string> errors;
};

// Plays the stage in a world of its own with the board's turn highlighter in the
// controller's seams (the statics are reset before and after, as the test main does).
StageRun PlayStage(const BattleScenario& scenario) {
  StageRun run;
  Engine::StaticReset::ResetAll();
  {
    TestWorld world;
    std::string highlights;
    {
      BattleHarness harness(world, scenario);
      harness.Build();
      auto highlighter = world.CreateWith<Tarv::Game::Board::TurnHighlighter>("Highlighter");
      harness.Controller().Seams().SetHighlighter(highlighter.Get());
      const auto name = [&](Tarv::DataGame::BattleUnit* unit) {
        return unit != nullptr ? harness.Transcript().NameOf(unit->GetId()) : std::string("-");
      };

      // Every unit carries an emitter; the hub with its pool is the popup presenter.
      std::vector<std::pair<std::string, Engine::Ref<Engine::GameObject>>> units;
      for (const auto& unit : Engine::Object::FindObjectsByType<Tarv::DataGame::PartyUnit>(
               Engine::FindObjectsInactive::Include))
        units.emplace_back(name(unit.Get()), unit->GetGameObject());
      for (const auto& unit : Engine::Object::FindObjectsByType<Tarv::DataGame::EnemyUnit>(
               Engine::FindObjectsInactive::Include))
        units.emplace_back(name(unit.Get()), unit->GetGameObject());
      std::sort(units.begin(), units.end(),
                [](const auto& a, const auto& b) { return a.first < b.first; });
      for (const auto& [unitName, object] : units)
        object->AddComponent<BattleView::FloatingTextEmitter>();
      Engine::Ref<Engine::GameObject> hubObject = world.CreateObject("Floating texts");
      hubObject->SetActive(false);
      auto pool = hubObject->AddComponent<BattleView::FloatingTextPool>();
      const std::shared_ptr<Engine::FontAsset> font = DejaVuAsset("DejaVuSans");
      pool->SetPrefabs(TextPrefab(world, "Text A", false, Engine::Ref<Engine::FontAsset>(font)),
                       TextPrefab(world, "Text B", true, Engine::Ref<Engine::FontAsset>(font)));
      auto hub = hubObject->AddComponent<BattleView::FloatingTextHub>();
      hubObject->SetActive(true);
      hub->RegisterAll();
      world.Step();

      std::string shown;
      std::map<std::string, std::string> textsShown;
      std::int64_t frame = 0;
      harness.Start();
      do {
        const std::string now =
            "actor " + name(highlighter->Actor()) + " target " + name(highlighter->Target());
        std::string line;
        if (now != shown) line += " glow " + now;
        shown = now;
        for (const auto& [unitName, object] : units) {
          const std::string texts = TextsOver(object);
          if (texts == textsShown[unitName]) continue;
          line += " tx." + unitName + "=" + (texts.empty() ? std::string("-") : texts);
          textsShown[unitName] = texts;
        }
        if (!line.empty()) highlights += std::to_string(frame) + line + "\n";
        ++frame;
      } while (harness.StepFrame());
      harness.Controller().Seams().SetHighlighter(nullptr);
      run.finished = harness.Result().Finished;
      run.result = harness.Result().Result;
      run.frames = harness.Result().Frames;
      run.trace = harness.Transcript().Text() + highlights;
    }
    for (const Engine::LogEntry& entry : world.Logs()) {
      if (entry.type == Engine::LogType::Error || entry.type == Engine::LogType::Exception)
        run.errors.push_back(entry.text);
    }
  }
  Engine::StaticReset::ResetAll();
  return run;
}

std::string Describe(const StageRun& run) {
  std::string text =
      "result " + run.result + " after " + std::to_string(run.frames) + " frames\n";
  for (const std::string& error : run.errors) text += "error: " + error + "\n";
  return text + run.trace;
}

TEST(LocalStageBattle, TheDemoTeamPlaysTheStageToItsGoldenTrace) {
  const BattleScenario stage = LocalStage(7);
  const StageRun run = PlayStage(stage);
  ASSERT_TRUE(run.finished) << Describe(run);
  EXPECT_EQ(run.result, "WinResult") << Describe(run);
  EXPECT_TRUE(run.errors.empty()) << Describe(run);
  // The player leads with the stats its level and attributes give, and both members act.
  const std::string hp = std::to_string(stage.Party[0].MaxHp);
  EXPECT_NE(run.trace.find(" turn P1 hp " + hp + "/" + hp), std::string::npos) << hp;
  for (const char* member : {"P2", "P3"})
    EXPECT_NE(run.trace.find(" action " + std::string(member) + " "), std::string::npos)
        << member;
  // Every basic attack of the party hurts its target: each unit carries its weapon.
  for (const std::string& attack : AttacksThatChangedNothing(run.trace))
    ADD_FAILURE() << "an attack that changed nothing: " << attack;
  EXPECT_NE(run.trace.find(" action P1 AttackActionKind"), std::string::npos);
  // The leader carries the actor's glow from its first command phase; the target's glow is
  // on the opponent it chose and moves on to the second once the first has fallen.
  EXPECT_NE(run.trace.find(" glow actor P1 target -"), std::string::npos);
  const auto first = run.trace.find(" glow actor P1 target E1");
  const auto second = run.trace.find(" glow actor P1 target E2");
  EXPECT_NE(first, std::string::npos);
  EXPECT_NE(second, std::string::npos);
  EXPECT_LT(first, second);
  // The hub shows the hits' numbers over the opponents and the party's and goes idle.
  for (const char* unit : {"P1", "E1", "E2"})
    EXPECT_NE(run.trace.find(" tx." + std::string(unit) + "=\""), std::string::npos) << unit;

  const std::string path = BoardDataDir() + "/local-stage-7.trace";
  if (RewriteGoldens()) {
    ASSERT_TRUE(WriteTextFile(path, run.trace)) << "cannot write " << path;
    return;
  }
  const std::string expected = ReadTextFile(path);
  ASSERT_FALSE(expected.empty()) << path << " is missing (ORLITH_BOARD_REWRITE=1 writes it)";
  EXPECT_EQ(FirstTraceDifference(expected, run.trace), "")
      << "the local stage differs from its golden (rewrite it with ORLITH_BOARD_REWRITE=1 only "
         "when the change is meant)";
}

TEST(LocalStageBattle, TheSameSeedPlaysTheSameStageAndAnotherSeedAnother) {
  const StageRun first = PlayStage(LocalStage(7));
  const StageRun again = PlayStage(LocalStage(7));
  ASSERT_TRUE(first.finished) << Describe(first);
  EXPECT_EQ(FirstTraceDifference(first.trace, again.trace), "");

  const StageRun other = PlayStage(LocalStage(8));
  ASSERT_TRUE(other.finished) << Describe(other);
  EXPECT_TRUE(other.errors.empty()) << Describe(other);
  EXPECT_NE(other.trace, first.trace);
}

}  // namespace
}  // namespace Orlith::Testing::Board
