// The item operations of ContentGetters: an item named by a category and an id becomes its
// definition, loaded by its family's getter or built from the catalogues for the items that
// have no definition asset.
#include <algorithm>
#include <array>

#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Core/SharedIcons.h"
#include "Tarv.Data/TextUtil.h"
#include "Tarv.Services/CatalogGroup.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.Services/ItemCatalog.h"
#include "Tarv.Services/PresetCatalog.h"
#include "Tarv.Services/ServicesTexts.h"
#include "engine/runtime/Errors.h"

namespace Tarv::Services {
namespace {

namespace Texts = ServicesTexts;
using Core::AssetCache;
using Core::SharedIcons;
using Item = ContentGetters::Item;
using Id = ContentGetters::Id;

constexpr std::int32_t kRuntimeItemGrade = 5;

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// A new run-time item definition, marked as never saved, with the fields all three share.
template <class T>
std::shared_ptr<T> NewItem() {
  std::shared_ptr<T> item = Engine::ScriptableObject::CreateInstance<T>();
  item->SetHideFlags(static_cast<std::int32_t>(Engine::HideFlags::DontSaveInEditor) |
                     static_cast<std::int32_t>(Engine::HideFlags::DontSaveInBuild));
  item->Extra = SharedIcons::Get(SharedIcons::kAccentFrame);
  item->Grade = kRuntimeItemGrade;
  return item;
}

template <class T>
Engine::Task<Item> Widen(Engine::Task<std::shared_ptr<T>> task) {
  co_return co_await std::move(task);
}

// How a category resolves: by a family getter with the id, by the stackable getter with the
// category itself, or by one of the run-time builders.
using Resolver = Engine::Task<Item> (*)(Id category, Id id);

struct CategoryRoute {
  std::string_view category;
  Resolver resolve;
};

const std::array<CategoryRoute, 17>& Routes() {
  using G = ContentGetters;
  constexpr Resolver kA = [](Id, Id id) { return G::AsItem(G::GetEquipmentADefinitionAsync(id)); };
  constexpr Resolver kB = [](Id, Id id) { return G::AsItem(G::GetEquipmentBDefinitionAsync(id)); };
  constexpr Resolver kC = [](Id, Id id) { return G::AsItem(G::GetEquipmentCDefinitionAsync(id)); };
  constexpr Resolver kD = [](Id, Id id) { return G::AsItem(G::GetEquipmentDDefinitionAsync(id)); };
  constexpr Resolver kE = [](Id, Id id) { return G::AsItem(G::GetEquipmentEDefinitionAsync(id)); };
  constexpr Resolver kStackable = [](Id, Id id) {
    return G::AsItem(G::GetStackableDefinitionAsync(id));
  };
  constexpr Resolver kNamed = [](Id category, Id) {
    return G::AsItem(G::GetStackableDefinitionAsync(category));
  };
  constexpr Resolver kUnit = [](Id, Id id) { return G::AsItem(G::GetUnitDefinitionAsync(id)); };
  constexpr Resolver kCatalog = [](Id, Id id) { return Widen(G::GetDefinitionItemAsync(id)); };
  constexpr Resolver kPreset = [](Id, Id id) { return Widen(G::GetPresetItemAsync(id)); };
  constexpr Resolver kWrapped = [](Id, Id id) { return Widen(G::GetWrappedItemAsync(id)); };
  static const std::array<CategoryRoute, 17> routes{{
      {Texts::kEquipmentACategory, kA},
      {Texts::kEquipmentBCategory, kB},
      {Texts::kEquipmentBSecondCategory, kB},
      {Texts::kEquipmentCCategory, kC},
      {Texts::kEquipmentDCategory, kD},
      {Texts::kEquipmentECategory, kE},
      {Texts::kStackableCategory, kStackable},
      {Texts::kStackableSecondCategory, kStackable},
      {Config::ProtocolTexts::kGrantKindC, kNamed},
      {Texts::kStackableNamedCategory, kNamed},
      {Texts::kUnitCategory, kUnit},
      {Texts::kCatalogCategory, kCatalog},
      {Texts::kCatalogSecondCategory, kCatalog},
      {Texts::kPresetCategory, kPreset},
      {Texts::kPresetSecondCategory, kPreset},
      {Texts::kWrappedCategory, kWrapped},
      {Texts::kWrappedSecondCategory, kWrapped},
  }};
  return routes;
}

// The texts a composite id is searched for, in this order; the first found names the
// category. The wrapped prefix must start the id.
struct CompositeTest {
  std::string_view text;
  bool prefix;
  std::string_view category;
};

constexpr std::array kCompositeTests{
    CompositeTest{Texts::kEquipmentECategory, false, Texts::kEquipmentECategory},
    CompositeTest{Texts::kEquipmentDCategory, false, Texts::kEquipmentDCategory},
    CompositeTest{Texts::kEquipmentCCategory, false, Texts::kEquipmentCCategory},
    CompositeTest{Texts::kStackableCategory, false, Texts::kStackableCategory},
    CompositeTest{Texts::kUnitCategory, false, Texts::kUnitCategory},
    CompositeTest{Texts::kEquipmentBCategory, false, Texts::kEquipmentBCategory},
    CompositeTest{Texts::kWrappedIdPrefix, true, Texts::kWrappedCategory},
    CompositeTest{Config::ProtocolTexts::kGrantKindC, false, Config::ProtocolTexts::kGrantKindC},
    CompositeTest{Texts::kEquipmentACategory, false, Texts::kEquipmentACategory},
};

bool IsSharedIconKind(std::string_view kind) {
  return kind == Config::ProtocolTexts::kGrantKindA || kind == Config::ProtocolTexts::kGrantKindB ||
         kind == Config::ProtocolTexts::kGrantKindD;
}

RewardDisplayEntry SharedIconEntry(std::string kind, std::string id, std::int32_t amount) {
  RewardDisplayEntry entry;
  if (kind == Config::ProtocolTexts::kGrantKindB) {
    entry.Icon = SharedIcons::Get(SharedIcons::kGrantKindBIcon);
  } else if (kind == Config::ProtocolTexts::kGrantKindA) {
    entry.Icon = SharedIcons::Get(SharedIcons::kGrantKindAIcon);
    if (amount >= Texts::kFramedGrantKindAAmount) {
      entry.Overlay = SharedIcons::Get(SharedIcons::kAccentFrame);
    }
  } else {
    entry.Icon = SharedIcons::Get(SharedIcons::kGrantKindDIcon);
    entry.Overlay = SharedIcons::Get(SharedIcons::kAccentFrame);
  }
  entry.Id = std::move(id);
  entry.Amount = amount;
  entry.Kind = std::move(kind);
  return entry;
}

}  // namespace

Engine::Task<Item> ContentGetters::RefAsItem(Load<Data::DataDefinition> load) {
  Engine::Ref<Data::DataDefinition> found = co_await std::move(load);
  if (!found) co_return nullptr;
  co_return std::static_pointer_cast<Data::DataDefinition>(found->weak_from_this().lock());
}

Engine::Task<Item> ContentGetters::GetItemAsync(Id category, Id id) {
  if (id && id->starts_with(Texts::kCatalogIdPrefix)) {
    co_return co_await Widen(GetDefinitionItemAsync(std::move(id)));
  }
  if (Data::TextUtil::HasKnownPrefix(id)) {
    co_return co_await Widen(GetPresetItemAsync(std::move(id)));
  }
  if (!category) co_return nullptr;
  const auto& routes = Routes();
  const auto route = std::find_if(routes.begin(), routes.end(),
                                  [&](const CategoryRoute& r) { return r.category == *category; });
  if (route == routes.end()) co_return nullptr;
  co_return co_await route->resolve(std::move(category), std::move(id));
}

Engine::Task<Item> ContentGetters::GetItemByCompositeIdAsync(Id compositeId) {
  if (!compositeId) co_return nullptr;
  const std::string_view text = *compositeId;
  std::string category;
  for (const CompositeTest& test : kCompositeTests) {
    if (test.prefix ? text.starts_with(test.text) : Contains(text, test.text)) {
      category = std::string(test.category);
      break;
    }
  }
  co_return co_await GetItemAsync(std::move(category), std::move(compositeId));
}

Engine::Task<RewardDisplayEntry> ContentGetters::GetRewardItemAsync(std::string kind,
                                                                    std::string id,
                                                                    std::int32_t amount) {
  if (IsSharedIconKind(kind)) co_return SharedIconEntry(std::move(kind), std::move(id), amount);
  Item definition = co_await GetItemAsync(kind, id);
  if (!definition || !definition->IsAlive()) {
    throw Engine::InvalidOperationError(std::string(Texts::kRewardMissing1) + kind +
                                        std::string(Texts::kRewardMissing2) + id);
  }
  RewardDisplayEntry entry;
  entry.Icon = definition->Icon;
  entry.AlternativeIcon = definition->Image2.As<Engine::Sprite>();
  entry.AssetKey =
      Data::DataDefinition::GetAssetKey(Engine::Ref<Data::DataDefinition>(definition.get()));
  entry.Overlay = definition->Extra.As<Engine::Sprite>();
  entry.Id = std::move(id);
  entry.Amount = amount;
  entry.Kind = std::move(kind);
  co_return entry;
}

Engine::Task<std::shared_ptr<Data::CatalogItemDefinition>> ContentGetters::GetDefinitionItemAsync(
    Id id) {
  if (IsBlankId(id)) co_return nullptr;
  Engine::Ref<ItemCatalog> catalog =
      co_await AssetCache::LoadAsync<ItemCatalog>(Texts::kItemCatalogKey);
  if (!catalog) co_return nullptr;
  std::shared_ptr<Data::AssetCatalog::Entry> listed = catalog->FindByPrefix(*id);
  if (!listed || !listed->Key) co_return nullptr;
  const std::string groupId = *listed->Key;
  Engine::Ref<CatalogGroup> group = co_await AssetCache::LoadAsync<CatalogGroup>(
      std::string(Texts::kCatalogGroupPrefix) + groupId + std::string(Texts::kCatalogGroupSuffix));
  if (!group || group->Id != groupId) co_return nullptr;
  std::shared_ptr<CatalogGroupEntry> entry = group->FindById(*id);
  if (!entry || !entry->Icon) co_return nullptr;

  auto item = NewItem<Data::CatalogItemDefinition>();
  item->Id = entry->Id;
  item->Name = entry->Name;
  item->Description = std::string(Texts::kCatalogDescription);
  item->Icon = entry->Icon;
  co_return item;
}

Engine::Task<std::shared_ptr<Data::PresetItemDefinition>> ContentGetters::GetPresetItemAsync(
    Id id) {
  if (IsBlankId(id)) co_return nullptr;
  Engine::Ref<PresetCatalog> catalog =
      co_await AssetCache::LoadAsync<PresetCatalog>(Texts::kPresetCatalogKey);
  if (!catalog) co_return nullptr;
  std::optional<PresetEntry> entry = catalog->TryGetEntry(*id);
  if (!entry) co_return nullptr;

  auto item = NewItem<Data::PresetItemDefinition>();
  item->Id = id;
  item->Name = entry->Name.value_or(std::string()) + std::string(Texts::kPresetNameSuffix);
  item->Description = std::string(Texts::kPresetDescription);
  item->Icon = PresetCatalog::GetIcon(catalog, *id);
  co_return item;
}

Engine::Task<std::shared_ptr<Data::WrappedItemDefinition>> ContentGetters::GetWrappedItemAsync(
    Id id) {
  if (IsBlankId(id)) co_return nullptr;
  Engine::Ref<ExtraADefinition> source = co_await GetExtraADefinitionAsync(std::move(id));
  if (!source) co_return nullptr;

  auto item = NewItem<Data::WrappedItemDefinition>();
  item->Id = source->Id;
  item->Name = source->Name;
  item->Description = source->Description;
  item->Icon = source->Icon;
  item->Flag = source->Flag;
  co_return item;
}

Engine::Task<std::vector<Item>> ContentGetters::LoadEntryDefinitionsWith(
    Managers::InventoryEntries entries, EntryFilter filter, ItemGetter getter) {
  if (!getter) co_return std::vector<Item>();
  // Every load starts before any is awaited, so they run together (the cache joins repeats).
  std::vector<Engine::Task<Item>> loads;
  loads.reserve(entries.size());
  for (const Managers::InventoryEntryPtr& entry : entries) {
    if (entry) loads.push_back(getter(entry->Id));
  }
  std::vector<Item> loaded = co_await Engine::WhenAll(std::move(loads));

  std::vector<Item> kept;
  for (Item& definition : loaded) {
    if (!definition || !definition->IsAlive()) continue;
    if (filter && !filter(*definition)) continue;
    kept.push_back(std::move(definition));
  }
  std::sort(kept.begin(), kept.end(),
            [](const Item& a, const Item& b) { return a->Value < b->Value; });
  co_return kept;
}

}  // namespace Tarv::Services
