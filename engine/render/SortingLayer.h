#pragma once
// Engine::SortingLayer: the table of sorting layers that renderers and canvases draw by. A
// layer has a name, an id and a value; layers draw in value order, "Default" has value 0, and
// layers listed before it have negative values. An id is a function of the name alone (0 for
// "Default"), so an id computed before the game defined its layers, or cached in a static
// across static resets, stays right. The game defines its layers once, in a start-up hook;
// until then (and after a static reset) the table holds "Default" only.
// Owned by: static state (the table is reset between tests; ids never change).
// Thread: main thread.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class SortingLayer {
 public:
  static constexpr std::string_view kDefaultName = "Default";

  // ---- One layer of the table ----
  std::int32_t Id() const { return id_; }
  const std::string& Name() const { return name_; }
  std::int32_t Value() const { return value_; }

  // ---- The table ----
  // The id of a layer name, whether or not the layer is defined (FNV-1a of the UTF-8 name;
  // 0 for "Default").
  static std::int32_t NameToID(std::string_view name);
  // The name of the defined layer with this id; empty when no defined layer has it.
  static std::string IDToName(std::int32_t id);
  // Whether a defined layer has this id.
  static bool IsValid(std::int32_t id);
  // The layer's value; 0 (Default's) for an id or name that is not defined.
  static std::int32_t GetLayerValueFromID(std::int32_t id);
  static std::int32_t GetLayerValueFromName(std::string_view name);
  // Every defined layer in drawing order (lowest value first).
  static std::vector<SortingLayer> Layers();

  // Defines the game's layers, bottom first. "Default" may stand anywhere in the list (its
  // place decides which values are negative); when left out it goes first. Names must be
  // non-empty and distinct (ArgumentError), and two names whose ids collide are refused
  // (ArgumentError naming both). A second definition is an InvalidOperationError: values
  // other code has read would go stale.
  static void Define(const std::vector<std::string>& namesBottomFirst);

 private:
  SortingLayer(std::int32_t id, std::string name, std::int32_t value)
      : id_(id), name_(std::move(name)), value_(value) {}

  std::int32_t id_;
  std::string name_;
  std::int32_t value_;
};

}  // namespace Engine
