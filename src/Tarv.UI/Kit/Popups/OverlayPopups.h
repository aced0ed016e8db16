#pragma once
// OverlayPopupBase: popups that draw above the screen that opened them, whatever canvas that
// screen lives on: the popup's own canvas (with a raycaster, so it takes clicks) raised above
// its parent's canvas or put on sorting layer A or B, then kept in front of its reference's
// canvas, or of what is showing (PopupSorting); under a shared canvas it is the last sibling.
// NoticePopup: a message with a confirm button and an optional one-shot callback, dropped by
// every Show, Close and hide request so a dismissed notice never runs it later. InfoPopup: a
// title and a message with a close button. Both show and hide through their AnimatedShowHide.
// Owned by: their GameObjects. Thread: main thread.

#include <functional>
#include <string>
#include <string_view>

#include "Tarv.UI/Kit/Popups/AnimatedShowHide.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class OverlayPopupBase : public Engine::Behaviour {
  ENGINE_ABSTRACT_COMPONENT(OverlayPopupBase, Engine::Behaviour)
  ENGINE_FIELDS(reference_)

 public:
  static constexpr std::string_view kSortingLayerA = "Popup";
  static constexpr std::string_view kSortingLayerB = "Overlay";

  OverlayPopupBase& SetReference(Engine::Ref<Engine::Transform> opener);
  void EnsureCanvas();
  Engine::Ref<Engine::Canvas> GetParentCanvas() const;
  void RaiseAboveReference();
  OverlayPopupBase& RaiseAboveParentCanvas();
  OverlayPopupBase& UseSortingLayerA();
  OverlayPopupBase& UseSortingLayerB();
  const Engine::Ref<Engine::Canvas>& OwnCanvas() const { return canvas_; }

 protected:
  OverlayPopupBase() = default;
  void Awake() override { EnsureCanvas(); }

 private:
  void RaiseAbove(const Engine::Ref<Engine::Canvas>& parent);
  OverlayPopupBase& UseLayer(std::string_view layer);

  Engine::Ref<Engine::Transform> reference_;
  Engine::Ref<Engine::Canvas> canvas_;
};

class NoticePopup final : public OverlayPopupBase {
  ENGINE_COMPONENT(NoticePopup, OverlayPopupBase)
  ENGINE_FIELDS(showHide_, confirmButton_, message_, title_, buttonLabel_)
  ENGINE_INVOKABLE(OnConfirm, Close)

 public:
  static constexpr std::string_view kDefaultTitle = "Notice";
  static constexpr std::string_view kDefaultButton = "OK";

  void Show(std::string message);
  NoticePopup& ShowWithCallback(std::string message, std::function<void()> onConfirm);
  NoticePopup& SetTitle(std::string text);
  NoticePopup& SetButtonText(std::string text);
  void ResetTexts();
  void Close();
  void OnConfirm();

  bool HasCallback() const { return static_cast<bool>(callback_); }
  const Engine::Ref<Engine::Text>& Title() const { return title_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Ref<AnimatedShowHide> showHide_;
  Engine::Ref<Engine::Button> confirmButton_;
  Engine::Ref<Engine::Text> message_;
  Engine::Ref<Engine::Text> title_;
  Engine::Ref<Engine::Text> buttonLabel_;
  std::function<void()> callback_;
  Engine::EventToken hideRequest_;
};

class InfoPopup final : public OverlayPopupBase {
  ENGINE_COMPONENT(InfoPopup, OverlayPopupBase)
  ENGINE_FIELDS(showHide_, title_, message_, closeButton_)
  ENGINE_INVOKABLE(Close)

 public:
  void Show(std::string title, std::string message);
  void ShowFor(Engine::Ref<Engine::Transform> opener, std::string title, std::string message);
  void Close();

 protected:
  void Awake() override;

 private:
  Engine::Ref<AnimatedShowHide> showHide_;
  Engine::Ref<Engine::Text> title_;
  Engine::Ref<Engine::Text> message_;
  Engine::Ref<Engine::Button> closeButton_;
};

}  // namespace Tarv::UI
