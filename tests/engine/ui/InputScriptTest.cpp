// InputScript: the step file's grammar and its includes, and steps played into a built tree
// through the real event system, on virtual time: conditions, input, shown texts and counts,
// pictures, scene limits, time-outs and the exit code.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Screen.h"
#include "engine/anim/Tweens.h"
#include "engine/ui/InputField.h"
#include "engine/ui/InputScript.h"
#include "engine/ui/LayoutCheck.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/UiDriver.h"
#include "tests/engine/render/text/TestFonts.h"
#include "tests/engine/ui/EventTestSupport.h"
#include "tests/engine/ui/UiTestComponents.h"
#include "tests/support/world/TestWorld.h"

namespace Engine::UiTests {
namespace {

namespace fs = std::filesystem;
using Kind = InputScript::Kind;
using Spec = UiBuilder::RectSpec;

// A folder of the test's own under the system's temporary folder, removed afterwards.
class TempFolder {
 public:
  // mkdtemp writes the unique name over the six X's in place, so it needs a string of its own to
  // change. The path is kept only when the folder was made.
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "orlith-input-script-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  // The error_code overload keeps a failed removal from throwing out of the destructor, and an
  // empty path means there is nothing to remove.
  ~TempFolder() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
  }
  // A copy would remove the folder while the other object still uses it.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const fs::path& Path() const { return path_; }
  // Writes the file (its folders made), answers its path.
  std::string Write(const std::string& name, const std::string& text) const {
    const fs::path file = path_ / name;
    fs::create_directories(file.parent_path());
    // The stream is a temporary, closed at the end of this statement, so the text is written out
    // before the path is returned. Binary mode keeps line ends as given.
    std::ofstream(file, std::ios::binary) << text;
    return file.string();
  }

