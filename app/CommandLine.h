#pragma once
// The orlith command line: what the user asked for, or why the line is wrong.
// Thread: main thread, once at start.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Orlith {

struct CommandLine {
  bool showHelp = false;
  bool showVersion = false;
  // --frames N: run N frames, then quit through the normal quit path. Unset: run until the
  // program is asked to quit (a signal, or the game itself).
  std::optional<std::int64_t> frames;
  // --screenshot PATH: render the screen off-screen on the run's last frame and write it to
  // PATH as a PNG of the screen's size.
  std::optional<std::string> screenshot;
  // --window: show the screen in a desktop window (input, resizing and closing included)
  // instead of running headless.
  bool window = false;
  // --full-redraw: draw every frame of the screen whole instead of only what changed (to
  // compare the two).
  bool fullRedraw = false;
  // --input-script FILE: play the step file's input into the running screens.
  std::optional<std::string> inputScript;
  // --screenshot-dir DIR: the folder the input script's screenshot steps write their pictures
  // to (made when missing).
  std::optional<std::string> screenshotDir;
  // --check-layout: on the run's last frame, run the layout check and log what it finds; any
  // finding makes the exit code 3 (unless the run already ended with another failure).
  bool checkLayout = false;
  // Set when the line cannot be used; the program prints it and exits with 2.
  std::optional<std::string> error;
};

CommandLine ParseCommandLine(const std::vector<std::string>& args);
std::string HelpText();

}  // namespace Orlith
