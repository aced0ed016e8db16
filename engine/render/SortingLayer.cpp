#include "engine/render/SortingLayer.h"

#include <algorithm>

#include "engine/runtime/Errors.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/SceneChanges.h"

namespace Engine {
namespace {

struct LayerEntry {
  std::int32_t id;
  std::string name;
};

struct LayerTable {
  std::vector<LayerEntry> layers{{0, std::string(SortingLayer::kDefaultName)}};  // bottom first
  std::size_t defaultIndex = 0;
  bool defined = false;
};

LayerTable& Table() {
  static LayerTable table;
  return table;
}

ENGINE_STATIC_RESET("Engine::SortingLayer", { Table() = LayerTable{}; })

const LayerEntry* FindById(std::int32_t id, std::size_t* index = nullptr) {
  const auto& layers = Table().layers;
  for (std::size_t i = 0; i < layers.size(); ++i) {
    if (layers[i].id == id) {
      if (index != nullptr) *index = i;
      return &layers[i];
    }
  }
  return nullptr;
}

std::int32_t ValueAt(std::size_t index) {
  return static_cast<std::int32_t>(index) - static_cast<std::int32_t>(Table().defaultIndex);
}

}  // namespace

std::int32_t SortingLayer::NameToID(std::string_view name) {
  if (name == kDefaultName) return 0;
  std::uint32_t hash = 2166136261u;
  for (const char c : name) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  if (hash == 0) hash = 1;  // 0 belongs to "Default"
  return static_cast<std::int32_t>(hash);
}

std::string SortingLayer::IDToName(std::int32_t id) {
  const LayerEntry* entry = FindById(id);
  return entry != nullptr ? entry->name : std::string();
}

bool SortingLayer::IsValid(std::int32_t id) { return FindById(id) != nullptr; }

std::int32_t SortingLayer::GetLayerValueFromID(std::int32_t id) {
  std::size_t index = 0;
  return FindById(id, &index) != nullptr ? ValueAt(index) : 0;
}

std::int32_t SortingLayer::GetLayerValueFromName(std::string_view name) {
  return GetLayerValueFromID(NameToID(name));
}

std::vector<SortingLayer> SortingLayer::Layers() {
  const auto& layers = Table().layers;
  std::vector<SortingLayer> all;
  all.reserve(layers.size());
  for (std::size_t i = 0; i < layers.size(); ++i) {
    all.push_back(SortingLayer(layers[i].id, layers[i].name, ValueAt(i)));
  }
  return all;
}

void SortingLayer::Define(const std::vector<std::string>& namesBottomFirst) {
  SceneChanges::Mark();
  LayerTable& table = Table();
  if (table.defined) {
    throw InvalidOperationError("SortingLayer::Define: the sorting layers are defined already");
  }
  std::vector<LayerEntry> layers;
  std::size_t defaultIndex = namesBottomFirst.size();
  for (const std::string& name : namesBottomFirst) {
    if (name.empty()) throw ArgumentError("SortingLayer::Define: a layer name is empty");
    const std::int32_t id = NameToID(name);
    for (const LayerEntry& other : layers) {
      if (other.name == name) {
        throw ArgumentError("SortingLayer::Define: the layer '" + name + "' is listed twice");
      }
      if (other.id == id) {
        throw ArgumentError("SortingLayer::Define: the layers '" + other.name + "' and '" + name +
                            "' have the same id; rename one");
      }
    }
    if (id == 0) defaultIndex = layers.size();
    layers.push_back({id, name});
  }
  if (defaultIndex == namesBottomFirst.size()) {
    const std::int32_t id = 0;
    layers.insert(layers.begin(), LayerEntry{id, std::string(kDefaultName)});
    defaultIndex = 0;
  }
  table.layers = std::move(layers);
  table.defaultIndex = defaultIndex;
  table.defined = true;
}

}  // namespace Engine