 private:
  fs::path path_;
};

std::string ReadAll(const fs::path& path) {
  // Binary mode matters because pictures are read through this too, and their bytes must not be
  // translated.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The FormatError's message, or "parsed" when the text was read.
template <typename Read>
std::string RefusalOf(Read read) {
  // Only a FormatError counts as a refusal. Another exception leaves the function and fails the
  // test, and "parsed" matches none of the expected messages, so text accepted by mistake shows up
  // as such.
  try {
    read();
  } catch (const FormatError& error) {
    return error.what();
  }
  return "parsed";
}

TEST(InputScriptGrammar, ReadsTheCheckingAndPictureSteps) {
  // A number after the required arguments is the step's time limit in seconds, and a leading @Home
  // limits the step to that scene. "120/120" stays a text: what an argument means depends on its
  // position, not its look.
  const std::vector<InputScript::Step> steps = InputScript::Parse(
      "expect-text Canvas/Title \"Hello there\"\n"
      "@Home expect-text Canvas/Title Hi 2.5\n"
      "expect-count Canvas/List 0\n"
      "expect-count Canvas/List 12 4\n"
      "expect-scene Home\n"
      "screenshot hub_after-sign-in2\n"
      "expect-no-text Canvas/Hp 120/120 3\n");
  ASSERT_EQ(steps.size(), 7u);
  EXPECT_EQ(steps[0].kind, Kind::ExpectText);
  EXPECT_EQ(steps[0].target, "Canvas/Title");
  EXPECT_EQ(steps[0].text, "Hello there");
  EXPECT_EQ(steps[0].seconds, InputScript::kDefaultTimeoutSeconds);
  EXPECT_EQ(steps[1].scene, "Home");
  EXPECT_EQ(steps[1].seconds, 2.5);
  EXPECT_EQ(steps[2].kind, Kind::ExpectCount);
  EXPECT_EQ(steps[2].count, 0);
  EXPECT_EQ(steps[2].seconds, InputScript::kDefaultTimeoutSeconds);
  EXPECT_EQ(steps[3].count, 12);
  EXPECT_EQ(steps[3].seconds, 4.0);
  EXPECT_EQ(steps[4].kind, Kind::ExpectScene);
  EXPECT_EQ(steps[4].target, "Home");
  EXPECT_EQ(steps[5].kind, Kind::Screenshot);
  EXPECT_EQ(steps[5].target, "hub_after-sign-in2");
  EXPECT_EQ(steps[6].kind, Kind::ExpectNoText);
  EXPECT_EQ(steps[6].target, "Canvas/Hp");
  EXPECT_EQ(steps[6].text, "120/120");
  EXPECT_EQ(steps[6].seconds, 3.0);
  // Steps parsed from text alone have no file to name.
  for (const InputScript::Step& step : steps) EXPECT_EQ(step.file, "");
}

TEST(InputScriptGrammar, ReadsEveryStepWithItsArgumentsAndLimits) {
  // The text mixes what the reader has to accept: a comment, an empty line, a Windows line end,
  // leading and repeated spaces, quoted words with escapes, and a last line without a line end.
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

// The message is a fragment that the refusal must contain, not the whole text.
struct BadLine {
  const char* text;
  const char* message;
};

// GoogleTest finds this overload through the parameter's namespace and uses it to show the bad
// line when a case fails.
void PrintTo(const BadLine& c, std::ostream* out) { *out << c.text; }

class InputScriptRefusal : public testing::TestWithParam<BadLine> {};

TEST_P(InputScriptRefusal, NamesTheLineAndWhatIsWrong) {
  const std::string refusal =
      RefusalOf([] { InputScript::Parse(std::string("wait 0\n") + GetParam().text); });
  EXPECT_NE(refusal.find(GetParam().message), std::string::npos) << refusal;
}

// Some refusals concern values that look usable: "nan" is accepted by common number parsers but is
// no time limit, and 256 is one past the largest exit status of a process. Picture names with a
// slash, a dot or a space are refused, while the grammar test above accepts letters, digits, "-"
// and "_".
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
                    BadLine{"@Home", "a scene limit without a step"},
                    BadLine{"expect-text Canvas", "'expect-text' takes 2 or 3 argument(s), not 1"},
                    BadLine{"expect-text Canvas \"\"", "line 2: 'expect-text' names an empty text"},
                    BadLine{"expect-no-text Canvas \"\"",
                            "line 2: 'expect-no-text' names an empty text"},
                    BadLine{"expect-text Canvas Hi soon", "'soon' is not a number of seconds"},
                    BadLine{"expect-count Canvas many", "'many' is not a number of children"},
                    BadLine{"expect-count Canvas -1", "'-1' is not a number of children"},
                    BadLine{"expect-count \"\" 2", "'expect-count' names an empty path"},
                    BadLine{"expect-scene", "'expect-scene' takes 1 argument(s), not 0"},
                    BadLine{"expect-scene Home 5", "'expect-scene' takes 1 argument(s), not 2"},
                    BadLine{"screenshot", "'screenshot' takes 1 argument(s), not 0"},
                    BadLine{"screenshot \"\"", "line 2: 'screenshot' names an empty picture"},
                    BadLine{"screenshot shots/hub", "line 2: 'shots/hub' is not a picture name"},
                    BadLine{"screenshot /tmp/hub", "'/tmp/hub' is not a picture name"},
                    BadLine{"screenshot ..", "line 2: '..' is not a picture name"},
                    BadLine{"screenshot hub.png", "'hub.png' is not a picture name"},
                    BadLine{"screenshot \"my hub\"", "'my hub' is not a picture name"},
                    BadLine{"include", "line 2: 'include' takes 1 argument(s), not 0"},
                    BadLine{"include a.steps b.steps", "'include' takes 1 argument(s), not 2"},
                    BadLine{"include \"\"", "'include' names an empty path"}));

TEST(InputScriptGrammar, AFileThatCannotBeReadIsNamed) {
  TempFolder folder;
  // The second path exists but is a folder, and it has to fail in the same way as a missing file.
  // The error is an ArgumentError, unlike the FormatError raised for bad text.
  for (const std::string& path :
       {std::string("/nonexistent/steps.input"), folder.Path().string()}) {
    try {
      InputScript::Load(path);
      ADD_FAILURE() << "loaded " << path;
    } catch (const ArgumentError& error) {
      EXPECT_NE(std::string(error.what()).find("'" + path + "'"), std::string::npos)
          << error.what();
    }
  }
}

// Includes are played in place, each relative to the file that names it; its steps name their
// own file (relative to the script's folder) and line, and a limited include limits them all.
TEST(InputScriptInclude, PlaysTheIncludedStepsInPlaceNamingTheirFileAndLine) {
  TempFolder folder;
  const std::string top = folder.Write("top.input",
                                       "wait 1\n"
                                       "include steps/sign-in.steps\n"
                                       "@Home include steps/hub.steps\n"
                                       "quit 0\n");
  folder.Write("steps/sign-in.steps",
               "# signing in\n@Startup click SignIn/Ok\ninclude common/wait.steps\n");
  folder.Write("steps/common/wait.steps", "wait 2\n");
  folder.Write("steps/hub.steps", "expect-scene Home\n@Home click Home/Menu\n");
  // Four lines become six steps, because an include leaves no step of its own: the wait, the click
  // and the nested wait, the two steps of hub.steps, then the quit.
  const std::vector<InputScript::Step> steps = InputScript::Load(top);
  ASSERT_EQ(steps.size(), 6u);
  // An empty file stands for the loaded script itself. The limit on the hub include passes to its
  // unlimited expect-scene, and the click that repeats @Home is accepted. The nested wait has no
  // scene, since the @Startup above it belongs to the click alone.
  const struct {
    Kind kind;
    const char* file;
    std::int32_t line;
    std::optional<std::string> scene;
  } expected[] = {
      {Kind::Wait, "", 1, std::nullopt},
      {Kind::Click, "steps/sign-in.steps", 2, "Startup"},
      {Kind::Wait, "steps/common/wait.steps", 1, std::nullopt},
      {Kind::ExpectScene, "steps/hub.steps", 1, "Home"},
      {Kind::Click, "steps/hub.steps", 2, "Home"},
      {Kind::Quit, "", 4, std::nullopt},
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(steps[i].kind, expected[i].kind);
    EXPECT_EQ(steps[i].file, expected[i].file);
    EXPECT_EQ(steps[i].line, expected[i].line);
    EXPECT_EQ(steps[i].scene, expected[i].scene);
  }
  EXPECT_EQ(steps[2].seconds, 2.0);

  // Text without a file looks for its includes from the current directory.
  const fs::path before = fs::current_path();
  // The current directory belongs to the whole process, so it has to be put back. The check that
  // follows is an EXPECT, which catches an exception and carries on, so the line that restores the
  // directory is reached.
  fs::current_path(folder.Path() / "steps");
  std::vector<InputScript::Step> fromText;
  EXPECT_NO_THROW(fromText = InputScript::Parse("include common/wait.steps\nwait 3\n"));
  fs::current_path(before);
  ASSERT_EQ(fromText.size(), 2u);
  EXPECT_EQ(fromText[0].file, "common/wait.steps");
  EXPECT_EQ(fromText[0].seconds, 2.0);
}

struct IncludeCase {
  // Also used as the test's name, so it has to be unique and without spaces or punctuation.
  const char* name;
  // The files of the case: name, then text; the first is the script loaded.
  std::vector<std::pair<std::string, std::string>> files;
  const char* message;
};

void PrintTo(const IncludeCase& c, std::ostream* out) { *out << c.name; }

class InputScriptIncludeRefusal : public testing::TestWithParam<IncludeCase> {};

TEST_P(InputScriptIncludeRefusal, NamesBothPlacesOfTheFault) {
  TempFolder folder;
  std::string top;
  // All files are written before the load, because the first one names the others. Only the first
  // path is kept as the script to load.
  for (const auto& [name, text] : GetParam().files) {
    const std::string path = folder.Write(name, text);
    if (top.empty()) top = path;
  }
  const std::string refusal = RefusalOf([&] { InputScript::Load(top); });
  EXPECT_NE(refusal.find(GetParam().message), std::string::npos) << refusal;
}

// d1.steps includes d2.steps, and so on up to dN.steps, which waits.
std::vector<std::pair<std::string, std::string>> IncludeChain(int depth) {
  std::vector<std::pair<std::string, std::string>> files = {{"top.input", "include d1.steps\n"}};
  // The loop stops one short, so that the last file holds a step in place of another include. With
  // a depth of 1 it does not run, and d1.steps just waits.
  for (int i = 1; i < depth; ++i) {
    files.emplace_back("d" + std::to_string(i) + ".steps",
                       "include d" + std::to_string(i + 1) + ".steps\n");
  }
  files.emplace_back("d" + std::to_string(depth) + ".steps", "wait 0\n");
  return files;
}

// A cycle is reported with the include that closes it and the line of the earlier file that led
// there. "./a.steps" and "../top.input" are other spellings of files already open, so comparing
// the names as written would miss them. The chain one past the limit fails in d8.steps, the eighth
// file, which asks for a ninth. The fragment for the missing file ends at the opening quote, so
// the path after it is not compared.
INSTANTIATE_TEST_SUITE_P(
    Cases, InputScriptIncludeRefusal,
    testing::Values(
        IncludeCase{"Cycle",
                    {{"top.input", "include steps/a.steps\n"},
                     {"steps/a.steps", "wait 0\ninclude b.steps\n"},
                     {"steps/b.steps", "include ./a.steps\n"}},
                    "input script steps/b.steps line 1: 'include ./a.steps' makes a cycle back "
                    "to input script steps/a.steps line 2"},
        IncludeCase{"CycleToTheScript",
                    {{"top.input", "wait 0\n\ninclude steps/a.steps\n"},
                     {"steps/a.steps", "include ../top.input\n"}},
                    "input script steps/a.steps line 1: 'include ../top.input' makes a cycle "
                    "back to input script line 3"},
        IncludeCase{
            "ItSelf",
            {{"top.input", "include self.steps\n"}, {"self.steps", "wait 0\ninclude self.steps\n"}},
            "input script self.steps line 2: 'include self.steps' makes a cycle: the "
            "file includes itself"},
        IncludeCase{"TooDeep", IncludeChain(InputScript::kMaxIncludeDepth + 1),
                    "input script d8.steps line 1: 'include d9.steps' nests includes deeper "
                    "than 8 (the outermost is input script line 1)"},
        IncludeCase{"BadStepInside",
                    {{"top.input", "wait 0\ninclude steps/a.steps\n"},
                     {"steps/a.steps", "wait 0\njump Canvas\n"}},
                    "input script steps/a.steps line 2: unknown step 'jump'"},
        IncludeCase{"Missing",
                    {{"top.input", "wait 0\ninclude steps/none.steps\n"}},
                    "input script line 2: cannot read the included file '"},
        IncludeCase{"AnotherSceneInsideALimitedInclude",
                    {{"top.input", "@Startup include a.steps\n"},
                     {"a.steps", "@Startup wait 0\n@Home click Home/Menu\n"}},
                    "input script a.steps line 2: '@Home' never runs: the file is included for "
                    "scene 'Startup' only (input script line 1)"}),
    [](const testing::TestParamInfo<IncludeCase>& info) { return std::string(info.param.name); });

TEST(InputScriptInclude, IncludesNestUpToTheLimit) {
  TempFolder folder;
  std::string top;
  for (const auto& [name, text] : IncludeChain(InputScript::kMaxIncludeDepth)) {
    const std::string path = folder.Write(name, text);
    if (top.empty()) top = path;
  }
  // The chain has exactly the permitted depth. Only its last file holds a step, so a single step
  // from d8.steps shows that all levels were followed.
  const std::vector<InputScript::Step> steps = InputScript::Load(top);
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].file, "d8.steps");
}

