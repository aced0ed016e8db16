#pragma once
// The kind shop's and the goal board's tests against the demo account over loopback: the
// session, the first entry signed in with its wallets and balance as the hub loads them, the
// shop's item definitions, the reward table's two items and goal pictures served from the content folder, the popup registry
// with the kit's, the overlay and the shop's popups, and a screen document instantiated as its
// scene places it.
// Owned by: each test. Thread: main thread.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include "Tarv.Core/Content/AssetCache.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/AccountApi.h"
#include "Tarv.UI/Kit/Popups/OverlayPopupEntries.h"
#include "Tarv.UI/Kit/Popups/OverlayShopPopupEntries.h"
#include "engine/content/Addressables.h"
#include "engine/content/Resources.h"
#include "tests/src/Tarv.Core/Content/ContentFixture.h"
#include "tests/src/Tarv.UI/Kit/Popups/SessionScreenFixture.h"
#include "tests/support/demo/DemoAccount.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace Tarv::UI::Testing {

class KindShopDemoFixture : public SessionScreenFixture {
 protected:
  static constexpr const char* kItems[] = {"ks_w_01", "ks_w_02", "ks_a_01", "ks_c_01",
                                           "ks_c_02", "ks_c_03", "ks_c_04", "ks_c_05",
                                           "ks_u_01", "ks_e_01", "ks_b_01"};

  void Enter(TestSupport::DemoAccountSettings settings = {}) {
    ServeShopContent();
    demo_.emplace(session_, settings);
    Http::ApiClient::SetAuthToken("");
    StartSession();
    AddOverlayPopupEntries(*registry_);
    AddOverlayShopPopupEntries(*registry_);
    Http::ApiClient::SetAuthToken(demo_->AccountToken());
    const auto& entry = TestSupport::DemoTexts::kEntries[0];
    auto signIn = Await(Http::AccountApi::PostSignIn(entry.id));
    ASSERT_TRUE(signIn && signIn->Token);
    Http::ApiClient::SetAuthToken(*signIn->Token);
    state_->Profile->WalletE = entry.value1;
    state_->AddWalletValueB(entry.walletB);
    account_->SetBalance(demo_->Balance());
    world_.ClearLog();
  }

  // The item definitions as the content ships them, each icon a small picture.
  void ServeShopContent() {
    auto source = std::make_shared<Engine::MemoryContentSource>();
    Engine::Addressables::SetContentSource(source);
    Core::AssetCache::RegisterSceneHook();
    Engine::ContentPackager packager;
    packager.AddBundle("kind");
    packager.AddFile("kind", ContentFixtures::Image("w_guard.png", "Unlocks/Icons/w_guard"));
    packager.AddFile("kind", ContentFixtures::Image("w_strike.png", "Unlocks/Icons/w_strike"));
    for (int goal = 1; goal <= 5; ++goal) {
      packager.AddFile("kind", ContentFixtures::Image("goal" + std::to_string(goal) + ".png",
                                                      "Sprites/H/" + std::to_string(goal) + ".sprite"));
    }
    for (const char* id : kItems) {
      std::ifstream file(std::string(ORLITH_CONTENT_SOURCE_DIR) + "/UI/KindShop/Items/" + id + ".asset.json");
      std::stringstream text;
      text << file.rdbuf();
      packager.AddTextFile("kind", std::string(id) + ".asset.json", text.str(),
                           std::string("Skills/") + id + ".def");
      // The timed items are the inventory's timer items too (their kind is the timer's link).
      if (std::string(id) == "ks_c_03" || std::string(id) == "ks_u_01") {
        packager.AddTextFile("kind", std::string(id) + ".timer.json", text.str(),
                             std::string("Items/Timers/") + id + ".def");
      }
    }
    // The two items the section's reward table names, as shipped, with their icons.
    packager.AddFile("kind", ContentFixtures::Image("core.png", "Exchange/Icons/Core"));
    packager.AddFile("kind", ContentFixtures::Image("supply.png", "Shop/Icons/Supply"));
    for (const auto& [file, id] : {std::pair{"UI/Exchange/material_core", "material_core"},
                                   std::pair{"UI/Shops/shop_ticket", "shop_ticket"}}) {
      std::ifstream stream(std::string(ORLITH_CONTENT_SOURCE_DIR) + "/" + file + ".asset.json");
      std::stringstream text;
      text << stream.rdbuf();
      packager.AddTextFile("kind", std::string(id) + ".asset.json", text.str(),
                           std::string("Items/Stackable/") + id + ".def");
    }
    Engine::ContentPackager::PutInto(packager.Build("1.0.0"), *source);
  }

  template <class T>
  Engine::Ref<T> Place(const std::string& address) {
    auto prefab = Engine::Resources::Load<Engine::GameObject>(address);
    EXPECT_TRUE(prefab) << address;
    if (!prefab) return {};
    root_ = Engine::Object::Instantiate(prefab);
    root_->SetName(prefab->Name());
    return root_->template GetComponentInChildren<T>(true);
  }
  Engine::Ref<Engine::GameObject> Find(std::string_view path) const {
    auto found = root_->GetTransform()->Find(std::string(path));
    return found ? found->GetGameObject() : Engine::Ref<Engine::GameObject>();
  }
  bool Active(std::string_view path) const {
    auto object = Find(path);
    return object && object->ActiveInHierarchy();
  }
  template <class T>
  T Await(Engine::Task<T> task) {
    EXPECT_TRUE(world_.RunUntilRealTime([&] { return task.IsCompleted(); }, 20));
    return std::move(task).Result();
  }
  // Runs until the screen's work ends: the overlay gone and the wire quiet.
  void Quiet() {
    ASSERT_TRUE(world_.RunUntilRealTime([] { return !OverlayOpen(); }, 20));
    ASSERT_TRUE(world_.RunForSettled(0.5));
  }

  std::optional<TestSupport::DemoAccount> demo_;
  Engine::Ref<Engine::GameObject> root_;
};

}  // namespace Tarv::UI::Testing
