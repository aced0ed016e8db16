#pragma once
// Bundle pricing of the hub's offer list: when one offer holds the items of every other
// offer, it is the bundle, and each page learns whether it is the bundle, where the bundle
// is, what the others cost one by one and what the bundle costs. The saving is in whole
// percent, rounded half to even.
// Owned by: values. Thread: any.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "Tarv.Dto/Endpoints/MenuListRecord528.h"

namespace Tarv::UI {

// One offer of the hub's offer list.
using OfferRecord = Dto::HubOfferRecord;

struct BundleSlotInfo {
  bool IsBundle = false;
  std::int32_t BundleIndex = -1;
  std::int32_t PartsTotal = 0;
  std::int32_t BundlePrice = 0;

  constexpr BundleSlotInfo() = default;
  constexpr BundleSlotInfo(bool isBundle, std::int32_t bundleIndex, std::int32_t partsTotal,
                           std::int32_t bundlePrice)
      : IsBundle(isBundle),
        BundleIndex(bundleIndex),
        PartsTotal(partsTotal),
        BundlePrice(bundlePrice) {}

  static const BundleSlotInfo None;

  bool HasBundle() const { return BundleIndex >= 0; }
  // (PartsTotal - BundlePrice) * 100 / PartsTotal in single precision (the difference taken
  // in 64 bits), rounded half to even and kept within 0 to 100; 0 without parts or when the
  // bundle is not cheaper.
  std::int32_t DiscountPercent() const;

  friend bool operator==(const BundleSlotInfo&, const BundleSlotInfo&) = default;
};

class OfferBundle {
 public:
  OfferBundle() = delete;

  using KeySet = std::set<std::string>;

  // One entry per offer in list order; every entry None when there is no bundle.
  static std::vector<BundleSlotInfo> BuildSlotInfos(const std::vector<OfferRecord>& offers);
  // The bundle's index or -1; partsTotal is the other offers' price sum (0 for none).
  static std::int32_t FindBundle(const std::vector<OfferRecord>& offers, std::int32_t& partsTotal);
  // The offer's non-empty keys of slots 1B, 2B, 3, 4, 5 and 6 (slots 1 and 2 are counted by
  // their variant-B keys).
  static KeySet KeySetOf(const OfferRecord& offer);
  static void AddKey(KeySet& set, const std::optional<std::string>& key);
};

}  // namespace Tarv::UI