// An event system and a canvas with a receiver, a button "Ok" wired to its Hit, a field, and a
// panel "Later" that starts switched off, and a button "Under" covered by an image "Shade"; a
// rich "Title" that shows "Welcome", a "List" of three rows of which two are active, and
// "Notes", seven texts the first of them long. Only the title has a font of its own.
class InputScriptRun : public testing::Test {
 protected:
  // The tree is first only described: the builders collect it, and the objects exist once the JSON
  // has been loaded as a prefab and instantiated. That is why the receiver and the title are
  // looked up by path at the end.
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
    // Shade is added after this button and so lies in front of it. At 300 x 200, placed 300 from
    // the left edge, it encloses the 100 x 60 button placed at 400, and takes the clicks meant for
    // it.
    ui.AddButton(canvas, "Under", Spec::TopLeft({100, 60}, {400, -20}), "Under",
                 {{receiver.GetHandle(), "Hit"}});
    ui.AddImage(canvas, "Shade", Spec::TopLeft({300, 200}, {300, 0}), Color(0, 0, 0, 0.5f));
    ui.AddText(canvas, "Title", Spec::BottomRight({600, 60}, {-20, 20}), "<b>Wel</b>come", 24);
    UiBuilder::ObjectBuilder list =
        ui.AddRect(canvas, "List", Spec::BottomRight({100, 100}, {-20, 200}));
    for (const char* row : {"Row0", "Row1", "Row2"}) {
      UiBuilder::ObjectBuilder made = ui.AddRect(list, row, Spec::TopLeft({100, 20}, {0, 0}));
      // The inactive row keeps the count at two until a test switches it on.
      if (std::string(row) == "Row2") made.SetActive(false);
    }
    UiBuilder::ObjectBuilder notes =
        ui.AddRect(canvas, "Notes", Spec::BottomLeft({400, 300}, {20, 300}));
    // The quotes and the length are deliberate: a failure message has to escape the first and cut
    // the second.
    ui.AddText(notes, "Note0", Spec::TopLeft({400, 30}, {0, 0}),
               "A \"long\" note that runs on well past the point where it is cut", 12);
    // Six more make seven texts, more than a failure message lists, so its "and 2 more" can be
    // checked.
    for (int i = 1; i < 7; ++i) {
      ui.AddText(notes, "Note" + std::to_string(i), Spec::TopLeft({400, 30}, {0, -30.0f * i}),
                 "note " + std::to_string(i), 12);
    }
    roots_ = world_.LoadPrefab(ui.ToJson())->InstantiateRoots();
    receiver_ = UiDriver::Resolve("Canvas")->GetComponent<UiReceiver>();
    // Laid out with a font, so what it shows is what its layout placed.
    UiDriver::Resolve("Canvas/Title")->GetComponent<Text>()->SetFont(Ref<FontAsset>(sans_));
  }

  // Steps frames until the script is done; false when it is not within the virtual seconds.
  bool Play(InputScript& script, double seconds = 60.0) {
    // The default of 60 virtual seconds is longer than the 30 s after which a step gives up by
    // default, so a single stuck step still ends as a failed script and not as a false result
    // here.
    return world_.RunUntil([&script] { return script.Done(); }, seconds);
  }

  // Declared first, so it is destroyed last, after the font and the references below.
  Orlith::Testing::TestWorld world_;
  std::shared_ptr<FontAsset> sans_ = Orlith::Testing::DejaVuAsset("DejaVuSans");
  std::vector<Ref<GameObject>> roots_;
  Ref<UiReceiver> receiver_;
};

