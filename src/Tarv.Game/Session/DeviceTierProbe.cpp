#include "Tarv.Game/Session/DeviceTierProbe.h"

#include "Tarv.Game/GameTexts.h"
#include "Tarv.Libs/LibsTexts.h"
#include "engine/scene/Application.h"
#include "engine/scene/SystemInfo.h"

namespace Tarv::Game {

namespace {

std::string Preset(std::size_t level) { return std::string(Libs::LibsTexts::kQualityNames[level]); }

}  // namespace

std::string DeviceTierProbe::GetTier() {
  if (!Engine::Application::IsMobilePlatform()) return Preset(2);
  return GetMobileTier();
}

std::string DeviceTierProbe::GetMobileTier() {
  const std::int32_t memory = Engine::SystemInfo::SystemMemorySize();
  const std::int32_t shaderLevel = Engine::SystemInfo::GraphicsShaderLevel();
  if (IsListedDevice() || memory < 3000 || shaderLevel < 35) return Preset(0);
  if (memory < 4000 || shaderLevel < 45) return Preset(1);
  return Preset(2);
}

bool DeviceTierProbe::IsListedDevice() {
  const std::string model = Engine::SystemInfo::DeviceModel();
  return model.find(GameTexts::kListedDeviceA) != std::string::npos ||
         model.find(GameTexts::kListedDeviceB) != std::string::npos;
}

bool DeviceTierProbe::CanUseHighPreset() {
  if (!Engine::Application::IsMobilePlatform()) return true;
  return Engine::SystemInfo::SystemMemorySize() > 5999 &&
         Engine::SystemInfo::GraphicsShaderLevel() > 44;
}

std::string DeviceTierProbe::ClampPreset(std::string_view preset) {
  if (Engine::Application::IsMobilePlatform() && preset == Libs::LibsTexts::kQualityNames[4]) {
    return CanUseHighPreset() ? Preset(3) : Preset(2);
  }
  if (preset == Libs::LibsTexts::kQualityNames[3] && !CanUseHighPreset()) return Preset(2);
  return std::string(preset);
}

}  // namespace Tarv::Game
