#include "Tarv.Libs/OpenUrlButton.h"

#include "engine/scene/Application.h"

namespace Tarv::Libs {

void OpenUrlButton::OpenUrl(std::string_view url) { Engine::Application::OpenURL(url); }

void OpenUrlButton::OpenConfiguredUrl() { OpenUrl(url_); }

void OpenUrlButton::Awake() {
  button_ = GetComponent<Engine::Button>();
  if (!button_) return;
  button_->OnClick().AddListener(
      Engine::UiEvent::Listener::Bind(this, &OpenUrlButton::OpenConfiguredUrl));
}

void OpenUrlButton::OnDestroy() {
  if (!button_) return;
  button_->OnClick().RemoveListener(
      Engine::UiEvent::Listener::Bind(this, &OpenUrlButton::OpenConfiguredUrl));
}

}  // namespace Tarv::Libs

ENGINE_DEFINE_FIELDS(Tarv::Libs::OpenUrlButton)
