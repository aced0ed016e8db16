#include "Tarv.Game/Errors/SystemNoticePanel.h"

#include <functional>

#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Core/Scheduling/CoroutineHost.h"
#include "Tarv.Core/Ui/KitPaths.h"
#include "Tarv.Libs/Platform.h"
#include "engine/content/Resources.h"
#include "engine/scene/Application.h"

namespace Tarv::Game {

Engine::Ref<SystemNoticePanel> SystemNoticePanel::Instance() {
  if (!TryGetInstance()) {
    Engine::Ref<Engine::GameObject> prefab =
        Engine::Resources::Load<Engine::GameObject>(Core::KitPaths::kSystemNoticePanelPrefab);
    // The copy registers itself as it wakes.
    if (prefab) (void)Engine::Object::Instantiate(prefab);
  }
  return Core::SingletonBehaviour<SystemNoticePanel>::Instance();
}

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

void SystemNoticePanel::ShowNoticeB() {
  Activate(noticeB_);
  ActivatePanel();
}

void SystemNoticePanel::ShowNoticeC() {
  ++noticeCCount_;
  Activate(noticeC_);
  ActivatePanel();
}

void SystemNoticePanel::ShowNoticeD() {
  Activate(noticeD_);
  ActivatePanel();
}

void SystemNoticePanel::ShowMessage(const std::optional<std::string>& text) {
  ++messageCount_;
  Activate(message_);
  ActivatePanel();
  if (text) {
    messageText_ = *text;
    if (messageLabel_) messageLabel_->SetText(*text);
  }
}

void SystemNoticePanel::Hide() { GetGameObject()->SetActive(false); }

void SystemNoticePanel::Restart() {
  Core::TypeEventBus::Publish(SystemRestartRequested{});
  // One callback for the whole run; it reaches the navigator when it runs, so the panel's
  // own end (it goes with its scene) does not stop it.
  static const std::function<void()> openStart = [] { Core::ScreenNavigator::OpenFirstScene(); };
  Core::CoroutineHost::RunAfter(openStart, kRestartDelaySeconds);
}

void SystemNoticePanel::OpenStorePage() {
  Engine::Application::OpenURL(Libs::Platform::IsAndroid() ? kStoreAddressAndroid
                                                           : kStoreAddressDesktop);
}

void SystemNoticePanel::Close() {
  if (message_) message_->SetActive(false);
  GetGameObject()->SetActive(false);
  Core::ScreenNavigator::OpenAfterSessionScene();
}

}  // namespace Tarv::Game

ENGINE_DEFINE_FIELDS(Tarv::Game::SystemNoticePanel)