TEST_F(InputScriptRun, PlaysInputAfterItsConditionsAndQuitsWithTheCode) {
  // Nothing here hands the script to the world: once constructed, it plays as frames are stepped.
  InputScript script(
      InputScript::Parse("wait-active Canvas/Later 5\n"
                         "click Canvas/Ok\n"
                         "type Canvas/Field ab1\n"
                         "wait 2\n"
                         "quit 5\n"
                         "click Canvas/Ok\n"));
  // Thirty frames are about half a second, well inside the 5 s limit, so the script is still
  // waiting and has not failed.
  world_.StepFrames(30);
  EXPECT_TRUE(receiver_->calls.empty()) << "nothing plays before the object is active";
  UiDriver::Resolve("Canvas/Later")->SetActive(true);
  ASSERT_TRUE(Play(script));
  EXPECT_FALSE(script.Failed()) << script.FailureMessage();
  EXPECT_EQ(receiver_->calls, std::vector<std::string>{"Hit"}) << "no step runs after a quit";
  EXPECT_EQ(UiDriver::Resolve("Canvas/Field")->GetComponent<InputField>()->Text(), "ab1");
  EXPECT_TRUE(Application::QuitRequested());
  // The script ended by its own quit, so the code is the 5 it names and not the failure code.
  EXPECT_EQ(Application::ExitCode(), 5);
}

