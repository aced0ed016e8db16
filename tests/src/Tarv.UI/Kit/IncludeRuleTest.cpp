// The layout of src/Tarv.UI and the rule its includes keep: the kit includes no area; an area
// includes the kit and the areas below it in the order below, never one above. Every file lives
// in one of the twelve folders, and no two files share a name. The scan reads the checkout's
// sources, so a failure names each include (file:line -> header) or file that breaks the rule.
// docs/ui.md states the same order at the head of its UI part.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace Tarv::UI {
namespace {

// The folders of src/Tarv.UI from the bottom up: each may include itself and those before it.
constexpr std::array<std::string_view, 12> kUiLayerOrder = {
    "Kit",      "Settings", "Social", "Rewards",   "Start",  "Shop",
    "Crafting", "Maps",     "Live",   "Character", "Battle", "Hub"};

std::optional<std::size_t> UiLayerRank(std::string_view folder) {
  const auto found = std::find(kUiLayerOrder.begin(), kUiLayerOrder.end(), folder);
  if (found == kUiLayerOrder.end()) return std::nullopt;
  return static_cast<std::size_t>(found - kUiLayerOrder.begin());
}

// The path after "Tarv.UI/" when the line is an include of a UI header, else none. Comments and
// other includes are not includes of the UI.
std::optional<std::string> IncludedUiPath(std::string_view line) {
  const auto skipSpaces = [&line] {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  };
  skipSpaces();
  if (line.empty() || line.front() != '#') return std::nullopt;
  line.remove_prefix(1);
  skipSpaces();
  constexpr std::string_view kInclude = "include";
  if (!line.starts_with(kInclude)) return std::nullopt;
  line.remove_prefix(kInclude.size());
  skipSpaces();
  if (line.empty()) return std::nullopt;
  const char close = line.front() == '"' ? '"' : line.front() == '<' ? '>' : '\0';
  if (close == '\0') return std::nullopt;
  line.remove_prefix(1);
  constexpr std::string_view kUiRoot = "Tarv.UI/";
  if (!line.starts_with(kUiRoot)) return std::nullopt;
  line.remove_prefix(kUiRoot.size());
  const std::size_t end = line.find(close);
  if (end == std::string_view::npos) return std::nullopt;
  return std::string(line.substr(0, end));
}

// Why a file of `fromFolder` may not include the UI header at `included` (the path after
// "Tarv.UI/"), or none when it may.
std::optional<std::string> IncludeBreak(std::string_view fromFolder, std::string_view included) {
  const std::size_t slash = included.find('/');
  const std::string_view toFolder =
      slash == std::string_view::npos ? std::string_view() : included.substr(0, slash);
  const std::optional<std::size_t> to = UiLayerRank(toFolder);
  if (!to) return "it names no folder of the order";
  const std::optional<std::size_t> from = UiLayerRank(fromFolder);
  if (!from) return "its file lives in no folder of the order";
  if (*to <= *from) return std::nullopt;
  if (*from == 0) return "the kit includes no area";
  return std::string(fromFolder) + " includes " + std::string(toFolder) + ", an area above it";
}

struct UiSourceFile {
  std::string relative;  // to src/Tarv.UI
  std::filesystem::path path;
};

std::filesystem::path UiSourceRoot() {
  return std::filesystem::path(ORLITH_CONTENT_SOURCE_DIR) / ".." / "src" / "Tarv.UI";
}

std::vector<UiSourceFile> UiSourceFiles() {
  std::vector<UiSourceFile> files;
  const std::filesystem::path root = UiSourceRoot();
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    files.push_back({entry.path().lexically_relative(root).generic_string(), entry.path()});
  }
  std::sort(files.begin(), files.end(),
            [](const UiSourceFile& a, const UiSourceFile& b) { return a.relative < b.relative; });
  return files;
}

std::string Listed(const std::vector<std::string>& lines) {
  std::ostringstream out;
  out << lines.size() << ":\n";
  for (const std::string& line : lines) out << "  " << line << "\n";
  return out.str();
}

