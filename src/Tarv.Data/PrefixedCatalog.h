#pragma once
// A catalog of engine objects whose keys all start with the catalog's prefix and a
// separator ("tarv_fx/boom"); each entry also names its kind. Validate checks the content
// (the game itself never calls it).
// Owned by: the content system (loaded assets). Thread: main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Data/DataDefinition.h"
#include "engine/scene/Ref.h"

namespace Tarv::Data {

class PrefixedCatalog : public DataDefinition {
  ENGINE_SCRIPTABLE_OBJECT(PrefixedCatalog, DataDefinition)
  ENGINE_ASSET_FIELDS(Prefix, Entries)

 public:
  // The kinds of object an entry may hold.
  enum class Kind : std::int32_t { Prefab = 0, Sprite = 1, Audio = 2, Material = 3, Data = 4 };
  static bool IsDefinedKind(std::int32_t kind);

  struct Entry {
    ENGINE_STRUCT_FIELDS(Key, KindNumber, Target)
    std::optional<std::string> Key;
    std::int32_t KindNumber = 0;
    Engine::Ref<Engine::Object> Target;
  };

  PrefixedCatalog() = default;

  // The first present entry whose key equals the id exactly; none when none does.
  std::shared_ptr<Entry> FindById(std::optional<std::string_view> id) const;
  // The prefix is not blank and starts with the catalog key prefix; every entry is
  // present, keyed "<prefix><separator><at least one character>", unique, holds a live
  // object and a defined kind. The first failure raises Engine::InvalidOperationError
  // (the message ends with the prefix).
  void Validate() const;

  std::optional<std::string> Prefix;
  std::vector<std::shared_ptr<Entry>> Entries;
};

}  // namespace Tarv::Data
