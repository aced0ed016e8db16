#pragma once
// What a cell, tooltip or reward list shows of a content item. Screens fill it from
// backend records; FromDefinition builds it from a definition asset.
// Owned by: the screen that builds it. Thread: main thread.

#include <cstdint>
#include <optional>
#include <string>

#include "Tarv.Data/DataDefinition.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Sprite;
}

namespace Tarv::Core {

struct DisplayRecord {
  // From a definition: none or a destroyed one gives an empty record. Kind 1 gives
  // Number1; kind 6 its three numbers and its description with the level-scaled amount
  // (the level option, else the definition's Value); kind 5 sets FlagA / FlagC by its
  // subkind. ShownValue is the shown option, else Number2.
  static DisplayRecord FromDefinition(const Engine::Ref<Data::DataDefinition>& definition,
                                      std::optional<std::int64_t> shownValue = std::nullopt,
                                      std::optional<std::int64_t> level = std::nullopt);

  std::int64_t Number3 = 0;
  std::int64_t Number2 = 0;
  std::int64_t Number1 = 0;
  std::optional<std::string> Description;
  Engine::Ref<Engine::Sprite> Icon;
  Engine::Ref<Engine::Object> Image2;
  std::optional<std::string> AssetKey;
  Engine::Ref<Engine::Object> Extra;
  bool FlagA = false;
  bool FlagB = false;
  bool FlagC = false;
  bool FlagD = false;
  std::int64_t Value = 0;
  std::optional<std::string> Title;
  std::optional<std::int64_t> ShownValue;
  std::int32_t Mode = 0;
  std::optional<std::string> Category;
};

}  // namespace Tarv::Core
