#include "engine/scene/ComponentRegistry.h"

#include <algorithm>
#include <map>

#include "engine/runtime/Errors.h"

namespace Engine {
namespace {

struct Entry {
  ComponentRegistry::Factory factory = nullptr;
  int registrations = 0;
};

// Function-local: registrations run from other translation units' static initialisers.
std::map<std::string, Entry, std::less<>>& Table() {
  static std::map<std::string, Entry, std::less<>> table;
  return table;
}

}  // namespace

bool ComponentRegistry::Register(std::string_view name, Factory factory) {
  auto& entry = Table()[std::string(name)];
  // The same factory registered again (a header seen by two libraries) is no clash.
  if (entry.factory != factory) ++entry.registrations;
  entry.factory = factory;
  return true;
}

bool ComponentRegistry::Contains(std::string_view name) {
  return Table().find(name) != Table().end();
}

std::shared_ptr<Component> ComponentRegistry::Create(std::string_view name) {
  auto it = Table().find(name);
  if (it == Table().end()) {
    throw KeyNotFoundError("create component: no component type is named '" + std::string(name) +
                           "'");
  }
  if (it->second.registrations > 1) {
    throw InvalidOperationError("create component: " + std::to_string(it->second.registrations) +
                                " component types are named '" + std::string(name) +
                                "'; give them distinct names");
  }
  return it->second.factory();
}

std::vector<std::string> ComponentRegistry::Names() {
  std::vector<std::string> names;
  for (const auto& [name, entry] : Table()) names.push_back(name);
  return names;
}

}  // namespace Engine
