#include "Tarv.UI/Shop/Offers/OfferBundle.h"

#include <algorithm>
#include <cmath>

namespace Tarv::UI {

const BundleSlotInfo BundleSlotInfo::None{};

std::int32_t BundleSlotInfo::DiscountPercent() const {
  if (PartsTotal <= 0 || BundlePrice >= PartsTotal) return 0;
  // The difference in 64 bits: backend prices near the 32-bit ends (a negative bundle price
  // against a large total) overflow a 32-bit one. Then single precision, as the saving has
  // always been computed, widened for the rounding, which sees the float's value (12.5 for 8
  // and 7 rounds to 12). A saving above the whole total (a negative price) is 100 %.
  const std::int64_t saving =
      static_cast<std::int64_t>(PartsTotal) - static_cast<std::int64_t>(BundlePrice);
  const float p = static_cast<float>(saving) * 100.0f / static_cast<float>(PartsTotal);
  const double rounded = std::nearbyint(static_cast<double>(p));
  return static_cast<std::int32_t>(std::clamp(rounded, 0.0, 100.0));
}

void OfferBundle::AddKey(KeySet& set, const std::optional<std::string>& key) {
  if (key && !key->empty()) set.insert(*key);
}

OfferBundle::KeySet OfferBundle::KeySetOf(const OfferRecord& offer) {
  KeySet set;
  AddKey(set, offer.ItemKey1B);
  AddKey(set, offer.ItemKey2B);
  AddKey(set, offer.ItemKey3);
  AddKey(set, offer.ItemKey4);
  AddKey(set, offer.ItemKey5);
  AddKey(set, offer.ItemKey6);
  return set;
}

std::int32_t OfferBundle::FindBundle(const std::vector<OfferRecord>& offers,
                                     std::int32_t& partsTotal) {
  partsTotal = 0;
  if (offers.size() < 3) return -1;
  std::vector<KeySet> sets;
  sets.reserve(offers.size());
  std::size_t candidate = 0;
  for (std::size_t i = 0; i < offers.size(); ++i) {
    sets.push_back(KeySetOf(offers[i]));
    if (sets[i].size() > sets[candidate].size()) candidate = i;
  }
  const KeySet& big = sets[candidate];
  std::int32_t total = 0;
  for (std::size_t i = 0; i < offers.size(); ++i) {
    if (i == candidate) continue;
    const KeySet& part = sets[i];
    if (part.empty() || part.size() >= big.size() ||
        !std::includes(big.begin(), big.end(), part.begin(), part.end())) {
      return -1;
    }
    // 32-bit sum, wrapping as the price fields do.
    total = static_cast<std::int32_t>(static_cast<std::uint32_t>(total) +
                                      static_cast<std::uint32_t>(offers[i].Price));
  }
  partsTotal = total;
  return static_cast<std::int32_t>(candidate);
}

std::vector<BundleSlotInfo> OfferBundle::BuildSlotInfos(const std::vector<OfferRecord>& offers) {
  std::vector<BundleSlotInfo> infos(offers.size(), BundleSlotInfo::None);
  std::int32_t total = 0;
  const std::int32_t b = FindBundle(offers, total);
  if (b < 0) return infos;
  const std::int32_t price = offers[static_cast<std::size_t>(b)].Price;
  for (std::size_t i = 0; i < infos.size(); ++i) {
    infos[i] = BundleSlotInfo(static_cast<std::int32_t>(i) == b, b, total, price);
  }
  return infos;
}

}  // namespace Tarv::UI
