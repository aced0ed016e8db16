#pragma once
// Engine::InputScript: plays a small step file into the running program through UiDriver, so a
// headless run can be led through its screens the way a person would (the program's
// --input-script). One step at a time, checked once a frame after Update:
//
//   # a comment; blank lines are ignored
//   wait-scene Home [TIMEOUT]        until the active scene has this name
//   wait-active Canvas/Panel [TIMEOUT]  until the object at the path is active in the hierarchy
//   click Canvas/Panel/Ok            a click (waits first until the path is active)
//   type Canvas/Form/Name demo       a click, then the text (waits first likewise)
//   wait 1.5                         seconds of unscaled time
//   quit [CODE]                      ends the program with the code (0 unless given)
//
// Arguments are separated by blanks; one that holds blanks is written in double quotes (\" and
// \\ inside). TIMEOUT is in seconds of unscaled time (30 unless given). A step may be limited to
// one scene by a first word "@Scene": when the step comes up while another scene is active it is
// skipped (as is one still waiting for its input when that scene is left), so one script serves
// a run that signs in by hand and one that signs in by itself.
// A step that times out or whose input fails (the object missing, inactive or covered) ends
// the script and the program: one error line naming the step's line and what went wrong, and
// the exit code kFailureExitCode. A script that runs out of steps leaves the program running.
// Owned by: its creator (the program's main); live while the run lasts.
// Thread: main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class UiDriver;

class InputScript {
 public:
  enum class Kind { WaitScene, WaitActive, Click, Type, Wait, Quit };

  struct Step {
    Kind kind = Kind::Wait;
    // The scene's name (WaitScene) or the object's path (WaitActive, Click, Type).
    std::string target;
    // The text to type (Type).
    std::string text;
    // The wait (Wait) or the time-out (WaitScene, WaitActive, Click, Type), in seconds.
    double seconds = 0.0;
    // The exit code (Quit).
    std::int32_t exitCode = 0;
    // Set: the step runs only while this scene is active.
    std::optional<std::string> scene;
    // 1-based line in the step file.
    std::int32_t line = 0;
  };

  static constexpr double kDefaultTimeoutSeconds = 30.0;
  static constexpr std::int32_t kFailureExitCode = 3;

  // The steps of a step file's text. FormatError naming the line for a step that cannot be
  // read (an unknown word, a missing or extra argument, a number that is not one, an open
  // quote).
  static std::vector<Step> Parse(std::string_view text);
  // Reads and parses the file; FormatError as Parse, ArgumentError naming the file when it
  // cannot be read.
  static std::vector<Step> Load(const std::string& path);

  explicit InputScript(std::vector<Step> steps);
  ~InputScript();
  InputScript(const InputScript&) = delete;
  InputScript& operator=(const InputScript&) = delete;

  // Every step played or skipped (or the script failed, or a quit step ran).
  bool Done() const { return next_ >= steps_.size() || failure_.has_value(); }
  bool Failed() const { return failure_.has_value(); }
  // Empty unless the script failed: "input script line N (click Canvas/Ok): why".
  const std::string& FailureMessage() const;
  // Steps skipped because another scene was active.
  std::size_t SkippedCount() const { return skipped_; }

 private:
  void Advance();
  // True when the front step is finished (its input played, its condition met).
  bool Play(Step& step);
  void Fail(const Step& step, std::string_view why);
  static std::string Describe(const Step& step);

  std::vector<Step> steps_;
  std::size_t next_ = 0;
  std::unique_ptr<UiDriver> driver_;
  std::uint64_t system_ = 0;
  // The front step's progress: when it came up, and whether its input was handed over.
  std::optional<double> startedAt_;
  bool inputQueued_ = false;
  std::size_t skipped_ = 0;
  std::optional<std::string> failure_;
};

}  // namespace Engine
