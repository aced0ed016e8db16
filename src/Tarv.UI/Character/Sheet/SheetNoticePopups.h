#pragma once
// PaidResetPopup clears the player's point allocation for 300 of the account balance (a
// balance of exactly 300 is enough; less opens the link popup and sends nothing), then
// publishes AllocationResetEvent and closes. LinkNoticePopup shows a notice text and link
// from the backend and tells the backend it was shown; a failed load keeps the previous text
// and link and ends in the unobserved-task log line.
// Owned by: their GameObjects (made by the popup registry). Thread: main thread.

#include <functional>
#include <string>

#include "Tarv.UI/Character/Sheet/SheetTexts.h"
#include "Tarv.UI/Kit/Popups/PopupWindow.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

// Published on Core::TypeEventBus after a successful paid reset.
struct AllocationResetEvent {};

class PaidResetPopup : public Engine::Behaviour {
  ENGINE_COMPONENT(PaidResetPopup, Engine::Behaviour)
  ENGINE_INVOKABLE(Confirm, OpenLink, Close)

 public:
  PaidResetPopup() = default;

  void Show();
  void Confirm();
  void OpenLink();
  void Close();

  std::int64_t Cost() const { return cost_; }
  const Engine::Ref<Engine::Button>& LinkButton() const { return linkButton_; }
  const Engine::Ref<Engine::Button>& ConfirmButton() const { return confirmButton_; }
  const Engine::Ref<PopupWindow>& Window() const { return window_; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  std::int64_t cost_ = DataScreens::SheetTexts::kResetCost;
  Engine::Ref<Engine::Button> linkButton_;
  Engine::Ref<Engine::Button> confirmButton_;
  Engine::Ref<PopupWindow> window_;
};

class LinkNoticePopup : public Engine::Behaviour {
  ENGINE_COMPONENT(LinkNoticePopup, Engine::Behaviour)
  ENGINE_FIELDS(window_, noticeText_)
  ENGINE_INVOKABLE(Reload, OpenLink, Close)

 public:
  LinkNoticePopup();

  void Show();
  void Reload();
  void OpenLink();
  void Close();
  // Tells the backend that the notice was shown; a failure is a log line and nothing else.
  static void NotifyShown(Engine::Ref<Engine::Behaviour> owner);

  std::function<void()> onClosed;
  const std::string& Link() const { return link_; }
  const Engine::Ref<Engine::Text>& NoticeText() const { return noticeText_; }

 private:
  void Load();

  Engine::Ref<PopupWindow> window_;
  Engine::Ref<Engine::Text> noticeText_;
  std::string link_;
};

}  // namespace Tarv::UI
