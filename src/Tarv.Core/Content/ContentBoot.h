#pragma once
// The content part of the program's start, until the boot screen takes it over: when a
// content server is configured (ORLITH_CONTENT_URL), a start-up hook registers the
// program's built-in scenes and starts this component, which brings the content catalogue
// up, initialises the sprite provider with its transition art, and opens the first scene
// through the screen navigator.
// Owned by: its GameObject (survives scene loads). Thread: main thread.

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"

namespace Tarv::Core {

class ContentBoot final : public Engine::Behaviour {
  ENGINE_COMPONENT(ContentBoot, Engine::Behaviour)

 public:
  static constexpr std::string_view kContentUrlVariable = "ORLITH_CONTENT_URL";
  // The served catalogue's path below the content address.
  static constexpr std::string_view kCatalogPath = "content/catalog.json";

  // Start-up hook: nothing unless a content address is configured.
  static void StartUp();
  static std::optional<std::string> ConfiguredUrl();

  bool IsDone() const { return done_; }

 protected:
  void Start() override;

 private:
  Engine::Coroutine Run();
  bool done_ = false;
};

}  // namespace Tarv::Core
