// InputScript: the step file's grammar, and steps played into a built tree through the real
// event system, on virtual time: conditions, input, scene limits, time-outs and the exit code.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/runtime/Errors.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/InputField.h"
#include "engine/ui/InputScript.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiDriver.h"
#include "tests/engine/ui/EventTestSupport.h"
#include "tests/engine/ui/UiTestComponents.h"
#include "tests/support/world/TestWorld.h"

namespace Engine::UiTests {
namespace {

using Kind = InputScript::Kind;
using Spec = UiBuilder::RectSpec;

TEST(InputScriptGrammar, ReadsEveryStepWithItsArgumentsAndLimits) {
  const std::vector<InputScript::Step> steps = InputScript::Parse(
      "# sign in, then enter\n"
      "\n"
      "wait-scene Startup\n"
      "@Startup type Canvas/SignIn/Name \"demo player\"\r\n"
      "  @Startup   click   Canvas/SignIn/Ok\n"
      "wait-active \"Canvas/Entry List/Row 0\" 12.5\n"
      "type Canvas/Field \"say \\\"hi\\\" \\\\o/\"\n"
      "wait 0.25\n"
      "quit 7");
  ASSERT_EQ(steps.size(), 7u);
  EXPECT_EQ(steps[0].kind, Kind::WaitScene);
  EXPECT_EQ(steps[0].target, "Startup");
  EXPECT_EQ(steps[0].seconds, InputScript::kDefaultTimeoutSeconds);
  EXPECT_FALSE(steps[0].scene.has_value());
  EXPECT_EQ(steps[0].line, 3);
  EXPECT_EQ(steps[1].kind, Kind::Type);
  EXPECT_EQ(steps[1].scene, "Startup");
  EXPECT_EQ(steps[1].text, "demo player");
  EXPECT_EQ(steps[2].kind, Kind::Click);
  EXPECT_EQ(steps[2].target, "Canvas/SignIn/Ok");
  EXPECT_EQ(steps[2].scene, "Startup");
  EXPECT_EQ(steps[3].target, "Canvas/Entry List/Row 0");
  EXPECT_EQ(steps[3].seconds, 12.5);
  EXPECT_EQ(steps[4].text, "say \"hi\" \\o/");
  EXPECT_EQ(steps[5].kind, Kind::Wait);
  EXPECT_EQ(steps[5].seconds, 0.25);
  EXPECT_EQ(steps[6].kind, Kind::Quit);
  EXPECT_EQ(steps[6].exitCode, 7);
  EXPECT_EQ(steps[6].line, 9);
  EXPECT_TRUE(InputScript::Parse("").empty());
  EXPECT_TRUE(InputScript::Parse("\n# nothing\n\n").empty());
}

struct BadLine {
  const char* text;
  const char* message;
};

void PrintTo(const BadLine& c, std::ostream* out) { *out << c.text; }

class InputScriptRefusal : public testing::TestWithParam<BadLine> {};

TEST_P(InputScriptRefusal, NamesTheLineAndWhatIsWrong) {
  try {
    InputScript::Parse(std::string("wait 0\n") + GetParam().text);
    FAIL() << "parsed";
  } catch (const FormatError& error) {
    EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos)
        << error.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, InputScriptRefusal,
    testing::Values(BadLine{"jump Canvas", "line 2: unknown step 'jump'"},
                    BadLine{"click", "'click' takes 1 argument(s), not 0"},
                    BadLine{"type Canvas/Field", "'type' takes 2 argument(s), not 1"},
                    BadLine{"wait-scene Home 3 4", "'wait-scene' takes 1 or 2 argument(s), not 3"},
                    BadLine{"wait soon", "'soon' is not a number of seconds"},
                    BadLine{"wait -1", "'-1' is not a number of seconds"},
                    BadLine{"wait-active Canvas nan", "'nan' is not a number of seconds"},
                    BadLine{"quit 256", "'256' is not an exit code"},
                    BadLine{"type Canvas/Field \"open", "line 2: a quote is not closed"},
                    BadLine{"click \"Canvas\"/Ok", "a quoted word runs on"},
                    BadLine{"click \"\"", "'click' names an empty path"},
                    BadLine{"@ click Canvas", "'@' names no scene"},
                    BadLine{"@Home", "a scene limit without a step"}));

TEST(InputScriptGrammar, AFileThatCannotBeReadIsNamed) {
  try {
    InputScript::Load("/nonexistent/steps.input");
    FAIL() << "loaded";
  } catch (const ArgumentError& error) {
    EXPECT_NE(std::string(error.what()).find("'/nonexistent/steps.input'"), std::string::npos);
  }
}

// An event system and a canvas with a receiver, a button "Ok" wired to its Hit, a field, and a
// panel "Later" that starts switched off, and a button "Under" covered by an image "Shade".
class InputScriptRun : public testing::Test {
 protected:
  void SetUp() override {
    EventJournal::Clear();
    UiBuilder ui;
    ui.AddEventSystem();
    UiBuilder::ObjectBuilder canvas = ui.AddCanvas("Canvas");
    UiBuilder::ComponentBuilder receiver = canvas.Add("UiReceiver");
    ui.AddButton(canvas, "Ok", Spec::Centre({200, 60}), "OK", {{receiver.GetHandle(), "Hit"}});
    ui.AddInputField(canvas, "Field", Spec::BottomLeft({300, 50}, {20, 20}));
    UiBuilder::ObjectBuilder later = ui.AddRect(canvas, "Later", Spec::TopLeft({100, 100}, {0, 0}));
    later.SetActive(false);
    ui.AddButton(canvas, "Under", Spec::TopLeft({100, 60}, {400, -20}), "Under",
                 {{receiver.GetHandle(), "Hit"}});
    ui.AddImage(canvas, "Shade", Spec::TopLeft({300, 200}, {300, 0}), Color(0, 0, 0, 0.5f));
    roots_ = world_.LoadPrefab(ui.ToJson())->InstantiateRoots();
    receiver_ = UiDriver::Resolve("Canvas")->GetComponent<UiReceiver>();
  }