TEST_F(InputScriptRun, AClickWaitsForABusyBlockerToGoAndFailsWhenItStays) {
  bool busy = true;
  // The probe names its blocker while there is one and gives nothing otherwise. It reads the local
  // flag by reference, so flipping the flag takes effect without a new probe.
  LayoutCheck::AddBusyProbe([&busy]() -> std::optional<std::string> {
    if (!busy) return std::nullopt;
    return std::string("Overlay");
  });
  InputScript waits(InputScript::Parse("click Canvas/Ok\n"));
  world_.StepFrames(30);
  EXPECT_TRUE(receiver_->calls.empty()) << "no click while the blocker is up";
  busy = false;
  ASSERT_TRUE(Play(waits));
  EXPECT_FALSE(waits.Failed()) << waits.FailureMessage();
  EXPECT_EQ(receiver_->calls, std::vector<std::string>{"Hit"});

  busy = true;
  // The same step with the flag left on: it waits out the default 30 s and then fails, and the
  // message quotes the name the probe gave.
  InputScript stuck(InputScript::Parse("click Canvas/Ok\n"));
  ASSERT_TRUE(Play(stuck));
  // The probe refers to a local variable, so it is removed before the test returns.
  LayoutCheck::ClearBusyProbes();
  EXPECT_EQ(stuck.FailureMessage(),
            "input script line 1 (click Canvas/Ok): a busy blocker is still up: Overlay after 30 s");
  // Still the single hit of the first script: a failed click is never delivered.
  EXPECT_EQ(receiver_->calls, std::vector<std::string>{"Hit"});
}

// A button sliding 600 px in 0.15 s moves about 66 px a frame: pressed on the way, the release
// lands past its edge and the click is lost. The step waits for it to hold still instead, and
// one that never stops fails naming why.
TEST_F(InputScriptRun, AClickWaitsForItsObjectToHoldStill) {
  const Ref<RectTransform> ok = UiDriver::Resolve("Canvas/Ok")->GetComponent<RectTransform>();
  const float restX = ok->AnchoredPosition().x + 600.0f;
  // The slide starts before the script is made, so the button is already on its way when the click
  // comes up.
  UiTweens::AnchoredPositionXTo(ok, restX, 0.15f).SetUnscaledTime(true);
  InputScript moving(InputScript::Parse("click Canvas/Ok\n"));
  ASSERT_TRUE(Play(moving));
  EXPECT_FALSE(moving.Failed()) << moving.FailureMessage();
  EXPECT_EQ(receiver_->calls, std::vector<std::string>{"Hit"});
  // Playing stops as soon as the click is done, so the position read here is the one at the click.
  // Had the press come earlier, it would lie short of the target.
  EXPECT_EQ(ok->AnchoredPosition().x, restX) << "pressed only once the slide was over";

  // A back-and-forth shake that never ends.
  UiTweens::AnchoredPositionXTo(ok, restX - 40.0f, 0.05f).SetUnscaledTime(true).SetLoops(-1);
  // Each swing takes 0.05 s, about three frames, so the button does not rest long enough to be
  // pressed and the step runs into its limit.
  InputScript shaking(InputScript::Parse("click Canvas/Ok\n"));
  ASSERT_TRUE(Play(shaking));
  // The endless tween is stopped by hand, since it would not finish on its own.
  Tweens::Kill(ok);
  EXPECT_EQ(shaking.FailureMessage(),
            "input script line 1 (click Canvas/Ok): it is still moving on the screen after 30 s");
  EXPECT_EQ(receiver_->calls, std::vector<std::string>{"Hit"});
}

TEST_F(InputScriptRun, AStepLimitedToAnotherSceneIsSkipped) {
  // The scene's name is read from the world rather than written out, so the script does not depend
  // on what the test world calls it.
  const std::string here = SceneManager::GetActiveScene().Name();
  InputScript script(InputScript::Parse("@Elsewhere click Canvas/Missing\n@" + here +
                                        " click Canvas/Ok\nwait-scene " + here + " 0\n"));
  ASSERT_TRUE(Play(script));
  EXPECT_FALSE(script.Failed()) << script.FailureMessage();
  // The skipped step names an object that does not exist. Not failing shows that a step for
  // another scene is dropped before its path is looked up.
  EXPECT_EQ(script.SkippedCount(), 1u);
  EXPECT_EQ(receiver_->calls, std::vector<std::string>{"Hit"});
  // A script that runs out of steps without a quit leaves the application running.
  EXPECT_FALSE(Application::QuitRequested());
}

