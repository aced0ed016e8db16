/*
 * Paints the swatch from its colour text and sends each pick through one shared static event, with
 * isSelected_ blocking repeats until Deselect clears it.
 */
#include "Tarv.UI/Kit/Widgets/OneShotNotifier.h"

#include "engine/runtime/StaticReset.h"
#include "engine/scene/Math/ColorUtility.h"

namespace Tarv::UI {

Engine::Event<const Engine::Ref<OneShotNotifier>&>& OneShotNotifier::Triggered() {
  static Engine::Event<const Engine::Ref<OneShotNotifier>&> event;
  return event;
}

ENGINE_STATIC_RESET("Tarv.UI.OneShotNotifier", { OneShotNotifier::Triggered().Clear(); })

void OneShotNotifier::AddTriggered(const Handler& handler) { Triggered().Add(handler); }
void OneShotNotifier::RemoveTriggered(const Handler& handler) { Triggered().Remove(handler); }

void OneShotNotifier::ApplyColour() {
  if (!swatch_) return;
  const std::string& text = ColourText();
  swatch_->SetColor(
      Engine::ColorUtility::ParseHtmlString(text).value_or(Engine::Color(1.0f, 1.0f, 1.0f, 1.0f)));
}

void OneShotNotifier::Trigger() {
  if (isSelected_) return;
  // Set before the event is raised, so a handler that calls Deselect on this swatch leaves it
  // ready to trigger again.
  isSelected_ = true;
  Triggered().Invoke(Engine::Ref<OneShotNotifier>(this));
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::OneShotNotifier)
