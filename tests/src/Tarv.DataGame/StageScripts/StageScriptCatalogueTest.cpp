// Every stage script of the catalogue, run from its declaration by the recording runner in a
// prefab with all its fields set, against the journal an independent reading of the stage
// catalogue expects (tests/data/stage_scripts/catalogue.journal): what Init declares, then
// every advance up to the stage's end.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.DataGame/StageScripts/StageScriptDeclaration.h"
#include "Tarv.DataGame/StageScripts/StageScriptTexts.h"
#include "Tarv.Managers/SessionValues.h"
#include "tests/src/Tarv.DataGame/StageScripts/StageScriptFixture.h"
#include "tests/support/battle/RecordingStageRunner.h"

namespace Orlith::Testing {
namespace {

using Tarv::DataGame::AllStageScriptDeclarations;
using Tarv::DataGame::ChoiceOptionList;
using Tarv::DataGame::StageScriptDeclaration;
using Tarv::Managers::SessionValues;
namespace Texts = Tarv::DataGame::StageScriptTexts;

// Relies on the build defining ORLITH_SOURCE_DIR as a string, since the path is put together from
// it.
std::string DataPath() {
  // Not made from __FILE__, which may be relative to the build folder (ccache's base_dir).
  return std::string(ORLITH_SOURCE_DIR) + "/tests/data/stage_scripts/catalogue.journal";
}

// "script <name> plan <plan>" -> the block's lines up to the next script.
std::map<std::string, std::vector<std::string>> ExpectedJournals() {
  std::map<std::string, std::vector<std::string>> blocks;
  // An unreadable file is only a non-fatal failure here. The map then comes back empty, and each
  // script run also fails for want of an expected journal.
  std::ifstream in(DataPath());
  EXPECT_TRUE(in.good()) << "cannot read " << DataPath();
  std::string line;
  std::vector<std::string>* current = nullptr;
  while (std::getline(in, line)) {
    // The header line is the key and also the first line of its own block, matching the first note
    // RunScript writes. Lines before the first header belong to no block and are dropped.
    if (line.rfind("script ", 0) == 0) current = &blocks[line];
    if (current != nullptr) current->push_back(line);
  }
  return blocks;
}

// Lists the options in their order, parted by blanks, or gives "-" for none. With closing set,
// each entry also tells whether its text is the common closing line: a default visual of layout 2
// with that text reads "D/2/common".
std::string Entries(const StagePrefab& prefab, const ChoiceOptionList& list, bool closing) {
  if (list.empty()) return "-";
  std::string line;
  for (const auto& entry : list) {
    line += (line.empty() ? "" : " ") + prefab.Describe(entry);
    if (closing) line += entry.Text == Texts::kCommonClosingLine ? "/common" : "/own";
  }
  return line;
}

// One script in one plan through the recording runner: its whole journal.
std::vector<std::string> RunScript(TestWorld& world, FakeBattleController& controller,
                                   const StageScriptDeclaration& declaration,
                                   const std::string& plan) {
  // Session values are static and outlive a script, so they are set anew before each prefab is
  // built. Only the plan "set" turns the fixed-kind launch on; "clear" and "-" both leave it off.
  // The guard pair starts as 0 and 1, so a script that leaves it alone is journalled as "init
  // guard 0 released 1".
  SessionValues::SetFixedKindLaunch(plan == "set");
  SessionValues::SetGuardedBattle(false);
  SessionValues::SetGuardReleased(true);
  // The controller is shared by the runs of a test, so the hooks of the previous script have to go
  // first.
  controller.calls.clear();
  StagePrefab prefab = MakeStagePrefab(world, declaration.Name);
  if (!prefab.script) return {};
  // The lambda refers to the local prefab, which therefore has to outlive the runner. Going
  // through Describe puts labels such as "V2/1" in the journal instead of object identities.
  RecordingStageRunner runner(prefab.script,
                              [&prefab](const auto& entry) { return prefab.Describe(entry); });
  runner.Note("script " + std::string(declaration.Name) + " plan " + plan);
  runner.Note("fields V" + std::to_string(declaration.VisualCount) + " M" +
              std::to_string(declaration.MarkerCount));
  // The two notes above must come first, because journals are compared line by line in order. The
  // init lines below read the state Begin leaves behind.
  runner.Begin();
  std::string calls;
  // Hooks are joined in call order, so hook A followed by hook B reads "hookA,hookB".
  for (const auto& call : controller.calls) calls += (calls.empty() ? "" : ",") + call;
  auto& script = *prefab.script;
  runner.Note("init calls " + (calls.empty() ? std::string("-") : calls));
  runner.Note(std::string("init guard ") + (SessionValues::GuardedBattle() ? "1" : "0") +
              " released " + (SessionValues::GuardReleased() ? "1" : "0"));
  runner.Note("init StepCount " + std::to_string(script.StepCount));
  runner.Note("init TitleKey " + script.TitleKey().value_or("-"));
  runner.Note("init markers " + prefab.MarkerStates());
  runner.Note("init A " + Entries(prefab, *script.OptionsA, false));
  runner.Note("init D " + Entries(prefab, *script.OptionsD, false));
  runner.Note("init B " + Entries(prefab, *script.OptionsB, true));
  runner.Note("init handlers " + std::to_string(script.Handlers.size()));
  // This list has no line in the journal, so an entry in it would otherwise go unnoticed.
  EXPECT_TRUE(script.OptionsC->empty()) << declaration.Name;
  // A bound on a runaway walk; the last advance ends the stage.
  for (int i = 0; i < 10 && !runner.Ended(); ++i) {
    runner.Advance();
    // The advance that ends the stage gets no marker or option line.
    if (runner.Ended()) break;
    // An open panel is finished first, so the two lines below show the state after it.
    if (runner.PanelShowing()) runner.FinishPanel();
    runner.Note(" markers " + prefab.MarkerStates());
    runner.Note(" A " + std::to_string(script.OptionsA->size()));
  }
  // Every script of a test shares one world, so the stage is removed at once, before the next one
  // is built.
  Engine::Object::DestroyImmediate(prefab.stage);
  return runner.Journal();
}

// Keeps the recording controller in slot 0 for the length of one test. The registry is given the
// address of a member, so the destructor body clears the slot before that member is destroyed.
class StageScriptCatalogueTest : public ::testing::Test {
 protected:
  StageScriptCatalogueTest() { Tarv::Core::SceneReferenceRegistry::SetSlot0(&controller_); }
  ~StageScriptCatalogueTest() override { Tarv::Core::SceneReferenceRegistry::SetSlot0(nullptr); }

