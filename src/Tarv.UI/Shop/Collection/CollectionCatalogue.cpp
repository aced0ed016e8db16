/*
 * Turns lists of ids into lists of definitions and hands them out by category key. LoadAllAsync
 * walks a table that ties each id list to its target list and its getter, and FillAsync does the
 * loading for one row. The getters sit in one static set that can be replaced, and a load works on
 * a copy of that set taken at its start.
 */
#include "Tarv.UI/Shop/Collection/CollectionCatalogue.h"

#include <memory>
#include <utility>

#include "Tarv.Core/Content/AssetLeaseScope.h"
#include "Tarv.Core/Singletons/StaticResetRegistry.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Shop/Collection/CollectionTexts.h"

namespace Tarv::UI {
namespace {

namespace T = CollectionTexts;
using G = Services::ContentGetters;
using Definition = CollectionCatalogue::Definition;

struct GetterReset {
  GetterReset() {
    Core::StaticResetRegistry::Register([] { CollectionCatalogue::ResetGetters(); });
  }
};

// A family getter's typed result as a plain definition.
template <class T>
Engine::Task<Definition> Widened(Engine::Task<Engine::Ref<T>> load) {
  Engine::Ref<T> found = co_await std::move(load);
  co_return Definition(found.Get());
}

Engine::Task<Definition> CurrencyItem() {
  G::Item item = co_await G::GetItemAsync(std::string(T::kCurrencyItemKey), std::string());
  co_return Definition(item.get());
}

}  // namespace

CollectionCatalogue::Getters& CollectionCatalogue::Getters::Current() {
  // The reset is registered once, on the first use of the getters, before a caller can have
  // changed them.
  static GetterReset reset;
  static Getters getters = Defaults();
  return getters;
}

CollectionCatalogue::Getters CollectionCatalogue::Getters::Defaults() {
  Getters getters;
  getters.twoSided = [](std::string id) { return Widened(G::GetEquipmentADefinitionAsync(id)); };
  getters.tinted = [](std::string id) { return Widened(G::GetEquipmentBDefinitionAsync(id)); };
  getters.baseVisual = [](std::string id) { return Widened(G::GetEquipmentDDefinitionAsync(id)); };
  getters.currency = [](std::string) { return CurrencyItem(); };
  getters.stackable = [](std::string id) { return Widened(G::GetStackableDefinitionAsync(id)); };
  getters.bodyPart = [](std::string id) { return Widened(G::GetEquipmentCDefinitionAsync(id)); };
  return getters;
}

void CollectionCatalogue::ResetGetters() { Getters::Current() = Getters::Defaults(); }

// The id lists not named here start empty, and FillAsync returns at once for an empty list, so
// their categories gain nothing until ids are configured.
CollectionCatalogue::CollectionCatalogue()
    : idsA_{"crest_oak", "crest_ember", "crest_tide"},
      idsB_{"outfit_dawn", "outfit_dusk", "outfit_moss"},
      idsE_{std::string(T::kCurrencyItemKey)} {}

// The pointer leads into this object: it must not outlive the catalogue, and changes made through
// it change the catalogue's own list.
CollectionCatalogue::List* CollectionCatalogue::GetList(std::string_view key) {
  if (key == T::kCategory1) return &list1_;
  if (key == T::kCategory3) return &list3_;
  if (key == T::kCategory2B) return &list2B_;
  if (key == T::kCategory2A) return &list2A_;
  if (key == T::kCategory5) return &list5_;
  if (key == T::kCategory6) return &list6_;
  if (key == T::kCategory7) return &list7_;
  if (key == T::kCategory9B) return &list9B_;
  if (key == T::kCategory9A) return &list9A_;
  if (key == T::kCategory4) return &list4_;
  if (key == T::kCategory8) return &list8_;
  return nullptr;
}

Engine::Task<void> CollectionCatalogue::FillAsync(const std::vector<std::string>& ids,
                                                  List& results, const Getter& getter) {
  if (ids.empty() || !getter) co_return;
  std::vector<Engine::Task<Definition>> loads;
  loads.reserve(ids.size());
  // Calling the getter for all ids before the first await lets the loads overlap. WhenAll returns
  // results in the order of the tasks, which keeps the id order.
  for (const std::string& id : ids) loads.push_back(getter(id));
  std::vector<Definition> found = co_await Engine::WhenAll(std::move(loads));
  for (Definition& definition : found) {
    // A missing definition leaves no gap: three ids with the second not found append two entries.
    if (definition && definition->IsAlive()) results.push_back(std::move(definition));
  }
}

Engine::Task<void> CollectionCatalogue::LoadAllAsync() {
  Engine::Ref<CollectionCatalogue> self(this);
  std::shared_ptr<Core::AssetLeaseScope> scope =
      Core::AssetLeaseScope::ForGameObject(GetGameObject());
  // The previous ambient scope comes back when the restorer goes, also on a failure.
  auto restorer = scope->Enter();
  // The table below points into this copy, so replacing the static getters during a load cannot
  // disturb the rows still to come.
  const Getters getters = Getters::Current();
  const std::pair<const std::vector<std::string>*, std::pair<List*, const Getter*>> steps[] = {
      {&idsA_, {&list1_, &getters.twoSided}},    {&idsB_, {&list3_, &getters.tinted}},
      {&idsC_, {&list2B_, &getters.baseVisual}}, {&idsD_, {&list2A_, &getters.baseVisual}},
      {&idsE_, {&list5_, &getters.currency}},    {&idsF_, {&list6_, &getters.stackable}},
      {&idsG_, {&list7_, &getters.stackable}},   {&idsH_, {&list9B_, &getters.bodyPart}},
      {&idsI_, {&list9A_, &getters.bodyPart}},
  };
  for (const auto& [ids, target] : steps) {
    // The scene may go while a list loads: its results are kept only while the catalogue lives.
    const std::vector<std::string> copy = *ids;
    // The results gather in a local list because the catalogue's own list may be gone when the
    // await ends. A failure in the third row therefore leaves the first two lists filled and the
    // third untouched.
    List loaded;
    co_await FillAsync(copy, loaded, *target.second);
    if (!self) co_return;
    List& list = *target.first;
    list.insert(list.end(), loaded.begin(), loaded.end());
  }
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::CollectionCatalogue)
