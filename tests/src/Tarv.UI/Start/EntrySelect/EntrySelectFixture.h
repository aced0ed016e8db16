#pragma once
// What the entry select tests share: the screen session fixture with an event system, the
// shipped screen document instantiated, answers written from the record declarations the
// client reads, the two tokens, and the read-backs of the scene the navigator was asked for.
// Owned by: each test. Thread: main thread.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Tarv.Config/SessionTokens.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Dto/Endpoints/AccountRecord388.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.UI/Start/EntrySelect/EntrySelectScreen.h"
#include "engine/content/Resources.h"
#include "engine/platform/ProtectedPrefs.h"
#include "engine/records/Record.h"
#include "engine/scene/Application.h"
#include "engine/scene/Object.h"
#include "tests/src/Tarv.UI/Kit/Popups/SessionScreenFixture.h"

namespace Tarv::UI::Testing {

constexpr std::string_view kScreenPrefab = "UI/EntrySelect/EntrySelectScreen";
constexpr const char* kEventsJson = R"({"objects": [{"name": "Events",
  "components": [{"type": "EventSystem"}, {"type": "StandaloneInputModule"}]}]})";

inline EntryRecord Entry(std::uint64_t id, std::string name, std::string variant = "VariantA",
                         std::int32_t number = 1) {
  EntryRecord entry;
  entry.id = id;
  entry.name = std::move(name);
  entry.variant = std::move(variant);
  entry.number = number;
  return entry;
}

class EntrySelectFixture : public SessionScreenFixture {
 protected:
  EntrySelectFixture() {
    StartSession();
    (void)world_.LoadPrefab(kEventsJson)->InstantiateRoots();
    world_.ClearLog();
    logToken_ = Engine::Application::LogMessageReceived().Add(
        [this](const std::string& text, const std::string&, Engine::LogType type) {
          if (type == Engine::LogType::Error && text.find("Scene '") != std::string::npos) {
            overlayAtSceneRequest_.push_back(OverlayOpen());
          }
        });
  }
  ~EntrySelectFixture() override { Engine::Application::LogMessageReceived().Remove(logToken_); }

  static std::string ListPath() { return std::string(Http::EndpointPaths::kAccount388); }
  static std::string DeletePath(std::uint64_t id) {
    return std::string(Http::EndpointPaths::kAccount389) + std::to_string(id);
  }
  void ServeEntries(const std::vector<EntryRecord>& entries) {
    session_.Route("GET", ListPath(), TestSupport::SessionAnswer::Json(Engine::ToJson(entries)));
  }
  static std::string TokenKey() { return *Config::SessionTokens::PrefsKeyB(); }
  // The session runs on the session token; the sign-in kept the account token.
  static void SetTokens(std::optional<std::string> session, std::optional<std::string> kept) {
    if (session) Http::ApiClient::SetAuthToken(*session);
    Config::SessionTokens::SetToken(std::move(session));
    Config::SessionTokens::SetSignInToken(std::move(kept));
  }

  // Instantiates the shipped screen (its Start loads the list) and lets the load end.
  void Open() {
    auto prefab = Engine::Resources::Load<Engine::GameObject>(kScreenPrefab);
    ASSERT_TRUE(prefab);
    root_ = Engine::Object::Instantiate(prefab);
    // As the scene places it: a root named as the document's.
    root_->SetName("EntrySelectScreen");
    screen_ = root_->GetComponent<EntrySelectScreen>();
    ASSERT_TRUE(screen_);
    world_.Step();
    ASSERT_TRUE(world_.RunForSettled(0.5));
  }
  // Runs until the network is quiet and a few frames more.
  void Run() { ASSERT_TRUE(world_.RunForSettled(3.0)); }

  std::string Path(std::string_view below) const {
    return "EntrySelectScreen/" + std::string(below);
  }
  std::vector<bool> SlotsFilled() const {
    std::vector<bool> filled;
    for (const auto& slot : screen_->Slots()) filled.push_back(slot->Filled());
    return filled;
  }
  std::vector<std::string> SlotNames() const {
    std::vector<std::string> names;
    for (const auto& slot : screen_->Slots()) names.push_back(slot->NameText()->GetText());
    return names;
  }
  // How often the navigator was asked for the built-in scene so far: the tests have no such
  // scene, so each request ends in the scene manager's error line naming it.
  std::size_t SceneRequests(std::string_view scene) const {
    const std::string fragment = "Scene '" + std::string(scene) + "'";
    std::size_t count = 0;
    for (const auto& entry : world_.Logs()) {
      if (entry.type == Engine::LogType::Error && entry.text.find(fragment) != std::string::npos)
        ++count;
    }
    return count;
  }
  // Whether the navigator set out to open the content scene: the tests serve no content, so
  // the opening ends in a line of the navigator naming it.
  bool ContentSceneRequested(std::string_view scene) const {
    const std::string fragment = "'" + std::string(scene) + "'";
    for (const auto& entry : world_.Logs()) {
      if (entry.text.find("ScreenNavigator") != std::string::npos &&
          entry.text.find(fragment) != std::string::npos)
        return true;
    }
    return false;
  }
  // Whether the overlay was up as the navigator asked for the last scene (it hides the overlay
  // again right after, as the scene is missing).
  bool OverlayOpenAtLastSceneRequest() const {
    return !overlayAtSceneRequest_.empty() && overlayAtSceneRequest_.back();
  }
  std::size_t Failures() const { return Testing::FailuresBesideFonts(world_); }
  std::vector<std::string> RequestPaths() const {
    std::vector<std::string> paths;
    for (const auto& request : session_.Journal())
      paths.push_back(request.Http.Method + " " + request.Path);
    return paths;
  }

  Engine::Ref<Engine::GameObject> root_;
  Engine::Ref<EntrySelectScreen> screen_;

 private:
  Engine::EventToken logToken_;
  std::vector<bool> overlayAtSceneRequest_;
};

}  // namespace Tarv::UI::Testing
