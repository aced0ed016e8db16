/*
 * Turns the program's arguments into a CommandLine record and supplies the help text. One pass
 * walks the arguments from left to right; an option sets its own field, and one that needs a value
 * takes the next argument too. The first problem fills the error field and ends the pass, leaving
 * fields set earlier as they are, so a caller tests error before using the rest.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <system_error>

namespace Orlith {
namespace {

// A whole number of frames, 0 or more, written in plain decimal digits.
std::optional<std::int64_t> ParseFrameCount(const std::string& text) {
  // The empty test comes first because front() needs a character. The digit test turns away "-5",
  // which from_chars would accept for a signed type.
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Both tests are needed: "12x" converts to 12 without an error but stops before the end, while
  // 9223372036854775808 uses up its digits and reports out of range.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      // Parsing goes on after this, so "--help --bogus" still ends with an error.
      line.showHelp = true;
    } else if (arg == "--version") {
      line.showVersion = true;
    } else if (arg == "--frames") {
      if (i + 1 >= args.size()) {
        line.error = "option --frames needs a number of frames (try --help)";
        return line;
      }
      // Advancing i keeps the loop from reading the value as an option. Whatever follows is taken,
      // so "--frames --help" fails on '--help' as a number.
      const std::string& value = args[++i];
      line.frames = ParseFrameCount(value);
      if (!line.frames) {
        line.error = "option --frames needs a whole number of frames, 0 or more, not '" + value +
                     "' (try --help)";
        return line;
      }
    } else if (arg == "--screenshot") {
      // The bounds test must run first, as it guards args[i + 1]. "--screenshot --window" stores
      // "--window" as the path and opens no window.
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        line.error = "option --screenshot needs the path of the PNG file to write (try --help)";
        return line;
      }
      line.screenshot = args[++i];
    } else if (arg == "--input-script") {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        line.error = "option --input-script needs the path of a step file (try --help)";
        return line;
      }
      line.inputScript = args[++i];
    } else if (arg == "--screenshot-dir") {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        line.error =
            "option --screenshot-dir needs the path of a folder for the pictures (try --help)";
        return line;
      }
      line.screenshotDir = args[++i];
    } else if (arg == "--check-layout") {
      line.checkLayout = true;
    } else if (arg == "--window") {
      line.window = true;
    } else if (arg == "--full-redraw") {
      line.fullRedraw = true;
    } else {
      // Options match as whole arguments, so "--frames=5" ends up here.
      line.error = "unknown option '" + arg + "' (try --help)";
      return line;
    }
  }
  // When an option with a value is repeated, the last value wins.
  return line;
}

std::string HelpText() {
  return "usage: orlith [options]\n"
         "\n"
         "Runs the Orlith game client (headless unless --window) until it is asked to\n"
         "quit: by the game, by SIGINT or SIGTERM, by closing the window, or after\n"
         "--frames frames.\n"
         "\n"
         "options:\n"
         "  -h, --help     show this text and exit\n"
         "  --version      print the version and exit\n"
         "  --frames N     run N frames, then quit the normal way\n"
         "  --screenshot PATH\n"
         "                 on the last frame, render the screen off-screen and write it\n"
         "                 to PATH as a PNG of the screen size\n"
         "  --window       show the screen in a window of the screen size (needs a display)\n"
         "  --full-redraw  draw every frame of the screen whole, not only what changed\n"
         "  --input-script FILE\n"
         "                 play the steps of FILE into the screens (wait for a scene or an\n"
         "                 object, click, type, wait, check a text, a count or the scene,\n"
         "                 take a screenshot, include another file, quit); a step that\n"
         "                 fails ends the run with exit code 3\n"
         "  --screenshot-dir DIR\n"
         "                 the folder (made when missing) the input script's screenshot\n"
         "                 steps write NAME.png and NAME.layout.txt to\n"
         "  --check-layout\n"
         "                 on the last frame, run the layout check and log each finding;\n"
         "                 any finding makes the exit code 3 (unless it is already not 0)\n";
}

}  // namespace Orlith