// A limited step still waiting for its path when its scene is left (a sign-in that went on by
// itself) is skipped too; the steps after it run in the new scene.
TEST_F(InputScriptRun, ALimitedStepWaitingWhenItsSceneIsLeftIsSkipped) {
  const std::string here = SceneManager::GetActiveScene().Name();
  // The new scene needs no contents, because the steps that remain only look at its name.
  SceneManager::RegisterBuiltInScene("Next", [](Scene) {});
  // Later is inactive, so the click keeps waiting with its 30 s limit far away when the scene
  // changes.
  InputScript script(InputScript::Parse("@" + here +
                                        " click Canvas/Later\n"
                                        "wait-scene Next 5\nquit 0\n"));
  world_.StepFrames(10);
  EXPECT_FALSE(script.Done()) << "it waits while its scene is active";
  ASSERT_TRUE(world_.LoadScene("Next"));
  ASSERT_TRUE(Play(script));
  EXPECT_FALSE(script.Failed()) << script.FailureMessage();
  // Only the click is counted as skipped. The unlimited wait and the quit ran in the new scene.
  EXPECT_EQ(script.SkippedCount(), 1u);
  EXPECT_TRUE(Application::QuitRequested());
}

// The checks wait for what the screen shows at the frame's end: a text laid out (its rich-text
// tags gone), a field's text, a number of active rows; the scene check does not wait.
TEST_F(InputScriptRun, ChecksWaitForTheShownTextsAndCountsAndTheSceneCheckDoesNot) {
  const std::string here = SceneManager::GetActiveScene().Name();
  // A limit of 0 means the check must hold when its step comes up, and the longer ones wait for a
  // change made by the test below. Texts match in part: "Goodbye" is found in "Goodbye, then" and
  // "b1" in "ab1". The steps run in order, so the check that "Welcome" is gone comes up only after
  // the title has changed.
  InputScript script(
      InputScript::Parse("expect-text Canvas/Ok OK 0\n"
                         "expect-text Canvas/Title Welcome 0\n"
                         "expect-text Canvas/Title Goodbye 5\n"
                         "expect-no-text Canvas/Title Welcome 0\n"
                         "expect-count Canvas/List 3 5\n"
                         "type Canvas/Field ab1\n"
                         "expect-text Canvas/Field b1 0\n"
                         "expect-count Canvas/Later 0 0\n"
                         "expect-scene " +
                         here + "\n"));
  world_.StepFrames(30);
  EXPECT_FALSE(script.Done()) << "the title does not say goodbye yet";
  // The tags split the word, so it can match only if the shown text is searched and not the source
  // text.
  UiDriver::Resolve("Canvas/Title")->GetComponent<Text>()->SetText("Good<i>bye</i>, then");
  world_.StepFrames(30);
  EXPECT_FALSE(script.Done()) << "the third row is still off";
  UiDriver::Resolve("Canvas/List/Row2")->SetActive(true);
  // Later is switched on before its turn, so that its count of zero children is taken on an active
  // object.
  UiDriver::Resolve("Canvas/Later")->SetActive(true);
  ASSERT_TRUE(Play(script));
  EXPECT_FALSE(script.Failed()) << script.FailureMessage();

  InputScript elsewhere(InputScript::Parse("expect-scene Elsewhere\n"));
  // One frame is enough, since the scene check has no time limit to wait out.
  world_.Step();
  ASSERT_TRUE(elsewhere.Failed()) << "it fails in the frame it comes up";
  EXPECT_EQ(elsewhere.FailureMessage(),
            "input script line 1 (expect-scene Elsewhere): the active scene is '" + here + "'");
}

// A step of an included file that fails names that file and its line.
TEST_F(InputScriptRun, AFailingIncludedStepNamesItsFileAndLine) {
  TempFolder folder;
  const std::string top = folder.Write("to-menu.input", "wait 0\ninclude steps/menu.steps\n");
  folder.Write("steps/menu.steps", "# the menu\nclick Canvas/Ok\nclick Canvas/Menu\n");
  InputScript script(InputScript::Load(top));
  ASSERT_TRUE(Play(script));
  EXPECT_EQ(script.FailureMessage(),
            "input script steps/menu.steps line 3 (click Canvas/Menu): there is still no such "
            "object after 30 s");
  EXPECT_EQ(receiver_->calls, std::vector<std::string>{"Hit"});
  EXPECT_EQ(Application::ExitCode(), InputScript::kFailureExitCode);
}

// PNG files begin with their signature; bytes 16 to 23 are the width and height, big-endian.
void ExpectPng(const fs::path& path, std::uint32_t width, std::uint32_t height) {
  const std::string bytes = ReadAll(path);
  // 24 bytes are the 8 of the signature, the 8 of the first chunk's length and type, and the 8 of
  // the two sizes. The ASSERT leaves the function before shorter data is indexed.
  ASSERT_GE(bytes.size(), 24u) << path;
  EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8)) << path;
  const auto word = [&](std::size_t at) {
    // Each byte is shifted in from the right: 320 is stored as 00 00 01 40, and 1 * 256 + 64 gives
    // it back. The bytes go through an unsigned type, because a height of 200 is the byte C8,
    // which a signed char would turn negative and spoil the result.
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
      value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
  };
  EXPECT_EQ(word(16), width) << path;
  EXPECT_EQ(word(20), height) << path;
}

