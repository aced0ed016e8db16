#pragma once
// The group home's small popups, each hosting a PopupWindow shown with the kit's pop-in:
// - GroupNoticePopup: the group's notice text, shown at once; the notice is then acknowledged
//   to the backend (not awaited, no overlay); a failed acknowledgement is only logged and the
//   popup stays as it is.
// - ValuePopup: one number from the backend in compact form, fetched under the loading overlay
//   before the window opens; a failure goes to the error handler and the window stays closed.
// - PopupHost: a window shown as it is.
// - PlaceholderComponent: holds nothing and does nothing.
// Owned by: their GameObjects. Thread: main thread.

#include <string>

#include "Tarv.UI/Kit/Popups/PopupWindow.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class GroupNoticePopup final : public Engine::Behaviour {
  ENGINE_COMPONENT(GroupNoticePopup, Engine::Behaviour)
  ENGINE_FIELDS(window_, textLabel_)

 public:
  GroupNoticePopup() = default;

  void Show(std::string text);
  void AcknowledgeAsync();

  const Engine::Ref<PopupWindow>& Window() const { return window_; }
  const Engine::Ref<Engine::Text>& TextLabel() const { return textLabel_; }

 private:
  Engine::Ref<PopupWindow> window_;
  Engine::Ref<Engine::Text> textLabel_;
};

class ValuePopup final : public Engine::Behaviour {
  ENGINE_COMPONENT(ValuePopup, Engine::Behaviour)
  ENGINE_FIELDS(window_, valueLabel_)

 public:
  ValuePopup() = default;

  void Open();
  void RefreshAsync();

  const Engine::Ref<PopupWindow>& Window() const { return window_; }
  const Engine::Ref<Engine::Text>& ValueLabel() const { return valueLabel_; }

 private:
  Engine::Ref<PopupWindow> window_;
  Engine::Ref<Engine::Text> valueLabel_;
};

class PopupHost final : public Engine::Behaviour {
  ENGINE_COMPONENT(PopupHost, Engine::Behaviour)
  ENGINE_FIELDS(window_)

 public:
  PopupHost() = default;
  void Open();
  const Engine::Ref<PopupWindow>& Window() const { return window_; }

 private:
  Engine::Ref<PopupWindow> window_;
};

class PlaceholderComponent final : public Engine::Behaviour {
  ENGINE_COMPONENT(PlaceholderComponent, Engine::Behaviour)

 public:
  PlaceholderComponent() = default;
  void First() {}
  void Second() {}
};

}  // namespace Tarv::UI
