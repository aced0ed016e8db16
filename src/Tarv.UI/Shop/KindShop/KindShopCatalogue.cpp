#include "Tarv.UI/Shop/KindShop/KindShopCatalogue.h"

#include <algorithm>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Http/Endpoints/OverlayViewApi.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Shop/KindShop/KindShopTexts.h"
#include "engine/runtime/Errors.h"

namespace Tarv::UI {
namespace {

bool HoldsId(const KindShopCatalogue::Items& items, const std::optional<std::string>& id) {
  return std::any_of(items.begin(), items.end(),
                     [&](const KindShopCatalogue::Item& item) { return item && item->Id == id; });
}

const std::vector<std::string>& Required(const std::optional<std::vector<std::string>>& ids) {
  if (!ids) throw Engine::InvalidOperationError(std::string(KindShopTexts::kNoCatalogueArray));
  return *ids;
}

}  // namespace

Engine::Task<void> KindShopCatalogue::RefreshAsync() {
  Clear();
  Engine::Ref<KindShopCatalogue> self(this);
  std::shared_ptr<Dto::OverlayViewRecord358> read = co_await Http::OverlayViewApi::Get358();
  if (!self) co_return;
  if (!read || !read->kindIds) {
    throw Engine::InvalidOperationError(std::string(KindShopTexts::kNoCatalogueIds));
  }
  if (read->flaggedIds) {
    for (const std::string& id : *read->flaggedIds) flagged_.insert(id);
  }
  const Dto::OverlayViewKindIds358& ids = *read->kindIds;
  // Kind 1 to 7 from the record's order (4, 2, 7, 5, 6, 3, 1).
  const std::array<const std::optional<std::vector<std::string>>*, kKinds> byKind = {
      &ids.kind1, &ids.kind2, &ids.kind3, &ids.kind4, &ids.kind5, &ids.kind6, &ids.kind7};
  std::vector<Engine::Task<void>> loads;
  loads.reserve(kKinds);
  for (std::size_t kind = 0; kind < kKinds; ++kind) {
    loads.push_back(LoadKindAsync(Required(*byKind[kind]), kind));
  }
  co_await Engine::WhenAll(std::move(loads));
}

Engine::Task<void> KindShopCatalogue::LoadKindAsync(std::vector<std::string> ids,
                                                    std::size_t kind) {
  Engine::Ref<KindShopCatalogue> self(this);
  std::vector<Services::ContentGetters::Load<Services::ContentGetters::OtherDefinition>> loads;
  loads.reserve(ids.size());
  for (const std::string& id : ids) loads.push_back(Services::ContentGetters::GetSkillDefinitionAsync(id));
  std::vector<Engine::Ref<Services::ContentGetters::OtherDefinition>> results =
      co_await Engine::WhenAll(std::move(loads));
  if (!self) co_return;
  Items& target = kinds_[kind];
  for (const auto& result : results) {
    Item item = result.As<KindShopItemDefinition>();
    if (!item) continue;
    if (HoldsId(target, item->Id)) continue;
    if (!HoldsId(all_, item->Id)) all_.push_back(item);
    target.push_back(std::move(item));
  }
}

void KindShopCatalogue::Clear() {
  for (Items& list : kinds_) list.clear();
  all_.clear();
  flagged_.clear();
}

KindShopCatalogue::Item KindShopCatalogue::FindById(std::string_view id) const {
  for (const Item& item : all_) {
    if (item && item->Id && *item->Id == id) return item;
  }
  return {};
}

bool KindShopCatalogue::IsFlagged(std::string_view id) const {
  return flagged_.contains(std::string(id));
}

const KindShopCatalogue::Items* KindShopCatalogue::ListForKey(std::string_view key) const {
  for (std::size_t kind = 0; kind < kKinds; ++kind) {
    if (Config::KeyTexts::kKindKeys[kind] == key) return &kinds_[kind];
  }
  return nullptr;
}

}  // namespace Tarv::UI