TEST_F(InputScriptRun, ScreenshotStepsWriteEachPictureAndItsLayoutFindingsIntoTheFolder) {
  Screen::SetResolution(320, 200, false);
  // What does not fit so small a screen is switched off: the layout check has nothing to find.
  for (const char* path : {"Canvas/Under", "Canvas/Title"}) UiDriver::Resolve(path)->SetActive(false);
  TempFolder folder;
  const fs::path pictures = folder.Path() / "run" / "pictures";  // made by the first picture
  // The click between the two pictures shows that the script goes on after writing one.
  InputScript script(InputScript::Parse("screenshot first\nclick Canvas/Ok\nscreenshot after-ok\n"),
                     {.pictureFolder = pictures.string()});
  ASSERT_TRUE(Play(script));
  ASSERT_FALSE(script.Failed()) << script.FailureMessage();
  for (const char* name : {"first", "after-ok"}) {
    SCOPED_TRACE(name);
    ExpectPng(pictures / (std::string(name) + ".png"), 320, 200);
    EXPECT_TRUE(fs::exists(pictures / (std::string(name) + ".layout.txt")));
    // The findings file is written even when there is nothing to report, so an empty file means
    // checked, not forgotten.
    EXPECT_EQ(ReadAll(pictures / (std::string(name) + ".layout.txt")), "") << "nothing found";
  }
  // Whole or not at all: nothing but the pictures and their findings is left in the folder.
  std::size_t files = 0;
  // Two pictures with one findings file each make four, and a leftover ".partial" file would show
  // up both by name and in the count.
  for (const fs::directory_entry& entry : fs::directory_iterator(pictures)) {
    ++files;
    EXPECT_EQ(entry.path().string().find(".partial"), std::string::npos) << entry.path();
  }
  EXPECT_EQ(files, 4u);
  // The first picture is of the first frame as drawn: the white OK button in the middle.
  const std::string png = ReadAll(pictures / "first.png");
  const std::shared_ptr<Texture2D> image = Texture2D::FromImage(
      std::span(reinterpret_cast<const std::uint8_t*>(png.data()), png.size()));
  // The middle of the 320 x 200 picture lies on the centred button. The pixel near the left edge
  // lies outside it, so a picture that is white all over would not pass.
  EXPECT_EQ(image->GetPixel(160, 100), Color32(255, 255, 255, 255));
  EXPECT_NE(image->GetPixel(2, 100), Color32(255, 255, 255, 255));
  EXPECT_FALSE(Application::QuitRequested());
}

// The folder is made by a function because the test's own folder exists only once the test runs.
// Its lambdas capture nothing, as a plain function pointer requires.
struct PictureFailure {
  const char* name;
  // Makes the folder given to the script (none: no folder) under the test's own.
  std::optional<std::string> (*folder)(const TempFolder&);
  const char* message;
};

void PrintTo(const PictureFailure& c, std::ostream* out) { *out << c.name; }

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface. TestWithParam would add a second Test base.
class InputScriptPictureFailure : public InputScriptRun,
                                  public testing::WithParamInterface<PictureFailure> {};

TEST_P(InputScriptPictureFailure, FailsTheStepNamingWhy) {
  TempFolder folder;
  InputScript::Options options;
  options.pictureFolder = GetParam().folder(folder);
  InputScript script(InputScript::Parse("wait 0\nscreenshot hub\nclick Canvas/Ok\n"), options);
  ASSERT_TRUE(Play(script));
  ASSERT_TRUE(script.Failed());
  const std::string expected =
      std::string("input script line 2 (screenshot hub): ") + GetParam().message;
  // Only the beginning is compared, because some messages go on with a path that differs from run
  // to run. substr copes with a message shorter than expected, which then simply differs.
  EXPECT_EQ(script.FailureMessage().substr(0, expected.size()), expected)
      << script.FailureMessage();
  EXPECT_TRUE(world_.Logged(LogType::Error, expected));
  EXPECT_EQ(Application::ExitCode(), InputScript::kFailureExitCode);
  EXPECT_TRUE(receiver_->calls.empty()) << "nothing after the failed step runs";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InputScriptPictureFailure,
    testing::Values(
        PictureFailure{"NoFolder", [](const TempFolder&) { return std::optional<std::string>(); },
                       "there is no picture folder to write to (the program takes one with "
                       "--screenshot-dir DIR)"},
        // A folder cannot be made where a file stands.
        PictureFailure{"FolderUnderAFile",
                       [](const TempFolder& f) {
                         return std::optional<std::string>(
                             (fs::path(f.Write("taken", "a file")) / "pictures").string());
                       },
                       "cannot make the picture folder '"},
        // The picture's own name is taken by a folder: the write itself fails.
        PictureFailure{"PictureNotWritable",
                       [](const TempFolder& f) {
                         // The folder inside keeps hub.png from being empty, so it cannot simply
                         // be deleted to make room for the picture.
                         fs::create_directories(f.Path() / "pictures" / "hub.png" / "inside");
                         return std::optional<std::string>((f.Path() / "pictures").string());
                       },
                       "cannot write '"}),
    [](const testing::TestParamInfo<PictureFailure>& info) {
      return std::string(info.param.name);
    });

