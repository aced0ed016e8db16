// The appearance shop over the loopback backend: the carousel wraps both ways, the content keys
// a set's previews need, the kept index after a shorter reload (the first set), two quick steps
// dressing only the second set, the balance check at the price, the purchase (price off the
// balance, the list fetched again with the same set shown owned) and the empty list. No content
// is served: preparation and lookups find nothing, which the previews log and the cells skip.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tarv.Managers/PlayerState/UnitLoadout.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Shop/Lists/AppearanceShopScreen.h"
#include "tests/src/Tarv.UI/Shop/Lists/PooledShopFixture.h"

namespace Tarv::UI {
namespace {

using TestSupport::SessionAnswer;

constexpr const char* kListPath = "menu-list/526";
constexpr const char* kBuyPath = "menu-list/527";
// The purchase test swaps the text "ownedIds525":[] in this answer for one that owns s2, so that
// spelling, without spaces, must stay as it is.
constexpr const char* kThreeSets =
    R"({"offers525":[{"id525":"s1","name525":"One","price525":100},{"id525":"s2","name525":"Two","price525":200},)"
    R"({"id525":"s3","name525":"Three","price525":300}],"ownedIds525":[]})";

class AppearanceShopScreenTest : public Testing::PooledShopFixture {
 protected:
  // The answer is routed before Show because opening fetches the list; Settle then lets the answer
  // arrive. A later Route for the same path sets what the next fetch gets.
  Engine::Ref<AppearanceShopScreen> Open(const char* answer) {
    session_.Route("GET", kListPath, SessionAnswer::Json(answer));
    Engine::Ref<AppearanceShopScreen> screen = Make<AppearanceShopScreen>("UI/PooledLists/AppearanceShopScreen");
    screen->Show();
    Settle();
    return screen;
  }
  // No current set and a set without an id both read as an empty string, so the cases compare with
  // a real id.
  static std::string Shown(const Engine::Ref<AppearanceShopScreen>& screen) {
    const auto& current = screen->View()->Current();
    return current ? current->id.value_or(std::string()) : std::string();
  }
};

TEST_F(AppearanceShopScreenTest, TheContentKeysNameEachFamilyAndSkipBlankKeys) {
  // slot3B gives the Visuals key and slot2 the Posed one, while the single space in slot3A counts
  // as blank and adds none. Three body and face arguments plus two filled slots make five keys,
  // each naming its asset twice, as folder and as file.
  Dto::BundleOfferEntry set;
  set.slot3B = "vb";
  set.slot3A = " ";
  set.slot2 = "posed";
  using Keys = std::vector<std::string>;
  EXPECT_EQ(AppearanceShopView::BuildContentKeys(set, "fb", "fa", "four"),
            (Keys{"Figures/Bodies/fb/fb", "Figures/Bodies/fa/fa", "Figures/TwoSided/four/four",
                  "Figures/Visuals/vb/vb", "Figures/Posed/posed/posed"}));
  struct Case {
    std::int32_t index;
    std::size_t count;
    std::int32_t kept;
  };
  // An index outside the list falls back to 0, not to the nearest end: 2 of 2 is one past the last
  // and gives 0, not 1. An empty list gives 0 too, so the result alone does not prove that there
  // is a set to show.
  for (const Case& c : {Case{2, 3, 2}, Case{2, 2, 0}, Case{-1, 3, 0}, Case{0, 0, 0}}) {
    EXPECT_EQ(AppearanceShopView::ClampIndex(c.index, c.count), c.kept) << c.index << " of " << c.count;
  }
}

TEST_F(AppearanceShopScreenTest, TheCarouselWrapsAndOnlyTheNewestSetReachesThePreviews) {
  Engine::Ref<AppearanceShopScreen> screen = Open(kThreeSets);
  ASSERT_TRUE(screen && screen->View());
  EXPECT_EQ(Shown(screen), "s1");
  screen->View()->Previous();
  EXPECT_EQ(Shown(screen), "s3") << "previous on the first shows the last";
  screen->View()->Next();
  EXPECT_EQ(Shown(screen), "s1") << "next on the last shows the first";
  // Both steps run before the world advances, so the second overtakes the first. The generation
  // still grows once per step, and from s1 two steps end on s3.
  const std::int32_t before = screen->View()->Generation();
  screen->View()->Next();
  screen->View()->Next();
  world_.RunForSettled(1.0);
  EXPECT_EQ(screen->View()->Generation(), before + 2);
  EXPECT_EQ(Shown(screen), "s3");
}

TEST_F(AppearanceShopScreenTest, BuyingAtThePriceShowsTheSetOwnedAfterTheReload) {
  account_->SetBalance(200);
  Engine::Ref<AppearanceShopScreen> screen = Open(kThreeSets);
  ASSERT_TRUE(screen);
  // One step from s1 selects s2, whose price of 200 equals the balance.
  screen->View()->Next();
  world_.RunForSettled(1.0);
  screen->View()->OnBuyClicked();
  ASSERT_TRUE(NoticeWaiting()) << "a balance equal to the price offers the confirmation";
  std::string owned = kThreeSets;
  // 16 is the length of the text "ownedIds525":[] with its quotes; a changed key needs a new count
  // here.
  owned.replace(owned.find(R"("ownedIds525":[])"), 16, R"("ownedIds525":["s2"])");
  session_.Route("POST", kBuyPath, SessionAnswer::Empty());
  // The new list is routed before the confirmation, since the reload follows the purchase within
  // the same Settle.
  session_.Route("GET", kListPath, SessionAnswer::Json(owned));
  Notice()->OnConfirm();
  Settle();
  world_.RunForSettled(1.0);
  EXPECT_EQ(LastBody("POST", kBuyPath), R"({"text524":"s2"})");
  EXPECT_EQ(account_->Balance, 0);
  EXPECT_EQ(Sent("GET", kListPath), 2u);
  EXPECT_EQ(Shown(screen), "s2") << "the same index is shown";
  EXPECT_TRUE(screen->GetTransform()->Find("Panel/Content/OwnedMarker")->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(screen->GetTransform()->Find("Panel/Content/BuyGroup")->GetGameObject()->ActiveSelf());
  screen->View()->OnBuyClicked();
  EXPECT_FALSE(NoticeWaiting()) << "one less than the price";
  EXPECT_TRUE(InfoShown());
}

// Both previews wear the player's own body colours (the loadout's), whatever the set.
TEST_F(AppearanceShopScreenTest, BothPreviewsWearThePlayersOwnColours) {
  // The served sets carry just id, name and price, so the expected colour can come from the
  // loadout alone. It is set before opening, as the previews are dressed then.
  auto loadout = std::make_shared<Managers::UnitLoadout>();
  loadout->LabelC = std::string("#3A2B1C");
  state_->SetLoadout(loadout);
  Engine::Ref<AppearanceShopScreen> screen = Open(kThreeSets);
  ASSERT_TRUE(screen && screen->View());
  for (const auto& preview : {screen->View()->PreviewB(), screen->View()->PreviewA()}) {
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->BodyColours(), "#3A2B1C");
  }
}

TEST_F(AppearanceShopScreenTest, AShorterReloadShowsTheFirstSetAndAnEmptyListTheEmptyState) {
  Engine::Ref<AppearanceShopScreen> screen = Open(kThreeSets);
  // Previous wraps from s1 to s3 at index 2, which lies past the end of the one-set list served
  // next, so ClampIndex falls back to 0 and s1 is shown.
  screen->View()->Previous();
  world_.RunForSettled(1.0);
  session_.Route("GET", kListPath,
                 SessionAnswer::Json(R"({"offers525":[{"id525":"s1","name525":"One","price525":100}],"ownedIds525":[]})"));
  // This is the screen's own Open, not the fixture's helper: the same instance loads again with
  // its index kept, and the route set above stays in force.
  screen->Open(false);
  Settle();
  EXPECT_EQ(Shown(screen), "s1");
  EXPECT_FALSE(OverlayOpen());
  session_.Route("GET", kListPath, SessionAnswer::Json(R"({"offers525":[],"ownedIds525":[]})"));
  screen->Open(false);
  Settle();
  EXPECT_TRUE(screen->GetTransform()->Find("Panel/EmptyState")->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(screen->GetTransform()->Find("Panel/Content")->GetGameObject()->ActiveSelf());
}

}  // namespace
}  // namespace Tarv::UI