  // Steps frames until the script is done; false when it is not within the virtual seconds.
  bool Play(InputScript& script, double seconds = 60.0) {
    return world_.RunUntil([&script] { return script.Done(); }, seconds);
  }

  Orlith::Testing::TestWorld world_;
  std::vector<Ref<GameObject>> roots_;
  Ref<UiReceiver> receiver_;
};

TEST_F(InputScriptRun, PlaysInputAfterItsConditionsAndQuitsWithTheCode) {
  InputScript script(
      InputScript::Parse("wait-active Canvas/Later 5\n"
                         "click Canvas/Ok\n"
                         "type Canvas/Field ab1\n"
                         "wait 2\n"
                         "quit 5\n"
                         "click Canvas/Ok\n"));
  world_.StepFrames(30);
  EXPECT_TRUE(receiver_->calls.empty()) << "nothing plays before the object is active";
  UiDriver::Resolve("Canvas/Later")->SetActive(true);
  ASSERT_TRUE(Play(script));
  EXPECT_FALSE(script.Failed()) << script.FailureMessage();
  EXPECT_EQ(receiver_->calls, std::vector<std::string>{"Hit"}) << "no step runs after a quit";
  EXPECT_EQ(UiDriver::Resolve("Canvas/Field")->GetComponent<InputField>()->Text(), "ab1");
  EXPECT_TRUE(Application::QuitRequested());
  EXPECT_EQ(Application::ExitCode(), 5);
}

TEST_F(InputScriptRun, AStepLimitedToAnotherSceneIsSkipped) {
  const std::string here = SceneManager::GetActiveScene().Name();
  InputScript script(InputScript::Parse("@Elsewhere click Canvas/Missing\n@" + here +
                                        " click Canvas/Ok\nwait-scene " + here + " 0\n"));
  ASSERT_TRUE(Play(script));
  EXPECT_FALSE(script.Failed()) << script.FailureMessage();
  EXPECT_EQ(script.SkippedCount(), 1u);
  EXPECT_EQ(receiver_->calls, std::vector<std::string>{"Hit"});
  EXPECT_FALSE(Application::QuitRequested());
}

// A limited step still waiting for its path when its scene is left (a sign-in that went on by
// itself) is skipped too; the steps after it run in the new scene.
TEST_F(InputScriptRun, ALimitedStepWaitingWhenItsSceneIsLeftIsSkipped) {
  const std::string here = SceneManager::GetActiveScene().Name();
  SceneManager::RegisterBuiltInScene("Next", [](Scene) {});
  InputScript script(InputScript::Parse("@" + here +
                                        " click Canvas/Later\n"
                                        "wait-scene Next 5\nquit 0\n"));
  world_.StepFrames(10);
  EXPECT_FALSE(script.Done()) << "it waits while its scene is active";
  ASSERT_TRUE(world_.LoadScene("Next"));
  ASSERT_TRUE(Play(script));
  EXPECT_FALSE(script.Failed()) << script.FailureMessage();
  EXPECT_EQ(script.SkippedCount(), 1u);
  EXPECT_TRUE(Application::QuitRequested());
}

struct FailureCase {
  const char* name;
  const char* script;
  const char* message;
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class InputScriptFailure : public InputScriptRun,
                           public testing::WithParamInterface<FailureCase> {};

TEST_P(InputScriptFailure, EndsTheRunWithTheFailureCodeNamingTheStep) {
  InputScript script(InputScript::Parse(GetParam().script));
  ASSERT_TRUE(Play(script));
  ASSERT_TRUE(script.Failed());
  EXPECT_NE(script.FailureMessage().find(GetParam().message), std::string::npos)
      << script.FailureMessage();
  EXPECT_TRUE(world_.Logged(LogType::Error, GetParam().message));
  EXPECT_TRUE(Application::QuitRequested());
  EXPECT_EQ(Application::ExitCode(), InputScript::kFailureExitCode);
  EXPECT_TRUE(receiver_->calls.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InputScriptFailure,
    testing::Values(
        FailureCase{"MissingPath", "wait 1\nclick Canvas/Cancel\nclick Canvas/Ok\n",
                    "input script line 2 (click Canvas/Cancel): there is still no such object "
                    "after 30 s"},
        FailureCase{"StillInactive", "wait-active Canvas/Later 2.5\n",
                    "line 1 (wait-active Canvas/Later): the object is still inactive after 2.5 s"},
        FailureCase{"SceneNeverComes", "wait-scene Home 1\n",
                    "line 1 (wait-scene Home): the active scene is still"},
        FailureCase{"Covered", "click Canvas/Under\n",
                    "line 1 (click Canvas/Under): UiDriver: the pointer at"},
        FailureCase{"CoveredBy", "click Canvas/Under\n",
                    "over 'Canvas/Under' was taken by 'Canvas/Shade'"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Engine::UiTests
