#include "Tarv.UI/Shop/Exchange/ExchangeItemRecord.h"

#include <algorithm>

#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Shop/Exchange/ExchangeTexts.h"

namespace Tarv::UI {

namespace Texts = ExchangeTexts;

ExchangeItemRecord ExchangeItemRecord::FromOffer(const Dto::ExchangeOfferRecord739& offer,
                                                 bool variantB) {
  ExchangeItemRecord record;
  record.Category = offer.category.value_or(std::string());
  // Only the body-part and base-visual categories have variant ids; the others pass as sent.
  record.Id = Services::ContentGetters::ResolveVariantId(record.Category, offer.id, variantB);
  record.RequiredId =
      Services::ContentGetters::ResolveVariantId(record.Category, offer.requiredId, variantB);
  if (offer.costs) {
    record.Costs.reserve(offer.costs->size());
    for (const Dto::ExchangeCostRecord739& cost : *offer.costs) {
      record.Costs.push_back(
          ExchangeCostRecord{cost.materialId.value_or(std::string()), std::max(cost.amount, 0)});
    }
  }
  return record;
}

std::vector<ExchangeItemRecord> ExchangeItemRecord::FromAnswer(
    const Dto::PlayerDataRecord739& answer, bool variantB) {
  const std::optional<std::vector<Dto::ExchangeOfferRecord739>>* lists[] = {
      &answer.offersA, &answer.offersB, &answer.offersC,
      &answer.offersD, &answer.offersE, &answer.offersF};
  std::vector<ExchangeItemRecord> records;
  for (const auto* list : lists) {
    if (!*list) continue;
    for (const Dto::ExchangeOfferRecord739& offer : **list) {
      records.push_back(FromOffer(offer, variantB));
    }
  }
  return records;
}

std::optional<std::string_view> ExchangeItemRecord::CollectionOf(std::string_view category) {
  for (const Texts::CategoryCollection& entry : Texts::kCollections) {
    if (entry.category == category) return entry.collection;
  }
  return std::nullopt;
}

bool ExchangeItemRecord::IsCategory(std::string_view text) {
  return std::find(Texts::kCategories.begin(), Texts::kCategories.end(), text) !=
         Texts::kCategories.end();
}

}  // namespace Tarv::UI
