#pragma once
// The content part of the program's start, until the boot screen takes it over: when a
// content server is configured (ORLITH_CONTENT_URL), a start-up hook registers the
// program's built-in scenes and starts this component, which brings the content catalogue
// up (the kept one, brought up to date from the server when the served hash differs),
// initialises the sprite provider with its transition art, and opens the first scene
// through the screen navigator. A server that cannot be had is one warning line naming the
// address that failed (never its query, which may carry a secret): the kept catalogue is
// used as it is.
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
  // Its served hash, which the update check compares with the kept catalogue's.
  static constexpr std::string_view kCatalogHashPath = "content/catalog.hash";

  // Start-up hook: nothing unless a content address is configured.
  static void StartUp();
  static std::optional<std::string> ConfiguredUrl();
  // The address for a log line: without its query or fragment.
  static std::string WithoutQuery(std::string_view address);

  bool IsDone() const { return done_; }

 protected:
  void Start() override;

 private:
  Engine::Coroutine Run();
  Engine::Coroutine UpdateCatalogue();
  bool done_ = false;
};

}  // namespace Tarv::Core
