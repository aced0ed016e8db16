#include "Tarv.Game/Errors/SystemNoticePanel.h"

namespace Tarv::Game {

void SystemNoticePanel::SetNoticeObjects(Engine::Ref<Engine::GameObject> noticeA,
                                         Engine::Ref<Engine::GameObject> noticeC,
                                         Engine::Ref<Engine::GameObject> message) {
  noticeA_ = std::move(noticeA);
  noticeC_ = std::move(noticeC);
  message_ = std::move(message);
}

void SystemNoticePanel::Activate(const Engine::Ref<Engine::GameObject>& object) {
  if (object) object->SetActive(true);
}

void SystemNoticePanel::ActivatePanel() { Activate(GetGameObject()); }

void SystemNoticePanel::ShowNoticeA() {
  ++noticeACount_;
  Activate(noticeA_);
  ActivatePanel();
}

void SystemNoticePanel::ShowNoticeC() {
  ++noticeCCount_;
  Activate(noticeC_);
  ActivatePanel();
}

void SystemNoticePanel::ShowMessage(const std::optional<std::string>& text) {
  ++messageCount_;
  Activate(message_);
  ActivatePanel();
  if (text) messageText_ = *text;
}

}  // namespace Tarv::Game
