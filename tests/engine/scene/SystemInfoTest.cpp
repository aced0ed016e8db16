/*
 * Checks the machine description against the running Linux host, and then with part of it
 * replaced. Overrides are static state that the getters consult, and a field left unset falls
 * through to the real value. Setting an empty Overrides object brings the real values back.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <thread>

#include "engine/scene/SystemInfo.h"

namespace Engine {
namespace {

TEST(SystemInfoTest, RealValuesDescribeThisLinuxMachine) {
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(SystemInfo::OperatingSystem().rfind("Linux ", 0), 0u) << SystemInfo::OperatingSystem();
  EXPECT_FALSE(SystemInfo::DeviceModel().empty());
  char host[256] = {};
  // One byte is held back from the zeroed buffer, so the name stays terminated even if it is cut
  // short.
  ASSERT_EQ(gethostname(host, sizeof(host) - 1), 0);
  EXPECT_EQ(SystemInfo::DeviceName(), host);
  EXPECT_EQ(SystemInfo::DeviceType(), DeviceType::Desktop);
  EXPECT_GT(SystemInfo::SystemMemorySize(), 0);
  EXPECT_GE(SystemInfo::ProcessorCount(), 1);
  EXPECT_EQ(SystemInfo::GraphicsShaderLevel(), 50);
  // The support value is a set of flags, so the expected one is built by combining three of them.
  EXPECT_EQ(static_cast<std::int32_t>(SystemInfo::CopyTextureSupport()),
            static_cast<std::int32_t>(CopyTextureSupport::Basic) |
                static_cast<std::int32_t>(CopyTextureSupport::TextureToRT) |
                static_cast<std::int32_t>(CopyTextureSupport::RTToTexture));
}

TEST(SystemInfoTest, OverridesReplaceOnlyWhatTheySet) {
  const std::string realName = SystemInfo::DeviceName();
  SystemInfo::Overrides overrides;
  overrides.deviceType = DeviceType::Handheld;
  overrides.deviceModel = "Phone 12";
  overrides.systemMemorySize = 2999;
  SystemInfo::SetOverrides(overrides);
  EXPECT_EQ(SystemInfo::DeviceType(), DeviceType::Handheld);
  EXPECT_EQ(static_cast<int>(SystemInfo::DeviceType()), 1);
  EXPECT_EQ(SystemInfo::DeviceModel(), "Phone 12");
  EXPECT_EQ(SystemInfo::SystemMemorySize(), 2999);
  EXPECT_EQ(SystemInfo::DeviceName(), realName);
  // The overrides are static, so they are cleared here to keep them from outliving the test.
  SystemInfo::SetOverrides({});
  EXPECT_EQ(SystemInfo::DeviceType(), DeviceType::Desktop);
}

}  // namespace
}  // namespace Engine
