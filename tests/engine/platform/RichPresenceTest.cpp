#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/RichPresence.h"
#include "engine/scene/Application.h"
#include "tests/support/world/TestWorld.h"

namespace Engine {
namespace {

TEST(RichPresenceTest, TextsAndTheStartAreRecordedAndLogged) {
  Orlith::Testing::TestWorld world;
  EXPECT_FALSE(RichPresence::Instance());
  Ref<RichPresence> presence = world.CreateWith<RichPresence>("Presence");
  ASSERT_TRUE(RichPresence::Instance() == presence);

  presence->SetState("In the hub");
  presence->SetDetails("Choosing a battle");
  presence->SetStartTimestamp(1'700'000'123);
  EXPECT_EQ(presence->State(), "In the hub");
  EXPECT_EQ(presence->Details(), "Choosing a battle");
  EXPECT_EQ(presence->StartTimestamp(), 1'700'000'123);
  EXPECT_EQ(presence->UpdateCount(), 3);
  EXPECT_TRUE(world.Logged(LogType::Log, "[rich presence] details = Choosing a battle"));

  std::ifstream in(std::filesystem::path(Application::PersistentDataPath()) /
                   "rich-presence.jsonl");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NE(lines[2].find("\"start\":1700000123"), std::string::npos);
  EXPECT_NE(lines[2].find("\"state\":\"In the hub\""), std::string::npos);

  Object::DestroyImmediate(presence->GetGameObject());
  EXPECT_FALSE(RichPresence::Instance());
}

}  // namespace
}  // namespace Engine
