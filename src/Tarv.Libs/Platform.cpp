#include "Tarv.Libs/Platform.h"

#include <sys/utsname.h>

#include <cmath>
#include <string_view>

#include "Tarv.Libs/LibsTexts.h"
#include "engine/runtime/Guid.h"
#include "engine/runtime/Utf8.h"
#include "engine/scene/Application.h"
#include "engine/scene/Input.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/Screen.h"
#include "engine/scene/SystemInfo.h"

namespace Tarv::Libs {

using Engine::RuntimePlatform;

bool Platform::IsMobile() {
  if (Engine::Application::IsMobilePlatform()) return true;
  return Engine::Input::TouchSupported() &&
         Engine::SystemInfo::DeviceType() == Engine::DeviceType::Handheld;
}

bool Platform::IsDesktop() {
  return !IsMobile() && Engine::SystemInfo::DeviceType() == Engine::DeviceType::Desktop;
}

bool Platform::IsTablet() {
  if (!IsMobile()) return false;
  float dpi = Engine::Screen::Dpi();
  if (dpi <= 0.0f) dpi = LibsTexts::kFallbackDpi;
  const float width = static_cast<float>(Engine::Screen::Width()) / dpi;
  const float height = static_cast<float>(Engine::Screen::Height()) / dpi;
  return std::sqrt(width * width + height * height) >= LibsTexts::kTabletDiagonalInches;
}

bool Platform::IsAndroid() { return Engine::Application::Platform() == RuntimePlatform::Android; }

bool Platform::IsIPhone() {
  return Engine::Application::Platform() == RuntimePlatform::IPhonePlayer;
}

bool Platform::IsWindows() {
  const auto platform = Engine::Application::Platform();
  return platform == RuntimePlatform::WindowsPlayer || platform == RuntimePlatform::WindowsEditor;
}

std::string Platform::GetPlatformName() {
  switch (Engine::Application::Platform()) {
    case RuntimePlatform::OSXEditor:
    case RuntimePlatform::OSXPlayer:
      return std::string(LibsTexts::kPlatformNameMac);
    case RuntimePlatform::WindowsPlayer:
    case RuntimePlatform::WindowsEditor:
      return std::string(Is64Bit() ? LibsTexts::kPlatformNameWindows64
                                   : LibsTexts::kPlatformNameWindows32);
    case RuntimePlatform::IPhonePlayer:
      return std::string(LibsTexts::kPlatformNameIPhone);
    case RuntimePlatform::Android:
      return std::string(LibsTexts::kPlatformNameAndroid);
    case RuntimePlatform::LinuxPlayer:
      return std::string(LibsTexts::kPlatformNameLinux);
    default:
      return std::string(LibsTexts::kPlatformNameOther);
  }
}

bool Platform::Is64Bit() {
  // The machine the kernel runs on, not the width of this build.
  utsname name{};
  if (uname(&name) != 0) return sizeof(void*) == 8;
  const std::string_view machine = name.machine;
  return machine.find("64") != std::string_view::npos;
}

std::string Platform::GetPlatformLabel() {
  if (IsIPhone()) return std::string(LibsTexts::kPlatformLabelIPhone);
  if (IsAndroid()) return std::string(LibsTexts::kPlatformLabelAndroid);
  if (IsMobile()) return std::string(LibsTexts::kPlatformLabelMobile);
  if (Engine::SystemInfo::DeviceType() == Engine::DeviceType::Desktop) {
    return std::string(LibsTexts::kPlatformLabelDesktop);
  }
  return Engine::Utf8::ToLowerInvariant(
      Engine::RuntimePlatformName(Engine::Application::Platform()));
}

std::string Platform::GetOperatingSystem() { return Engine::SystemInfo::OperatingSystem(); }

std::string Platform::GetDeviceId() {
  std::string id = Engine::PlayerPrefs::GetString(LibsTexts::kDeviceIdKey, "");
  if (!id.empty()) return id;
  id = Engine::Guid::NewGuid().ToString();
  Engine::PlayerPrefs::SetString(LibsTexts::kDeviceIdKey, id);
  Engine::PlayerPrefs::Save();
  return id;
}

std::string Platform::GetAppVersion() { return Engine::Application::Version(); }

std::string Platform::GetBuildId() { return Engine::Application::BuildGuid(); }

std::string Platform::GetSystemLanguage() {
  return Engine::Utf8::ToLowerInvariant(
      Engine::SystemLanguageName(Engine::Application::SystemLanguage()));
}

std::string Platform::GetSystemSummary() {
  std::string summary(LibsTexts::kSummaryOpening);
  summary += Engine::Application::Version();
  summary += LibsTexts::kSummaryEngine;
  summary += Engine::Application::EngineVersion();
  summary += LibsTexts::kSummarySeparator;
  summary += Engine::RuntimePlatformName(Engine::Application::Platform());
  summary += LibsTexts::kSummarySeparator;
  summary += Engine::SystemInfo::DeviceModel();
  summary += LibsTexts::kSummarySeparator;
  summary += Engine::SystemInfo::OperatingSystem();
  summary += LibsTexts::kSummaryClosing;
  return summary;
}

}  // namespace Tarv::Libs
