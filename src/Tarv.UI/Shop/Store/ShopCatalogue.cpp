/*
 * Keeps one list of item definitions per shop category and fills the lists from fixed key tables.
 * The constructor pairs each category with its keys and a pointer to the loader of its family.
 * LoadAllAsync starts a load for each category that has a loader; each of these loads its keys
 * together, drops the empty results and then swaps in the new list. Readers go through GetList and
 * get a shared pointer to whichever list is installed at that moment.
 */
#include "Tarv.UI/Shop/Store/ShopCatalogue.h"

#include <array>
#include <utility>

#include "Tarv.Core/Content/AssetLeaseScope.h"
#include "Tarv.Core/Singletons/StaticResetRegistry.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Shop/Store/ShopCatalogueTable.h"
#include "Tarv.UI/Shop/Store/ShopTexts.h"

namespace Tarv::UI {
namespace {

using Getters = Services::ContentGetters;
using Definition = ShopCatalogue::Definition;

// Turns a getter's typed result into the common base reference, so that getters of different
// definition types fit the one Loader signature. The task is taken by value and so lives in the
// coroutine's frame while it is awaited.
template <class T>
Engine::Task<Definition> AsDefinition(Engine::Task<Engine::Ref<T>> load) {
  Engine::Ref<T> found = co_await std::move(load);
  co_return Definition(found.Get());
}

template <std::size_t N>
std::vector<std::string> KeysOf(const std::array<std::string_view, N>& table) {
  return std::vector<std::string>(table.begin(), table.end());
}

struct LoaderReset {
  LoaderReset() {
    Core::StaticResetRegistry::Register([] { ShopCatalogue::ResetLoaders(); });
  }
};

}  // namespace

ShopCatalogue::Loaders& ShopCatalogue::Loaders::Current() {
  // The static's constructor registers the reset on the first call and never again, so the loaders
  // are covered by the reset as soon as they can be used or replaced.
  static LoaderReset reset;
  static Loaders loaders = Defaults();
  return loaders;
}

ShopCatalogue::Loaders ShopCatalogue::Loaders::Defaults() {
  Loaders loaders;
  loaders.plain = [](std::string id) {
    return AsDefinition(Getters::GetEquipmentADefinitionAsync(std::move(id)));
  };
  loaders.tinted = [](std::string id) {
    return AsDefinition(Getters::GetEquipmentBDefinitionAsync(std::move(id)));
  };
  loaders.baseVisual = [](std::string id) {
    return AsDefinition(Getters::GetEquipmentCDefinitionAsync(std::move(id)));
  };
  loaders.bodyPart = [](std::string id) {
    return AsDefinition(Getters::GetEquipmentDDefinitionAsync(std::move(id)));
  };
  loaders.stackable = [](std::string id) {
    return AsDefinition(Getters::GetStackableDefinitionAsync(std::move(id)));
  };
  loaders.twoSided = [](std::string id) {
    return AsDefinition(Getters::GetEquipmentEDefinitionAsync(std::move(id)));
  };
  return loaders;
}

// Assigns into the existing object instead of making another one. The categories hold pointers to
// its members, and these must stay valid across a reset.
void ShopCatalogue::ResetLoaders() { Loaders::Current() = Loaders::Defaults(); }

ShopCatalogue::ShopCatalogue() {
  namespace T = ShopCatalogueTable;
  namespace S = ShopTexts;
  Loaders& l = Loaders::Current();
  // All categories share this empty list until their first load, so a known key gives an empty
  // list while an unknown one gives null.
  const auto empty = std::make_shared<const DefinitionList>();
  // LoadAllAsync addresses these entries by position, so moving, adding or removing one means
  // changing kOrder too.
  categories_ = {
      {S::kCategoryPlain, KeysOf(T::kPlainKeys), &l.plain, empty},
      {S::kCategoryTinted, KeysOf(T::kTintedKeys), &l.tinted, empty},
      {S::kCategoryBaseVisualA, KeysOf(T::kBaseVisualKeysA), &l.baseVisual, empty},
      {S::kCategoryBaseVisualB, KeysOf(T::kBaseVisualKeysB), &l.baseVisual, empty},
      {S::kCategoryBodyPartA, KeysOf(T::kBodyPartKeysA), &l.bodyPart, empty},
      {S::kCategoryBodyPartB, KeysOf(T::kBodyPartKeysB), &l.bodyPart, empty},
      {S::kCategoryStackableB, KeysOf(T::kStackableKeysB), &l.stackable, empty},
      {S::kCategoryStackableA, KeysOf(T::kStackableKeysA), &l.stackable, empty},
      // No key list: in buy mode this category never offers anything.
      {S::kCategoryStackable, {}, nullptr, empty},
      {S::kCategoryTwoSided, KeysOf(T::kTwoSidedKeys), &l.twoSided, empty},
  };
}

const ShopCatalogue::Category* ShopCatalogue::Find(std::string_view key) const {
  for (const Category& category : categories_) {
    // The pointer stays valid because categories_ is not resized after the constructor.
    if (category.key == key) return &category;
  }
  return nullptr;
}

ShopCatalogue::List ShopCatalogue::GetList(std::optional<std::string_view> key) const {
  if (!key) return nullptr;
  const Category* category = Find(*key);
  return category ? category->definitions : nullptr;
}

const std::vector<std::string>& ShopCatalogue::Keys(std::string_view key) const {
  // Static, because the function returns a reference that must outlive the call.
  static const std::vector<std::string> none;
  const Category* category = Find(key);
  return category ? category->keys : none;
}

Engine::Task<void> ShopCatalogue::LoadAllAsync() {
  Engine::Ref<ShopCatalogue> self(this);
  std::shared_ptr<Core::AssetLeaseScope> scope =
      Core::AssetLeaseScope::ForGameObject(GetGameObject());
  // Entered before the first load is started, as the loads below are meant to be leased to this
  // GameObject.
  auto restorer = scope->Enter();
  // Two-sided, tinted, base visuals B and A, stackables A and B, plain, body parts B and A.
  static constexpr std::array<std::size_t, 9> kOrder{9, 1, 3, 2, 7, 6, 0, 5, 4};
  std::vector<Engine::Task<void>> loads;
  loads.reserve(kOrder.size());
  // kOrder leaves out index 8, the category without a loader, because LoadCategoryAsync
  // dereferences the loader pointer unchecked.
  for (std::size_t index : kOrder) loads.push_back(LoadCategoryAsync(self, index));
  co_await Engine::WhenAll(std::move(loads));
}

Engine::Task<void> ShopCatalogue::LoadCategoryAsync(Engine::Ref<ShopCatalogue> self,
                                                    std::size_t index) {
  const std::vector<std::string> keys = self->categories_[index].keys;
  // A copy in the coroutine's frame, so replacing or resetting the loaders during the load does
  // not touch the one in use.
  const Loader loader = *self->categories_[index].loader;
  std::vector<Engine::Task<Definition>> loads;
  loads.reserve(keys.size());
  for (const std::string& key : keys) loads.push_back(loader(key));
  // A failed load throws here, before the swap at the end, which is why the category then keeps
  // its previous list.
  std::vector<Definition> loaded = co_await Engine::WhenAll(std::move(loads));
  auto fresh = std::make_shared<DefinitionList>();
  fresh->reserve(loaded.size());
  for (Definition& definition : loaded) {
    // Ids that gave no definition are skipped, so the list can be shorter than the key list and
    // positions in the two need not match.
    if (definition) fresh->push_back(std::move(definition));
  }
  // The catalogue went away meanwhile: nothing to fill.
  if (!self) co_return;
  self->categories_[index].definitions = std::move(fresh);
}

}  // namespace Tarv::UI
