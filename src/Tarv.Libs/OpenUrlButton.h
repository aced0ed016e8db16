#pragma once
// OpenUrlButton: opens its web address with the desktop's handler (Application::OpenURL)
// when the button on the same object is clicked. It hooks the button when it wakes; an
// object without a button does nothing.
// Owned by: its GameObject. Thread: main thread only.

#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"

namespace Tarv::Libs {

class OpenUrlButton final : public Engine::Behaviour {
  ENGINE_COMPONENT(OpenUrlButton, Engine::Behaviour)
  ENGINE_FIELDS(url_)

 public:
  const std::string& Url() const { return url_; }
  void SetUrl(std::string url) { url_ = std::move(url); }

  // Opens any address through the installed URL opener.
  static void OpenUrl(std::string_view url);
  // The click listener: opens Url() as it is at the click.
  void OpenConfiguredUrl();

 protected:
  void Awake() override;
  // The button may outlive this component; its listener must not.
  void OnDestroy() override;

 private:
  std::string url_;
  Engine::Ref<Engine::Button> button_;
};

}  // namespace Tarv::Libs
