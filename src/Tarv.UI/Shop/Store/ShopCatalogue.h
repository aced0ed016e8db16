#pragma once
// The shop's built-in price list: nine key lists of item ids (ShopCatalogueTable.h) whose
// definitions LoadAllAsync loads, one definition list per category key. A category's list
// is replaced whole once all of its loads have finished, so a reader never sees it partly
// filled, and every load builds fresh lists: a reload lists each key once per occurrence
// again instead of appending to what an earlier load left. Lists handed out are immutable;
// a reader holding one keeps it while a reload installs the next.
// Owned by: its GameObject (single instance); the loaders are statics, reset with them.
// Thread: main thread.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Core/Singletons/SingletonBehaviour.h"
#include "Tarv.Data/DataDefinition.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI {

class ShopCatalogue final : public Core::SingletonBehaviour<ShopCatalogue> {
  ENGINE_COMPONENT(ShopCatalogue, Core::SingletonBehaviour<ShopCatalogue>)

 public:
  using Definition = Engine::Ref<Data::DataDefinition>;
  using DefinitionList = std::vector<Definition>;
  using List = std::shared_ptr<const DefinitionList>;
  using Loader = std::function<Engine::Task<Definition>(std::string id)>;

  // The content getter of each definition family (the content's getters by default; tests
  // complete loads by hand).
  struct Loaders {
    Loader plain;
    Loader tinted;
    Loader baseVisual;
    Loader bodyPart;
    Loader stackable;
    Loader twoSided;

    static Loaders& Current();
    static Loaders Defaults();
  };
  static void ResetLoaders();

  // The ten category keys the catalogue answers, in declaration order of its lists.
  static constexpr std::size_t kListCount = 10;

  ShopCatalogue();

  // The definitions of a category (ordinal key equality); null for any other key or none.
  List GetList(std::optional<std::string_view> key) const;
  // The key list of a category; empty for an unknown key and for the stackable category.
  const std::vector<std::string>& Keys(std::string_view key) const;

  // Loads the nine lists together, leased to this object's GameObject. Fails (after every
  // category ended) when any category failed; that category keeps its previous list.
  Engine::Task<void> LoadAllAsync();

 private:
  struct Category {
    std::string_view key;
    std::vector<std::string> keys;
    const Loader* loader = nullptr;
    List definitions;
  };

  static Engine::Task<void> LoadCategoryAsync(Engine::Ref<ShopCatalogue> self, std::size_t index);
  const Category* Find(std::string_view key) const;

  std::vector<Category> categories_;
};

}  // namespace Tarv::UI
