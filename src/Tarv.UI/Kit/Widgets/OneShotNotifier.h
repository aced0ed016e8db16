#pragma once
// OneShotNotifier: the swatch of a colour picker. It shows one colour of a ColourEntry and,
// when picked, announces itself once through one static event that every open customisation
// screen listens to; the listener deselects the swatch it remembered, so a picked swatch
// stays silent until then. A swatch placed by a built-in document (which names no asset) has
// no entry and carries its colour text itself; one without a swatch graphic draws nothing.
// Owned by: its GameObject; the static event holds handlers only. Thread: main thread (the
// event's add and remove are lock-free).

#include <string>

#include "engine/content/ScriptableObject.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Graphic.h"

namespace Tarv::UI {

// A colour as HTML colour text.
class ColourEntry final : public Engine::ScriptableObject {
  ENGINE_SCRIPTABLE_OBJECT(ColourEntry, Engine::ScriptableObject)
  ENGINE_ASSET_FIELDS(Colour)

 public:
  ColourEntry() = default;
  std::string Colour;
};

class OneShotNotifier final : public Engine::Behaviour {
  ENGINE_COMPONENT(OneShotNotifier, Engine::Behaviour)
  ENGINE_FIELDS(swatch_, entry_, colour_)
  ENGINE_INVOKABLE(Trigger)

 public:
  OneShotNotifier() = default;

  using Handler = Engine::Delegate<const Engine::Ref<OneShotNotifier>&>;
  static void AddTriggered(const Handler& handler);
  static void RemoveTriggered(const Handler& handler);
  static Engine::Event<const Engine::Ref<OneShotNotifier>&>& Triggered();

  // The entry's colour on the swatch; white when it cannot be parsed.
  void ApplyColour();
  // The swatch's click: announces itself unless already selected.
  void Trigger();
  // The entry's colour, else the swatch's own.
  const std::string& ColourText() const { return entry_ ? entry_->Colour : colour_; }
  void Deselect() { isSelected_ = false; }
  void MarkSelected() { isSelected_ = true; }
  bool IsSelected() const { return isSelected_; }

  void SetSwatch(Engine::Ref<Engine::Graphic> swatch) { swatch_ = std::move(swatch); }
  void SetEntry(Engine::Ref<ColourEntry> entry) { entry_ = std::move(entry); }
  void SetColourText(std::string colour) { colour_ = std::move(colour); }

 protected:
  void Start() override { ApplyColour(); }

 private:
  Engine::Ref<Engine::Graphic> swatch_;
  Engine::Ref<ColourEntry> entry_;
  std::string colour_;
  bool isSelected_ = false;
};

}  // namespace Tarv::UI