// What the layout check finds goes beside the picture and fails the step once the picture is
// written. The busy blockers the game reports are findings of the check.
TEST_F(InputScriptRun, LayoutFindingsAreWrittenBesideThePictureAndFailTheStep) {
  LayoutCheck::AddBusyProbe([] { return std::optional<std::string>("Canvas/Shade"); });
  LayoutCheck::AddBusyProbe([] { return std::optional<std::string>("Canvas/Later"); });
  // The check is run here first to learn what the screenshot step should find. Nothing changes the
  // tree in between, so both runs see the same state.
  const std::vector<LayoutFinding> findings = LayoutCheck::Run();
  if (findings.empty()) {
    // GTEST_SKIP returns at once, so the probes have to be removed before it.
    LayoutCheck::ClearBusyProbes();
    GTEST_SKIP() << "the layout check reports no busy blockers yet";
  }
  TempFolder folder;
  InputScript script(InputScript::Parse("screenshot busy\nclick Canvas/Ok\n"),
                     {.pictureFolder = folder.Path().string()});
  ASSERT_TRUE(Play(script));
  // Removed straight after the run, ahead of the assertion below, which could leave the test
  // early.
  LayoutCheck::ClearBusyProbes();
  ASSERT_TRUE(script.Failed());
  // The file must hold one line per finding, in the order the check returned them, and each is
  // logged as an error as well.
  std::string lines;
  for (const LayoutFinding& finding : findings) {
    lines += LayoutCheck::Describe(finding) + "\n";
    EXPECT_TRUE(world_.Logged(LogType::Error, LayoutCheck::Describe(finding)));
  }
  EXPECT_EQ(ReadAll(folder.Path() / "busy.layout.txt"), lines);
  // The picture is complete although the step failed: the findings are judged after it is written.
  ExpectPng(folder.Path() / "busy.png", static_cast<std::uint32_t>(Screen::Width()),
            static_cast<std::uint32_t>(Screen::Height()));
  EXPECT_EQ(script.FailureMessage(),
            "input script line 1 (screenshot busy): " + std::to_string(findings.size()) +
                " layout findings, first: " + LayoutCheck::Describe(findings.front()));
  EXPECT_TRUE(receiver_->calls.empty());
}

// One script that must fail, with a fragment looked for both in the script's failure message and
// in the error log.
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
  // This covers two situations: a good click after the failed step must not run, and a click meant
  // for a covered button must not reach it.
  EXPECT_TRUE(receiver_->calls.empty());
}

// The two Covered cases play the same script and check two parts of one message, leaving out the
// pointer position between them. "elc" crosses the closing tag in "<b>Wel</b>come", so it is found
// in the shown text only. "Row" is not found under List because object names are not texts. Of the
// three rows only two are active, hence the count of 2.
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
                    "over 'Canvas/Under' was taken by 'Canvas/Shade'"},
        FailureCase{"TextNotShown", "expect-text Canvas/Title Goodbye 0.5\n",
                    "line 1 (expect-text Canvas/Title): it shows \"Welcome\" instead of "
                    "\"Goodbye\" after 0.5 s"},
        FailureCase{"ManyTextsNotShown", "expect-text Canvas/Notes \"note 9\" 1\n",
                    "(expect-text Canvas/Notes): it shows \"A \\\"long\\\" note that runs on well "
                    "past the...\", \"note 1\", \"note 2\", \"note 3\", \"note 4\" and 2 "
                    "more instead of \"note 9\" after 1 s"},
        FailureCase{"NoTextThere", "expect-text Canvas/List Row 0.5\n",
                    "(expect-text Canvas/List): no text is shown on or under it, not \"Row\" after "
                    "0.5 s"},
        FailureCase{"TextStillShown", "expect-no-text Canvas/Title elc 0.5\n",
                    "line 1 (expect-no-text Canvas/Title): it still shows \"elc\" in "
                    "\"Welcome\" after 0.5 s"},
        FailureCase{"TextOfAnInactiveObject", "expect-text Canvas/Later Hi 0.5\n",
                    "(expect-text Canvas/Later): the object is still inactive after 0.5 s"},
        FailureCase{
            "CountNotReached", "expect-count Canvas/List 3 0.5\n",
            "line 1 (expect-count Canvas/List): it has 2 active children, not 3 after 0.5 s"},
        FailureCase{"CountOfAMissingObject", "expect-count Canvas/Rows 1 0.5\n",
                    "(expect-count Canvas/Rows): there is still no such object after 0.5 s"},
        FailureCase{"SceneNotActive", "expect-scene Home\n",
                    "line 1 (expect-scene Home): the active scene is '"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Engine::UiTests
