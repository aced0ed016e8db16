#pragma once
// AlertPopup: the title-and-message alert screens raise after an action. The title colour is
// fixed per entry point (A for Show and ShowWithButton, B for ShowAnimated, white when the
// literal does not parse); an optional extra button grows the panel by exactly 110 units
// however often it is shown; the canvas sorting read at Awake is put back at every Close,
// which also raises onClosed(true), shown or not.
// Owned by: its GameObject (made by the popup registry). Thread: main thread.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent1.h"

namespace Tarv::UI {

class AlertPopup : public Engine::Behaviour {
  ENGINE_COMPONENT(AlertPopup, Engine::Behaviour)
  ENGINE_FIELDS(onClosed_, titleText_, messageText_, panel_, extraButton_, extraButtonLabel_)
  ENGINE_INVOKABLE(Close, Open)

 public:
  AlertPopup() = default;

  void Show(std::string title, std::string message);
  void ShowAnimated(std::string title, std::string message);
  void ShowWithButton(std::string title, std::string message, std::string buttonLabel,
                      std::function<void()> onClick);
  void HideExtraButton();
  void SetSorting(std::string layerName, std::int32_t order);
  void SetTexts(std::string title, std::string message);
  void Open();
  void OpenAlias() { Open(); }
  void Close();

  Engine::UiEvent1<bool>& OnClosed() { return onClosed_; }
  const Engine::Ref<Engine::Text>& TitleText() const { return titleText_; }
  const Engine::Ref<Engine::Text>& MessageText() const { return messageText_; }
  const Engine::Ref<Engine::GameObject>& Panel() const { return panel_; }
  const Engine::Ref<Engine::Button>& ExtraButton() const { return extraButton_; }
  const Engine::Ref<Engine::Canvas>& PopupCanvas() const { return canvas_; }

 protected:
  void Awake() override;

 private:
  void ShowWithColour(std::string title, std::string message, std::string_view colour);
  void GrowPanel(float delta);

  Engine::UiEvent1<bool> onClosed_;
  Engine::Ref<Engine::Text> titleText_;
  Engine::Ref<Engine::Text> messageText_;
  Engine::Ref<Engine::GameObject> panel_;
  Engine::Ref<Engine::Button> extraButton_;
  Engine::Ref<Engine::Text> extraButtonLabel_;
  bool extraButtonShown_ = false;
  Engine::Ref<Engine::Canvas> canvas_;
  std::string savedSortingLayerName_;
  std::int32_t savedSortingOrder_ = 0;
};

}  // namespace Tarv::UI
