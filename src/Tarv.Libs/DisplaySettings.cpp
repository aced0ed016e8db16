#include "Tarv.Libs/DisplaySettings.h"

#include <string>
#include <vector>

#include "Tarv.Libs/LibsTexts.h"
#include "engine/audio/AudioListener.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/NumberFormat.h"
#include "engine/scene/Application.h"
#include "engine/scene/QualitySettings.h"
#include "engine/scene/Screen.h"

namespace Tarv::Libs {

void DisplaySettings::SetQuality(std::string_view name) {
  for (std::size_t level = 0; level < LibsTexts::kQualityNames.size(); ++level) {
    if (LibsTexts::kQualityNames[level] == name) {
      Engine::QualitySettings::SetQualityLevel(static_cast<std::int32_t>(level), true);
      Engine::QualitySettings::SetVSyncCount(0);
      return;
    }
  }
}

void DisplaySettings::SetResolution(std::string_view text, bool fullScreen) {
  std::vector<std::string_view> parts;
  std::string_view rest = text;
  while (true) {
    const auto x = rest.find('x');
    parts.push_back(rest.substr(0, x));
    if (x == std::string_view::npos) break;
    rest.remove_prefix(x + 1);
  }
  if (parts.size() < 2) {
    throw Engine::IndexOutOfRangeError("display settings: resolution '" + std::string(text) +
                                       "' has no 'x' between width and height");
  }
  const std::int32_t width = Engine::NumberFormat::ParseInt32(parts[0]);
  const std::int32_t height = Engine::NumberFormat::ParseInt32(parts[1]);
  Engine::Screen::SetResolution(width, height, fullScreen);
}

void DisplaySettings::SetFullScreen(bool fullScreen) { Engine::Screen::SetFullScreen(fullScreen); }

void DisplaySettings::SetFrameRate(std::string_view text) {
  Engine::QualitySettings::SetVSyncCount(0);
  Engine::Application::SetTargetFrameRate(Engine::NumberFormat::ParseInt32(text));
}

void DisplaySettings::SetVolume(std::string_view text) {
  Engine::AudioListener::SetVolume(Engine::NumberFormat::ParseFloat(text) / 100.0f);
}

}  // namespace Tarv::Libs
