// Bundle pricing: which offer of a list is the bundle (its key set holds every other offer's,
// each strictly smaller and not empty), what the others cost one by one, and the saving in
// whole percent rounded half to even.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.UI/Shop/Offers/OfferBundle.h"

namespace Tarv::UI {
namespace {

// An offer whose keys fill slots 1B, 2B, 3, 4, 5, 6 in that order.
OfferRecord Offer(std::int32_t price, std::vector<std::string> keys) {
  OfferRecord offer;
  offer.Price = price;
  std::optional<std::string>* slots[] = {&offer.ItemKey1B, &offer.ItemKey2B, &offer.ItemKey3,
                                         &offer.ItemKey4,  &offer.ItemKey5,  &offer.ItemKey6};
  for (std::size_t i = 0; i < keys.size() && i < 6; ++i) *slots[i] = keys[i];
  return offer;
}

TEST(OfferBundleTest, FindsTheBundleOnlyWhenItHoldsEveryOtherOffer) {
  struct Case {
    const char* name;
    std::vector<OfferRecord> offers;
    std::int32_t bundle;
    std::int32_t partsTotal;
  };
  const std::vector<Case> cases = {
      {"two offers never make a bundle", {Offer(90, {"a", "b"}), Offer(40, {"a"})}, -1, 0},
      {"the known three",
       {Offer(90, {"a", "b", "c"}), Offer(40, {"a"}), Offer(80, {"b", "c"})},
       0,
       120},
      {"the bundle need not come first",
       {Offer(40, {"a"}), Offer(80, {"b", "c"}), Offer(90, {"a", "b", "c"})},
       2,
       120},
      {"a key the bundle lacks",
       {Offer(90, {"a", "b", "c"}), Offer(40, {"a"}), Offer(80, {"b", "c"}), Offer(10, {"d"})},
       -1,
       0},
      {"an offer without keys",
       {Offer(90, {"a", "b", "c"}), Offer(40, {"a"}), Offer(80, {})},
       -1,
       0},
      {"a tie for the largest set",
       {Offer(90, {"a", "b"}), Offer(95, {"a", "c"}), Offer(40, {"a"})},
       -1,
       0},
      {"a part as large as the bundle",
       {Offer(90, {"a", "b"}), Offer(40, {"a", "b"}), Offer(5, {"a"})},
       -1,
       0},
      {"empty keys are no keys",
       {Offer(90, {"a", "", "b"}), Offer(40, {"", "a"}), Offer(30, {"b", ""})},
       0,
       70},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::int32_t total = -7;
    EXPECT_EQ(OfferBundle::FindBundle(c.offers, total), c.bundle);
    EXPECT_EQ(total, c.partsTotal);
    const std::vector<BundleSlotInfo> infos = OfferBundle::BuildSlotInfos(c.offers);
    ASSERT_EQ(infos.size(), c.offers.size());
    for (std::size_t i = 0; i < infos.size(); ++i) {
      if (c.bundle < 0) {
        EXPECT_EQ(infos[i], BundleSlotInfo::None);
        EXPECT_EQ(infos[i].DiscountPercent(), 0);
        continue;
      }
      EXPECT_EQ(infos[i].IsBundle, static_cast<std::int32_t>(i) == c.bundle);
      EXPECT_EQ(infos[i].BundleIndex, c.bundle);
      EXPECT_EQ(infos[i].PartsTotal, c.partsTotal);
      EXPECT_EQ(infos[i].BundlePrice, c.offers[static_cast<std::size_t>(c.bundle)].Price);
    }
  }
}

TEST(OfferBundleTest, TheVariantAKeysOfSlotsOneAndTwoAreNotPartOfTheKeySet) {
  OfferRecord offer = Offer(1, {"b1", "b2", "k3", "k4", "k5", "k6"});
  offer.ItemKey1A = "a1";
  offer.ItemKey2A = "a2";
  EXPECT_EQ(OfferBundle::KeySetOf(offer),
            (OfferBundle::KeySet{"b1", "b2", "k3", "k4", "k5", "k6"}));
  OfferBundle::KeySet set;
  OfferBundle::AddKey(set, std::nullopt);
  OfferBundle::AddKey(set, std::string());
  EXPECT_TRUE(set.empty());
}

TEST(OfferBundleTest, TheSavingIsWholePercentRoundedHalfToEven) {
  struct Case {
    std::int32_t partsTotal;
    std::int32_t bundlePrice;
    std::int32_t percent;
  };
  const std::vector<Case> cases = {
      {120, 90, 25},  {100, 75, 25}, {8, 7, 12},  // 12.5 rounds down to even
      {200, 173, 14},                             // 13.5 rounds up to even
      {3, 2, 33},     {3, 1, 67},    {100, 100, 0}, {100, 150, 0},
      {0, 0, 0},      {-10, -20, 0}, {100, 0, 100},
      // Backend prices at the 32-bit ends: the difference does not wrap, the percent stays
      // within 0 to 100.
      {2000000000, -2000000000, 100}, {INT32_MAX, INT32_MIN, 100}, {100, -50, 100},
      {INT32_MAX, INT32_MAX - 1, 0}, {INT32_MAX, 1, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.partsTotal) + " / " + std::to_string(c.bundlePrice));
    EXPECT_EQ(BundleSlotInfo(true, 0, c.partsTotal, c.bundlePrice).DiscountPercent(), c.percent);
  }
}

}  // namespace
}  // namespace Tarv::UI
