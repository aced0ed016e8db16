#pragma once
// What the overlay popups' loopback tests share: the demo account signed in over the session
// backend, the overlay popups registered, an opener object, and the two moves every case makes
// (awaiting a task by condition; fetching a popup as its opener does: from the registry, the
// reference set, raised above it), and whether a popup's panel is up.
// Owned by: each test. Thread: main thread.

#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/AccountApi.h"
#include "Tarv.UI/Kit/Popups/OverlayPopupEntries.h"
#include "Tarv.UI/Kit/Popups/OverlayShopPopupEntries.h"
#include "engine/ui/RectTransform.h"
#include "tests/src/Tarv.UI/Kit/Popups/SessionScreenFixture.h"
#include "tests/support/demo/DemoAccount.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace Tarv::UI::Testing {

class OverlayDemoFixture : public SessionScreenFixture {
 protected:
  // The session, the demo account's first entry signed in, the popups and the opener.
  void SignInToDemo(TestSupport::DemoAccountSettings settings = {}) {
    demo_.emplace(session_, std::move(settings));
    Http::ApiClient::SetAuthToken("");
    StartSession();
    Http::ApiClient::SetAuthToken(demo_->AccountToken());
    auto signIn = Await(Http::AccountApi::PostSignIn(TestSupport::DemoTexts::kEntries[0].id));
    EXPECT_TRUE(signIn && signIn->Token);
    if (signIn && signIn->Token) Http::ApiClient::SetAuthToken(*signIn->Token);
    AddOverlayPopupEntries(*registry_);
    AddOverlayShopPopupEntries(*registry_);
    opener_ = world_.CreateObject("Opener");
    opener_->AddComponent<Engine::RectTransform>();
  }

  template <class T>
  T Await(Engine::Task<T> task) {
    EXPECT_TRUE(world_.RunUntilRealTime([&] { return task.IsCompleted(); }, 20));
    return std::move(task).Result();
  }

  template <class T>
  Engine::Ref<T> Open() {
    Engine::Ref<T> popup = registry_->Get<T>();
    EXPECT_TRUE(popup) << T::StaticTypeName();
    if (!popup) return popup;
    popup->SetReference(opener_->GetTransform());
    popup->RaiseAboveReference();
    return popup;
  }

  // Whether a popup's animated panel is up (hiding deactivates the panel, not the popup).
  template <class T>
  static bool PanelShown(const Engine::Ref<T>& popup) {
    if (!popup) return false;
    Engine::Ref<Engine::Transform> panel = popup->GetTransform()->Find("Panel");
    return panel && panel->GetGameObject()->ActiveInHierarchy();
  }

  std::optional<TestSupport::DemoAccount> demo_;
  Engine::Ref<Engine::GameObject> opener_;
};

}  // namespace Tarv::UI::Testing
