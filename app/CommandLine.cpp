#include "app/CommandLine.h"

namespace Orlith {

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  for (const auto& arg : args) {
    if (arg == "--help" || arg == "-h") {
      line.showHelp = true;
    } else if (arg == "--version") {
      line.showVersion = true;
    } else {
      line.error = "unknown option '" + arg + "' (try --help)";
      return line;
    }
  }
  return line;
}

std::string HelpText() {
  return "usage: orlith [options]\n"
         "\n"
         "Runs the Orlith game client.\n"
         "\n"
         "options:\n"
         "  -h, --help     show this text and exit\n"
         "  --version      print the version and exit\n";
}

}  // namespace Orlith
