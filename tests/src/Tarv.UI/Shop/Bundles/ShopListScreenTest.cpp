// The shop list over the loopback backend (real session envelopes), on its built document: the
// catalogue and owned ids handed to the list, a failed load, and the focused entry's preview
// (the default picture without a preview or without an asset, the image kept without a
// default, a newest-wins preview when an earlier load lands late, nothing while disabled).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord772.h"
#include "Tarv.UI/Shop/Bundles/MenuScreenTexts.h"
#include "Tarv.UI/Shop/Bundles/ShopListScreen.h"
#include "engine/content/Resources.h"
#include "engine/records/Record.h"
#include "tests/src/Tarv.UI/Shop/Offers/OfferTestSupport.h"
#include "tests/src/Tarv.UI/Kit/Popups/SessionScreenFixture.h"

namespace Tarv::UI {
namespace {

using TestSupport::SessionAnswer;

constexpr const char* kShopPath = "player/looks-a/772";

std::string PreviewKey(const std::string& id) {
  return id + std::string(MenuScreenTexts::kPreviewSuffix);
}

AppearanceOffer Focus(const std::string& key, bool preview) {
  AppearanceOffer offer;
  offer.Key = key;
  offer.PreviewFlag = preview;
  return offer;
}

class ShopListScreenTest : public Testing::SessionScreenFixture {
 protected:
  ShopListScreenTest() {
    StartSession();
    Dto::PlayerDataRecord772 answer;
    auto& list = answer.entries.emplace();
    for (const char* key : {"look_a", "look_b", "look_c"}) {
      Dto::AppearanceOfferPart772 part;
      part.key = key;
      part.name = key;
      list.push_back(part);
    }
    answer.ownedIds = std::vector<std::string>{"look_b"};
    session_.Route("GET", kShopPath, SessionAnswer::Json(Engine::ToJson(answer)));
  }
  void Open() {
    auto prefab = Engine::Resources::Load<Engine::GameObject>("UI/MenuScreens/ShopListScreen");
    ASSERT_TRUE(prefab);
    screen_ = Engine::Object::Instantiate(prefab)->GetComponent<ShopListScreen>();
    ASSERT_TRUE(screen_);
    // Start shows the overlay and sends the read.
    world_.StepFrames(1);
    Settle();
    defaultSprite_ = screen_->PreviewImage()->Sprite();
  }
  void Publish(const AppearanceOffer& offer) {
    Core::TypeEventBus::Publish(AppearanceOfferSelected{offer});
    world_.RunForSettled(0.2);
  }
  Engine::Ref<Engine::Sprite> Shown() { return screen_->PreviewImage()->Sprite(); }

  OfferTesting::HeldPictures pictures_;
  Engine::Ref<ShopListScreen> screen_;
  Engine::Ref<Engine::Sprite> defaultSprite_;
};

// The shop key's catalogue and owned ids reach the list; the overlay went.
TEST_F(ShopListScreenTest, TheCatalogueReachesTheList) {
  Open();
  EXPECT_FALSE(OverlayOpen());
  ASSERT_EQ(Sent("GET", kShopPath), 1u);
  EXPECT_EQ(screen_->Entries().size(), 3u);
  EXPECT_EQ(screen_->OwnedIds(), (std::vector<std::string>{"look_b"}));
}

// A failed load: one notice, the overlay hidden, the lists empty.
TEST_F(ShopListScreenTest, AFailedLoadIsReportedAndHidesTheOverlay) {
  session_.Route("GET", kShopPath, SessionAnswer::Error(500, "SERVER_ERROR", "down"));
  Open();
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(NoticeA(), 1);
  EXPECT_TRUE(screen_->Entries().empty());
}

// The preview follows the focused entry: its picture when it has one; the default at once
// (no load) without a preview flag, and when the asset is missing. A focus while the screen is
// disabled is not handled.
TEST_F(ShopListScreenTest, ThePreviewFollowsTheFocusedEntry) {
  Open();
  ASSERT_TRUE(defaultSprite_);
  Publish(Focus("look_a", true));
  EXPECT_EQ(pictures_.Requested(PreviewKey("look_a")), 1u);
  Engine::Ref<Engine::Sprite> a = pictures_.Finish(PreviewKey("look_a"));
  world_.RunForSettled(0.2);
  EXPECT_EQ(Shown(), a);

  Publish(Focus("look_b", false));
  EXPECT_EQ(pictures_.Requested(PreviewKey("look_b")), 0u);
  EXPECT_EQ(Shown(), defaultSprite_);

  Publish(Focus("look_a", true));
  Publish(Focus("look_c", true));
  pictures_.FinishEmpty(PreviewKey("look_c"));
  world_.RunForSettled(0.2);
  EXPECT_EQ(Shown(), defaultSprite_);

  screen_->SetEnabled(false);
  Publish(Focus("look_d", true));
  EXPECT_EQ(pictures_.Requested(PreviewKey("look_d")), 0u);
}

// An earlier focus whose picture lands after a later one's does not replace it.
TEST_F(ShopListScreenTest, OnlyTheNewestFocusWritesThePreview) {
  Open();
  Publish(Focus("slow", true));
  Publish(Focus("fast", true));
  Engine::Ref<Engine::Sprite> fast = pictures_.Finish(PreviewKey("fast"));
  world_.RunForSettled(0.2);
  pictures_.Finish(PreviewKey("slow"));
  world_.RunForSettled(0.2);
  EXPECT_EQ(Shown(), fast);
}

}  // namespace
}  // namespace Tarv::UI
