#pragma once
// Engine::InputScript: plays a small step file into the running program through UiDriver, so a
// headless run can be led through its screens the way a person would (the program's
// --input-script). One step at a time, checked once a frame at its end (the Render phase, after
// the canvases are updated and drawn):
//
//   # a comment; blank lines are ignored
//   wait-scene Home [TIMEOUT]        until the active scene has this name
//   wait-active Canvas/Panel [TIMEOUT]  until the object at the path is active in the hierarchy
//   click Canvas/Panel/Ok            a click (waits first until the path is active, no busy
//                                    blocker is up and the object holds still on screen)
//   type Canvas/Form/Name demo       a click, then the text (waits first likewise)
//   wait 1.5                         seconds of unscaled time
//   expect-text Canvas/Title Hello [TIMEOUT]  until a text on or under the object shows this
//   expect-count Canvas/List 3 [TIMEOUT]      until the object has this many active children
//   expect-scene Home                at once: the active scene has this name, or the step fails
//   screenshot hub                   the screen as hub.png (and hub.layout.txt) in the picture
//                                    folder; fails when the layout check finds anything
//   include steps/sign-in.steps      that file's steps in place (relative to this file)
//   quit [CODE]                      ends the program with the code (0 unless given)
//
// Arguments are separated by blanks; one that holds blanks is written in double quotes (\" and
// \\ inside). TIMEOUT is in seconds of unscaled time (30 unless given). A step may be limited to
// one scene by a first word "@Scene": when the step comes up while another scene is active it is
// skipped (as is one still waiting when that scene is left), so one script serves a run that
// signs in by hand and one that signs in by itself. A limited include limits every step of the
// file it plays. Includes nest at most kMaxIncludeDepth deep and never come back to a file
// being played; they are resolved when the script is read, so a bad included file stops the
// script before it starts, naming that file and line.
// A step that times out or whose input fails (the object missing, inactive or covered) ends
// the script and the program: one error line naming the step's file, line and what went wrong,
// and the exit code kFailureExitCode. A script that runs out of steps leaves the program running.
// Owned by: its creator (the program's main); live while the run lasts.
// Thread: main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Math/Vector2.h"

namespace Engine {

class UiDriver;

class InputScript {
 public:
  enum class Kind {
    WaitScene,
    WaitActive,
    Click,
    Type,
    Wait,
    Quit,
    ExpectText,
    ExpectNoText,
    ExpectCount,
    ExpectScene,
    Screenshot,
    WaitFile
  };

  struct Step {
    Kind kind = Kind::Wait;
    // The scene's name (WaitScene, ExpectScene), the object's path (WaitActive, Click, Type,
    // ExpectText, ExpectNoText, ExpectCount), the picture's name (Screenshot) or a file's path
    // (WaitFile).
    std::string target;
    // The text to type (Type), to find shown (ExpectText) or gone (ExpectNoText).
    std::string text;
    // The wait (Wait) or the time-out (WaitScene, WaitActive, Click, Type, ExpectText,
    // ExpectNoText, ExpectCount), in seconds.
    double seconds = 0.0;
    // The exit code (Quit).
    std::int32_t exitCode = 0;
    // The number of active children (ExpectCount).
    std::int32_t count = 0;
    // Set: the step runs only while this scene is active.
    std::optional<std::string> scene;
    // The step file it was read from, relative to the script's own folder ("steps/to-hub.steps");
    // empty for the script itself.
    std::string file;
    // 1-based line in that file.
    std::int32_t line = 0;
  };

  // Where screenshot steps write their pictures; none: a screenshot step fails.
  struct Options {
    std::optional<std::string> pictureFolder;
  };

  static constexpr double kDefaultTimeoutSeconds = 30.0;
  // How far (screen pixels, either axis) a click's object may move between two frames and still
  // count as at rest.
  static constexpr float kStillPixels = 0.01f;
  static constexpr std::int32_t kFailureExitCode = 3;
  static constexpr std::int32_t kMaxIncludeDepth = 8;

  // The steps of a step file's text, includes resolved relative to the current directory.
  // FormatError naming the file and line for a step that cannot be read (an unknown word, a
  // missing or extra argument, a number that is not one, an open quote, a picture name that is
  // not a plain name, an include that cannot be read, comes back round or nests too deep).
  static std::vector<Step> Parse(std::string_view text);
  // Reads and parses the file, includes relative to its folder; FormatError as Parse,
  // ArgumentError naming the file when it cannot be read.
  static std::vector<Step> Load(const std::string& path);

  explicit InputScript(std::vector<Step> steps, Options options = {});
  ~InputScript();
  InputScript(const InputScript&) = delete;
  InputScript& operator=(const InputScript&) = delete;

  // Every step played or skipped (or the script failed, or a quit step ran).
  bool Done() const { return next_ >= steps_.size() || failure_.has_value(); }
  bool Failed() const { return failure_.has_value(); }
  // Empty unless the script failed: "input script line N (click Canvas/Ok): why", with the
  // included file's name after "input script" for a step of an include.
  const std::string& FailureMessage() const;
  // Steps skipped because another scene was active.
  std::size_t SkippedCount() const { return skipped_; }

 private:
  void Advance();
  // True when the front step is finished (its input played, its condition met).
  bool Play(Step& step);
  // The screenshot step: the picture, then the layout check's findings beside it.
  void TakePicture(const Step& step);
  void Fail(const Step& step, std::string_view why);
  static std::string Describe(const Step& step);

  std::vector<Step> steps_;
  Options options_;
  std::size_t next_ = 0;
  std::unique_ptr<UiDriver> driver_;
  std::uint64_t system_ = 0;
  // The front step's progress: when it came up, and whether its input was handed over.
  std::optional<double> startedAt_;
  bool inputQueued_ = false;
  // Where a click's object was seen last frame: it is pressed once it is seen at rest.
  std::optional<Vector2> lastPoint_;
  std::size_t skipped_ = 0;
  std::optional<std::string> failure_;
};

}  // namespace Engine