TEST(IncludeRuleTest, TheRuleAllowsOnlyTheKitAndTheFoldersBelow) {
  struct Case {
    const char* line;
    const char* from;
    bool included;  // the line includes a UI header
    bool breaks;
  };
  const std::vector<Case> cases = {
      {R"(#include "Tarv.UI/Kit/Popups/PopupNames.h")", "Hub", true, false},
      {R"(#include "Tarv.UI/Kit/Popups/PopupNames.h")", "Kit", true, false},
      {R"(#include "Tarv.UI/Hub/HubTexts.h")", "Kit", true, true},
      {R"(#include "Tarv.UI/Settings/SettingsScreen.h")", "Kit", true, true},
      {R"(#include "Tarv.UI/Social/Groups/GroupTexts.h")", "Social", true, false},
      {R"(#include "Tarv.UI/Social/Groups/GroupTexts.h")", "Rewards", true, false},
      {R"(#include "Tarv.UI/Rewards/Activities/ActivityTexts.h")", "Social", true, true},
      {R"(#include "Tarv.UI/Battle/Modes/ModeLobbyNeighbours.h")", "Shop", true, true},
      {R"(#include "Tarv.UI/Character/Profile/ProfileStandins.h")", "Battle", true, false},
      {R"(#include "Tarv.UI/Battle/Launch/OpponentTables.h")", "Hub", true, false},
      {R"(#include "Tarv.UI/Hub/HubTexts.h")", "Battle", true, true},
      {R"(  #  include <Tarv.UI/Hub/HubTexts.h>)", "Live", true, true},
      {R"(#include "Tarv.UI/Panels/Old.h")", "Hub", true, true},
      {R"(#include "Tarv.UI/Stray.h")", "Hub", true, true},
      {R"(#include "Tarv.UI/Kit/UiKitTexts.h")", "Elsewhere", true, true},
      {R"(// #include "Tarv.UI/Hub/HubTexts.h")", "Kit", false, false},
      {R"(#include "Tarv.Core/Content/ScreenNavigator.h")", "Kit", false, false},
      {R"(#include "tests/src/Tarv.UI/Hub/Fixture.h")", "Kit", false, false},
      {R"(#pragma once)", "Kit", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + ": " + c.line);
    const std::optional<std::string> included = IncludedUiPath(c.line);
    ASSERT_EQ(included.has_value(), c.included);
    if (!included) continue;
    EXPECT_EQ(IncludeBreak(c.from, *included).has_value(), c.breaks);
  }
  // Each folder may include every folder at or below it and none above.
  for (std::size_t from = 0; from < kUiLayerOrder.size(); ++from) {
    for (std::size_t to = 0; to < kUiLayerOrder.size(); ++to) {
      const std::string header = std::string(kUiLayerOrder[to]) + "/X.h";
      EXPECT_EQ(IncludeBreak(kUiLayerOrder[from], header).has_value(), to > from)
          << kUiLayerOrder[from] << " -> " << header;
    }
  }
}

TEST(IncludeRuleTest, NoFileOfTheUiIncludesAFolderAboveItsOwn) {
  const std::vector<UiSourceFile> files = UiSourceFiles();
  ASSERT_FALSE(files.empty()) << UiSourceRoot();
  std::vector<std::string> breaks;
  std::size_t includes = 0;
  for (const UiSourceFile& file : files) {
    const std::string from = file.relative.substr(0, file.relative.find('/'));
    std::ifstream in(file.path);
    ASSERT_TRUE(in) << file.path;
    std::string line;
    for (std::size_t number = 1; std::getline(in, line); ++number) {
      const std::optional<std::string> included = IncludedUiPath(line);
      if (!included) continue;
      ++includes;
      if (const std::optional<std::string> why = IncludeBreak(from, *included)) {
        breaks.push_back("src/Tarv.UI/" + file.relative + ":" + std::to_string(number) +
                         " -> Tarv.UI/" + *included + " (" + *why + ")");
      }
    }
  }
  // A scan that found nothing to check would pass whatever the sources held.
  EXPECT_GT(includes, 1000u);
  EXPECT_TRUE(breaks.empty()) << "Includes that break the order " << Listed(breaks);
}

TEST(IncludeRuleTest, EveryFileLivesInOneOfTheTwelveFoldersUnderAName) {
  std::vector<std::string> strays;
  std::map<std::string, std::vector<std::string>> byName;
  for (const UiSourceFile& file : UiSourceFiles()) {
    const std::size_t slash = file.relative.find('/');
    if (slash == std::string::npos || !UiLayerRank(file.relative.substr(0, slash))) {
      strays.push_back("src/Tarv.UI/" + file.relative);
    }
    byName[file.path.filename().string()].push_back("src/Tarv.UI/" + file.relative);
  }
  EXPECT_TRUE(strays.empty()) << "Files outside the twelve folders " << Listed(strays);
  std::vector<std::string> shared;
  for (const auto& [name, paths] : byName) {
    if (paths.size() < 2) continue;
    std::string line = name + ":";
    for (const std::string& path : paths) line += " " + path;
    shared.push_back(line);
  }
  EXPECT_TRUE(shared.empty()) << "File names held by more than one file " << Listed(shared);
}

// The order the docs state is this one, written as "Kit < Settings < ... < Hub".
TEST(IncludeRuleTest, TheDocsStateTheSameOrder) {
  std::string order;
  for (std::string_view folder : kUiLayerOrder) {
    if (!order.empty()) order += " < ";
    order += folder;
  }
  std::ifstream docs(std::filesystem::path(ORLITH_CONTENT_SOURCE_DIR) / ".." / "docs" / "ui.md");
  ASSERT_TRUE(docs);
  std::ostringstream text;
  text << docs.rdbuf();
  EXPECT_NE(text.str().find(order), std::string::npos) << "docs/ui.md does not state " << order;
}

}  // namespace
}  // namespace Tarv::UI
