// The hub's documents (Home, the popups under UI/HubPopups and the chat panels under UI/Chat) give every text an alignment the
// text generator lays out: any other value fails the layout and the text is never drawn (the
// mail's body, the loadout item's description and the chat panels' online counts were written
// so and showed nothing). The chat panels' documents are read too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/text/TextGenerationSettings.h"

namespace {

namespace fs = std::filesystem;
using Engine::TextAlignmentOptions;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(HubDocumentTextTest, EveryTextOfTheHubsDocumentsHasAnAlignmentThatLaysOut) {
  const std::set<int> valid = {
      static_cast<int>(TextAlignmentOptions::TopLeft),    static_cast<int>(TextAlignmentOptions::Top),
      static_cast<int>(TextAlignmentOptions::TopRight),   static_cast<int>(TextAlignmentOptions::Left),
      static_cast<int>(TextAlignmentOptions::Center),     static_cast<int>(TextAlignmentOptions::Right),
      static_cast<int>(TextAlignmentOptions::BottomLeft), static_cast<int>(TextAlignmentOptions::Bottom),
      static_cast<int>(TextAlignmentOptions::BottomRight)};
  const fs::path content(ORLITH_CONTENT_SOURCE_DIR);
  std::vector<fs::path> documents = {content / "scenes" / "Home.scene.json"};
  for (const char* folder : {"HubPopups", "Chat"}) {
    for (const auto& entry : fs::directory_iterator(content / "UI" / folder)) {
      if (entry.path().extension() == ".json") documents.push_back(entry.path());
    }
  }
  ASSERT_GT(documents.size(), 5u);
  const std::regex alignment(R"re("alignment"\s*:\s*(-?\d+))re");
  std::size_t texts = 0;
  for (const fs::path& document : documents) {
    SCOPED_TRACE(document.filename().string());
    const std::string text = ReadAll(document);
    ASSERT_FALSE(text.empty());
    for (auto found = std::sregex_iterator(text.begin(), text.end(), alignment); found != std::sregex_iterator();
         ++found) {
      ++texts;
      EXPECT_TRUE(valid.count(std::stoi((*found)[1].str()))) << (*found)[0].str();
    }
  }
  EXPECT_GT(texts, 100u);
}

}  // namespace
