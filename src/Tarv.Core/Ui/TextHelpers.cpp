#include "Tarv.Core/Ui/TextHelpers.h"

#include <optional>
#include <string>

#include "Tarv.Config/ConfigColors.h"
#include "Tarv.Core/Rendering/StyledText.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Time.h"

namespace Tarv::Core {
namespace {

constexpr std::string_view kIconPrefix = "<size=";
constexpr std::string_view kIconMiddle = ">";
constexpr std::string_view kIconSuffix = "</size>";
constexpr std::string_view kWaitLogFormat = "[wait] {0:F2} {1}";

struct WaitState {
  std::int32_t level = 0;
  float timeout = 0.0f;
};
WaitState& Waits() {
  static WaitState state;
  return state;
}

}  // namespace

void TextHelpers::FitSingleLine(const Engine::Ref<Engine::Text>& text) {
  if (!text) return;
  text->SetTextWrappingMode(Engine::TextWrappingModes::NoWrap);
  text->SetEnableAutoSizing(true);
  text->SetFontSizeMin(kFitMinSize);
  text->SetFontSizeMax(kFitMaxSize);
  text->SetOverflowMode(Engine::TextOverflowModes::Ellipsis);
}

void TextHelpers::ApplyColour(const Engine::Ref<Engine::Graphic>& target, std::string_view name) {
  if (!target) return;
  if (Engine::Ref<StyledText> styled = target->GetComponent<StyledText>()) {
    styled->SetStyle(name);
    return;
  }
  // The owned name colours are the named colours: through the tints alone every one of them
  // would draw in the default tint.
  if (std::optional<Engine::Color> named = Config::ConfigColors::FindNamedColor(name)) {
    target->SetColor(*named);
    return;
  }
  target->SetColor(Config::ConfigColors::GetTint(name));
}

void TextHelpers::SetScaledIconText(const Engine::Ref<Engine::Text>& text, std::string_view inner) {
  const float size = text->FontSize();
  text->SetText(std::string(kIconPrefix) + Engine::Format("{0}", size * 0.6f) +
                std::string(kIconMiddle) + std::string(inner) + std::string(kIconSuffix));
  text->SetCharacterSpacing(size * -0.15f);
}

std::int32_t WaitDiagnostics::Level() { return Waits().level; }
void WaitDiagnostics::SetLevel(std::int32_t level) { Waits().level = level; }
float WaitDiagnostics::TimeoutSeconds() { return Waits().timeout; }
void WaitDiagnostics::SetTimeoutSeconds(float seconds) { Waits().timeout = seconds; }
void WaitDiagnostics::Log(std::string_view text) {
  if (Waits().level == 0) return;
  Engine::Debug::LogFormat(kWaitLogFormat, Engine::Time::RealtimeSinceStartup(), std::string(text));
}

}  // namespace Tarv::Core

ENGINE_STATIC_RESET("Tarv::Core::WaitDiagnostics", {
  Tarv::Core::WaitDiagnostics::SetLevel(0);
  Tarv::Core::WaitDiagnostics::SetTimeoutSeconds(0.0f);
})
