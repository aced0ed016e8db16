#include "Tarv.Game/Session/ParticipantProgressTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Game/GameTexts.h"
#include "Tarv.Game/Session/DeviceTierProbe.h"
#include "Tarv.Game/Session/ItemKeyTable.h"
#include "Tarv.Game/Session/KeyTextMap.h"
#include "Tarv.Libs/LibsTexts.h"
#include "engine/scene/Application.h"
#include "engine/scene/SystemInfo.h"

namespace Tarv::Game {
namespace {

namespace Realtime = Config::ProtocolTexts::Realtime;

TEST(ParticipantProgressTable, StoresKnownStatesClampedAndIgnoresOthers) {
  ParticipantProgressTable table;
  EXPECT_TRUE(table.Set(7, std::string(Realtime::kProgressState1), 150));
  ProgressEntry entry = table.TryGet(7);
  EXPECT_EQ(entry.kind, 1);
  EXPECT_EQ(entry.percent, 100);
  EXPECT_FLOAT_EQ(ParticipantProgressTable::Fraction(entry), 1.0f);
  EXPECT_EQ(ParticipantProgressTable::Label(entry), "100%");

  EXPECT_FALSE(table.Set(7, std::string("LOADING"), 5));
  EXPECT_FALSE(table.Set(7, std::nullopt, 5));
  EXPECT_EQ(table.TryGet(7).percent, 100);
  EXPECT_TRUE(table.Set(8, std::string(Realtime::kProgressState2), -3));
  EXPECT_EQ(table.TryGet(8).percent, 0);
  EXPECT_EQ(table.Count(), 2u);
  table.Clear();
  EXPECT_EQ(table.Count(), 0u);
}

TEST(ParticipantProgressTable, LabelsAndFractionsByKind) {
  const std::pair<ProgressEntry, std::pair<std::string, float>> cases[] = {
      {{0, 0}, {std::string(GameTexts::kProgressNone), 0.0f}},
      {{2, 45}, {"45%", 0.45f}},
      {{3, 20}, {std::string(GameTexts::kProgressComplete), 1.0f}},
      {{4, 80}, {std::string(GameTexts::kProgressKind4), 0.0f}},
  };
  for (const auto& [entry, expected] : cases) {
    EXPECT_EQ(ParticipantProgressTable::Label(entry), expected.first);
    EXPECT_FLOAT_EQ(ParticipantProgressTable::Fraction(entry), expected.second);
  }
  ParticipantProgressTable empty;
  EXPECT_EQ(ParticipantProgressTable::Label(empty.TryGet(1)), GameTexts::kProgressNone);
}

TEST(ItemKeyTable, HoldsTheEightSpecialItemsWithTheirScales) {
  for (std::int64_t id = 503; id <= 510; ++id) EXPECT_TRUE(ItemKeyTable::Contains(id)) << id;
  EXPECT_FALSE(ItemKeyTable::Contains(502));
  EXPECT_FALSE(ItemKeyTable::GetText(511).has_value());
  EXPECT_EQ(ItemKeyTable::FindId(GameTexts::kItemKeys[2]), 505);
  EXPECT_EQ(ItemKeyTable::FindId("elsewhere"), 0);
  EXPECT_TRUE(ItemKeyTable::ContainsText(GameTexts::kItemKeys[7]));
  ASSERT_TRUE(ItemKeyTable::ScaleForId(503).has_value());
  EXPECT_FLOAT_EQ(ItemKeyTable::ScaleForId(503)->x, 44.0f);
  EXPECT_FLOAT_EQ(ItemKeyTable::ScaleForId(510)->y, 46.0f);
  EXPECT_FALSE(ItemKeyTable::ScaleForId(1).has_value());
  EXPECT_FALSE(ItemKeyTable::ScaleFor("nothing").has_value());
}

TEST(KeyTextMap, EveryServiceErrorTextHasItsOwnDisplayTextAndOthersTheDefault) {
  EXPECT_EQ(KeyTextMap::Count(), 41u);
  std::set<std::string_view> shown;
  for (std::size_t i = 0; i < Realtime::kErrorTexts.size(); ++i) {
    EXPECT_EQ(KeyTextMap::Get(Realtime::kErrorTexts[i]), GameTexts::kRealtimeErrorDisplay[i]);
    shown.insert(KeyTextMap::Get(Realtime::kErrorTexts[i]));
  }
  EXPECT_EQ(shown.size(), 41u);
  EXPECT_EQ(KeyTextMap::Get("ROOM_FULL"), KeyTextMap::DefaultText());
  EXPECT_EQ(KeyTextMap::Get(""), KeyTextMap::DefaultText());
  EXPECT_EQ(KeyTextMap::GetOrDefault(std::optional<std::string>()), KeyTextMap::DefaultText());
}

struct Device {
  bool mobile;
  std::int32_t memory;
  std::int32_t shaderLevel;
  std::string model;
};

void UseDevice(const Device& device) {
  Engine::Application::SetPlatformForTesting(device.mobile ? Engine::RuntimePlatform::Android
                                                           : Engine::RuntimePlatform::LinuxPlayer);
  Engine::SystemInfo::Overrides overrides;
  overrides.systemMemorySize = device.memory;
  overrides.graphicsShaderLevel = device.shaderLevel;
  overrides.deviceModel = device.model;
  Engine::SystemInfo::SetOverrides(overrides);
}

TEST(DeviceTierProbe, PicksAndClampsPresetsByPlatformMemoryAndShaderLevel) {
  const auto& q = Libs::LibsTexts::kQualityNames;
  struct Case {
    Device device;
    std::string_view tier;
    bool high;
    std::string_view clampedFrom4;
    std::string_view clampedFrom3;
  };
  const Case cases[] = {
      {{false, 1000, 20, ""}, q[2], true, q[4], q[3]},
      {{true, 8000, 50, "Pixel"}, q[2], true, q[3], q[3]},
      {{true, 5999, 50, "Pixel"}, q[2], false, q[2], q[2]},
      {{true, 6000, 44, "Pixel"}, q[1], false, q[2], q[2]},
      {{true, 6000, 45, "Pixel"}, q[2], true, q[3], q[3]},
      {{true, 3500, 50, "Pixel"}, q[1], false, q[2], q[2]},
      {{true, 2999, 50, "Pixel"}, q[0], false, q[2], q[2]},
      {{true, 8000, 50, "Mali-400 MP"}, q[0], true, q[3], q[3]},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.device.model + " " + std::to_string(c.device.memory));
    UseDevice(c.device);
    EXPECT_EQ(DeviceTierProbe::GetTier(), c.tier);
    EXPECT_EQ(DeviceTierProbe::CanUseHighPreset(), c.high);
    EXPECT_EQ(DeviceTierProbe::ClampPreset(q[4]), c.clampedFrom4);
    EXPECT_EQ(DeviceTierProbe::ClampPreset(q[3]), c.clampedFrom3);
    EXPECT_EQ(DeviceTierProbe::ClampPreset("Ultra"), "Ultra");
  }
}

}  // namespace
}  // namespace Tarv::Game
