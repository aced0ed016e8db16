#pragma once
// The battle record the entry detail hands to the catalogue's battle scene across the scene
// change: one pending key and record, shared by every scene instance. The scene takes the
// record only for its own context key; a record for another key stays until a matching take.
// Owned by: static state (reset with the statics). Thread: main thread.

#include <memory>
#include <string>

#include "Tarv.Dto/Endpoints/PlayerDataRecord742.h"

namespace Tarv::UI::Panels {

class CatalogueBattleHandoff {
 public:
  using Record = std::shared_ptr<Dto::PlayerDataRecord742>;

  CatalogueBattleHandoff() = delete;

  static void SetPending(std::string key, Record record);
  // The record when the pending key is this key (both cleared then); else none, and the
  // pending pair stays.
  static Record TakePending(const std::string& key);
};

}  // namespace Tarv::UI::Panels
