#pragma once
// What the shop tests share: definitions made in memory (kept alive for the test), the
// catalogue's and the screen's family loaders answering from them (or holding an answer on
// a promise, or failing), and a record of every id asked for, in order.
// Owned by: each test. Thread: main thread.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "Tarv.Data/DataTexts.h"
#include "Tarv.Data/DefinitionKind1.h"
#include "Tarv.Data/DefinitionKind2.h"
#include "Tarv.Data/DefinitionKind3.h"
#include "Tarv.Data/DefinitionKind4.h"
#include "Tarv.Data/DefinitionKind5.h"
#include "Tarv.Data/DefinitionKind7.h"
#include "Tarv.UI/Shop/Store/ShopCatalogue.h"
#include "engine/content/ScriptableObject.h"
#include "engine/runtime/Task.h"

namespace Tarv::UI::Testing {

struct ItemTerms {
  std::int64_t walletPrice = 0;
  std::int64_t balancePrice = 0;
  std::int64_t sellPrice = 0;
  std::int64_t requiredLevel = 0;
  bool statusOnly = false;
  bool sellable = true;
  std::optional<std::string> category = std::nullopt;  // DataTexts::kCategoryA / kCategoryB
  std::optional<std::string> subkind = std::nullopt;   // stackables only
};

class ShopDefinitions {
 public:
  using Definition = ShopCatalogue::Definition;

  template <class Kind>
  Definition Make(const std::string& id, const ItemTerms& terms = {}) {
    std::shared_ptr<Kind> made = Engine::ScriptableObject::CreateInstance<Kind>();
    made->Id = id;
    made->Name = "Item " + id;
    made->WalletPrice = terms.walletPrice;
    made->BalancePrice = terms.balancePrice;
    made->SellPrice = terms.sellPrice;
    made->RequiredLevel = terms.requiredLevel;
    made->StatusOnly = terms.statusOnly;
    made->Sellable = terms.sellable;
    made->Category = terms.category;
    if constexpr (std::is_same_v<Kind, Data::DefinitionKind5>) made->Subkind = terms.subkind;
    kept_.push_back(made);
    Definition definition(std::static_pointer_cast<Data::DataDefinition>(made));
    byId_[id] = definition;
    return definition;
  }

  // The loaders answer at once from the made definitions (none for an unknown id), fail for
  // an id in failing, and hold an id in held on a promise until Release.
  void InstallLoaders() {
    ShopCatalogue::Loaders& loaders = ShopCatalogue::Loaders::Current();
    loaders.plain = Loader();
    loaders.tinted = Loader();
    loaders.baseVisual = Loader();
    loaders.bodyPart = Loader();
    loaders.stackable = Loader();
    loaders.twoSided = Loader();
  }
  void Hold(const std::string& id) { held_[id]; }
  void Release(const std::string& id) {
    for (auto& promise : held_[id]) promise.SetResult(Find(id));
    held_[id].clear();
  }
  void Fail(const std::string& id) { failing_.push_back(id); }

  Definition Find(const std::string& id) const {
    auto found = byId_.find(id);
    return found == byId_.end() ? Definition() : found->second;
  }
  const std::vector<std::string>& Asked() const { return asked_; }
  void ClearAsked() { asked_.clear(); }

 private:
  static Engine::Task<Definition> Failing(std::string id) {
    throw std::runtime_error("no content for " + id);
    co_return Definition();
  }
  ShopCatalogue::Loader Loader() {
    return [this](std::string id) -> Engine::Task<Definition> {
      asked_.push_back(id);
      for (const std::string& failing : failing_) {
        if (failing == id) {
          return Failing(id);
        }
      }
      if (auto held = held_.find(id); held != held_.end()) {
        Engine::TaskCompletionSource<Definition> promise;
        held->second.push_back(promise);
        return promise.GetTask();
      }
      return Engine::FromResult(Find(id));
    };
  }

  std::vector<std::shared_ptr<Engine::ScriptableObject>> kept_;
  std::map<std::string, Definition> byId_;
  std::map<std::string, std::vector<Engine::TaskCompletionSource<Definition>>> held_;
  std::vector<std::string> failing_;
  std::vector<std::string> asked_;
};

}  // namespace Tarv::UI::Testing
