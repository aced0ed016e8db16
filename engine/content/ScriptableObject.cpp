#include "engine/content/ScriptableObject.h"

#include <map>

#include "engine/runtime/Errors.h"

namespace Engine {
namespace {

struct TypeEntry {
  ScriptableObject::Factory factory = nullptr;
  int registrations = 0;
};

// Function-local: registrations run from other translation units' static initialisers.
std::map<std::string, TypeEntry, std::less<>>& Types() {
  static std::map<std::string, TypeEntry, std::less<>> types;
  return types;
}

}  // namespace

bool ScriptableObject::RegisterType(std::string_view name, Factory factory) {
  auto& entry = Types()[std::string(name)];
  // The same factory registered again (a header seen by two libraries) is no clash.
  if (entry.factory != factory) ++entry.registrations;
  entry.factory = factory;
  return true;
}

bool ScriptableObject::IsRegisteredType(std::string_view name) {
  return Types().find(name) != Types().end();
}

std::shared_ptr<ScriptableObject> ScriptableObject::CreateInstance(std::string_view typeName) {
  auto it = Types().find(typeName);
  if (it == Types().end()) {
    throw KeyNotFoundError("create data asset: no data type is named '" + std::string(typeName) +
                           "'");
  }
  if (it->second.registrations > 1) {
    throw InvalidOperationError("create data asset: " + std::to_string(it->second.registrations) +
                                " data types are named '" + std::string(typeName) +
                                "'; give them distinct names");
  }
  std::shared_ptr<ScriptableObject> instance = it->second.factory();
  instance->SetName(std::string(typeName));
  return instance;
}

void ScriptableObject::ReadFields(const FieldValue&, FieldReadContext&) {}

void ScriptableObject::WriteFields(FieldValue&, FieldWriteContext&) const {}

}  // namespace Engine
