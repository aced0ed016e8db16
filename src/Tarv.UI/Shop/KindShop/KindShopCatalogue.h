#pragma once
// The kind shop's catalogue: the item definitions of the seven kinds (one list per kind, in
// load order), every item once, and the ids the shop treats as owned. One backend read gives
// the ids; the definitions load in parallel, all seven kinds at once and every id of a kind at
// once. A refresh empties everything first; a refresh started while another runs empties what
// the first is filling (the last one to finish decides).
// Owned by: its GameObject (single instance). Thread: main thread.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "Tarv.Core/Singletons/SingletonBehaviour.h"
#include "Tarv.UI/Shop/KindShop/KindShopItemDefinition.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI {

class KindShopCatalogue final : public Core::SingletonBehaviour<KindShopCatalogue> {
  ENGINE_COMPONENT(KindShopCatalogue, Core::SingletonBehaviour<KindShopCatalogue>)

 public:
  using Item = Engine::Ref<KindShopItemDefinition>;
  using Items = std::vector<Item>;
  static constexpr std::size_t kKinds = 7;

  KindShopCatalogue() = default;

  // Fails when the read fails, the answer lacks the ids record or one of its arrays, or a
  // content load fails; lists filled before keep their items.
  Engine::Task<void> RefreshAsync();
  // One kind's definitions into the target list and the all-items list; missing definitions
  // are skipped, an id twice in the array counts once.
  Engine::Task<void> LoadKindAsync(std::vector<std::string> ids, std::size_t kind);
  void Clear();

  Item FindById(std::string_view id) const;
  bool IsFlagged(std::string_view id) const;
  // Kind 1 to 7 by its key (KeyTexts::kKindKeys); none for any other key.
  const Items* ListForKey(std::string_view key) const;
  const Items& List(std::size_t kind) const { return kinds_[kind]; }
  const Items& AllItems() const { return all_; }
  const std::unordered_set<std::string>& FlaggedIds() const { return flagged_; }

  // Tests and the benchmark fill the lists without a backend.
  Items& MutableList(std::size_t kind) { return kinds_[kind]; }
  Items& MutableAllItems() { return all_; }
  void Flag(std::string id) { flagged_.insert(std::move(id)); }

 private:
  std::array<Items, kKinds> kinds_;
  Items all_;
  std::unordered_set<std::string> flagged_;
};

}  // namespace Tarv::UI
