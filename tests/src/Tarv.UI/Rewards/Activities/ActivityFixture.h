#pragma once
// What the activity panel tests share: the screen session fixture with one served item
// definition (kind "item", id "s1"), a fixed local clock, and the read-backs of the dialogs and
// of the scene the navigator was asked for.
// Owned by: each test. Thread: main thread.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/content/Resources.h"
#include "engine/runtime/Clock.h"
#include "engine/scene/Object.h"
#include "tests/src/Tarv.UI/Kit/Popups/SessionScreenFixture.h"

namespace Tarv::UI::Testing {

class ActivityFixture : public SessionScreenFixture {
 protected:
  ActivityFixture() {
    ServeStackableItems(source_, {{"s1", "Potion"}});
    Engine::Clock::SetTimeZone("UTC");
    SetNow(Engine::DateTime(2026, 12, 28, 10, 10, 20, Engine::DateTimeKind::Utc));
    StartSession();
  }

  static void SetNow(Engine::DateTime utc) {
    Engine::Clock::SetSource([utc] { return utc; });
  }

  // Instantiates a shipped prefab document and answers its component of type T.
  template <class T>
  Engine::Ref<T> Instantiate(std::string_view path) {
    auto prefab = Engine::Resources::Load<Engine::GameObject>(path);
    EXPECT_TRUE(prefab) << path;
    if (!prefab) return {};
    return Engine::Object::Instantiate(prefab)->GetComponent<T>();
  }

  Engine::Ref<MessageDialog> Dialog() {
    return registry_->GetByName<MessageDialog>(PopupNames::kMessageDialog);
  }
  bool DialogOpen() {
    Engine::Ref<MessageDialog> dialog = Dialog();
    return dialog && dialog->GetGameObject()->ActiveSelf();
  }
  bool LinkPopupOpen() {
    auto link = registry_->GetByName<LinkPopup>(PopupNames::kLinkPopup);
    return link && link->GetGameObject()->ActiveSelf();
  }
  // Runs a few frames and answers whether the navigator was asked for the built-in scene: the
  // tests have no such scene, so the request ends in the scene manager's error line naming it.
  // The overlay the navigator shows for the move is hidden again.
  bool Opened(std::string_view scene) {
    world_.StepFrames(10);
    const bool asked = world_.Logged(Engine::LogType::Error, "Scene '" + std::string(scene) + "'");
    if (auto overlay = Core::LoadingOverlay::TryGetInstance()) overlay->Hide();
    world_.ClearLog();
    return asked;
  }

  std::shared_ptr<Engine::MemoryContentSource> source_ =
      std::make_shared<Engine::MemoryContentSource>();
};

}  // namespace Tarv::UI::Testing