  TestWorld world_;
  FakeBattleController controller_;
};

// Compares in both directions: each declared script needs an expected journal, and each expected
// journal needs a declaration that ran it.
TEST_F(StageScriptCatalogueTest, EveryScriptRunsItsDeclarationAsTheCatalogueReads) {
  const auto expected = ExpectedJournals();
  ASSERT_EQ(AllStageScriptDeclarations().size(), 91u);
  std::set<std::string> run;
  for (const StageScriptDeclaration* declaration : AllStageScriptDeclarations()) {
    // A declaration with more than one plan runs as "set" and as "clear"; the others run once
    // under "-".
    const std::vector<std::string> plans = declaration->Plans.size() > 1
                                               ? std::vector<std::string>{"set", "clear"}
                                               : std::vector<std::string>{"-"};
    for (const std::string& plan : plans) {
      const std::string header = "script " + std::string(declaration->Name) + " plan " + plan;
      // Recorded before the lookup, so a script without an expected journal still counts towards
      // the total.
      run.insert(header);
      const auto found = expected.find(header);
      if (found == expected.end()) {
        ADD_FAILURE() << "no expected journal for " << header;
        continue;
      }
      EXPECT_EQ(RunScript(world_, controller_, *declaration, plan), found->second) << header;
    }
  }
  // 91 scripts plus a second run for three of them make 94. Two equal headers would collapse in
  // the set and lower the count.
  EXPECT_EQ(run.size(), 94u) << "91 scripts, three of them in two plans";
  for (const auto& [header, lines] : expected) {
    EXPECT_TRUE(run.count(header)) << header << " is expected but no declaration ran it";
  }
}

TEST_F(StageScriptCatalogueTest, EveryDeclarationIsARegisteredScriptTypeOfItsName) {
  std::set<std::string_view> names;
  for (const StageScriptDeclaration* declaration : AllStageScriptDeclarations()) {
    EXPECT_TRUE(names.insert(declaration->Name).second) << declaration->Name << " twice";
    // Pointers are compared, so the lookup has to give the listed declaration itself and not an
    // equal copy.
    EXPECT_EQ(Tarv::DataGame::FindStageScriptDeclaration(declaration->Name), declaration);
    StagePrefab prefab = MakeStagePrefab(world_, declaration->Name);
    // Fatal, because the next lines dereference the script.
    ASSERT_TRUE(prefab.script) << declaration->Name;
    EXPECT_EQ(&prefab.script->Declaration(), declaration) << declaration->Name;
    EXPECT_EQ(prefab.script->TypeName(), declaration->Name);
  }
  // An unknown name gives null rather than an error.
  EXPECT_EQ(Tarv::DataGame::FindStageScriptDeclaration("ChoiceScript48"), nullptr);
}

}  // namespace
}  // namespace Orlith::Testing
