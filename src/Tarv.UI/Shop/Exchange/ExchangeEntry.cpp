#include "Tarv.UI/Shop/Exchange/ExchangeEntry.h"

#include <charconv>
#include <string_view>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Shop/Exchange/ExchangePanelTexts.h"
#include "engine/runtime/Errors.h"

namespace Tarv::UI {
namespace {

namespace PanelTexts = ExchangePanelTexts;

std::shared_ptr<Managers::PlayerInventory> Inventory() {
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::TryGetInstance();
  return state ? state->Inventory : nullptr;
}

std::string Resolve(std::string_view category, const std::string& id, bool flag) {
  return Services::ContentGetters::ResolveVariantId(category, id, flag).value_or(id);
}

}  // namespace

ExchangeEntry ExchangeEntry::Create(const ExchangeCatalogueRow& row, bool variantFlag) {
  ExchangeEntry entry;
  entry.Category = row.Category;
  entry.Id = row.Id;
  entry.ResolvedId = Resolve(row.Category, row.Id, variantFlag);
  if (!row.BaseItem.empty())
    entry.ResolvedBaseId = Resolve(row.Category, row.BaseItem, variantFlag);
  entry.Requirements = ParseRequirements(row.Requirements);
  return entry;
}

std::vector<ExchangeEntry::Requirement> ExchangeEntry::ParseRequirements(
    const std::optional<std::vector<std::string>>& texts) {
  std::vector<Requirement> requirements;
  if (!texts) return requirements;
  for (const std::string& text : *texts) {
    const std::size_t colon = text.find(':');
    const bool one = colon != std::string::npos && text.find(':', colon + 1) == std::string::npos;
    std::int32_t count = 0;
    bool number = false;
    if (one) {
      const char* begin = text.data() + colon + 1;
      const char* end = text.data() + text.size();
      // A leading plus is read as the number it writes; surrounding spaces are not.
      if (begin != end && *begin == '+' && end - begin > 1 && begin[1] != '-') ++begin;
      const auto [at, error] = std::from_chars(begin, end, count);
      number = error == std::errc() && at == end && begin != end;
    }
    if (!number) {
      throw Engine::FormatError(std::string(PanelTexts::kBadRequirement1) + text +
                                std::string(PanelTexts::kBadRequirement2));
    }
    requirements.emplace_back(text.substr(0, colon), count);
  }
  return requirements;
}

bool ExchangeEntry::IsOwned() const {
  const std::shared_ptr<Managers::PlayerInventory> inventory = Inventory();
  if (!inventory) return false;
  if (Category == Config::KeyTexts::kGrantOwned) return inventory->GetUnlock(ResolvedId) != nullptr;
  return inventory->Has(ResolvedId, Category);
}

bool ExchangeEntry::HasBaseItem() const {
  if (!ResolvedBaseId) return true;
  const std::shared_ptr<Managers::PlayerInventory> inventory = Inventory();
  return inventory && inventory->Has(*ResolvedBaseId, Category);
}

}  // namespace Tarv::UI
