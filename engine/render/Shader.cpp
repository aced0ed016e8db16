#include "engine/render/Shader.h"

#include <map>
#include <memory>

#include "engine/runtime/StaticReset.h"
#include "engine/scene/Debug.h"

namespace Engine {
namespace {

struct Declaration {
  std::vector<Shader::FloatProperty> floatProperties;
  bool ambiguous = false;
};

// Filled during static initialisation, so it is never torn down and never reset.
std::map<std::string, Declaration, std::less<>>& Declarations() {
  static auto* declarations = new std::map<std::string, Declaration, std::less<>>;
  return *declarations;
}

// The objects Find has handed out since the last static reset.
std::map<std::string, std::shared_ptr<Shader>, std::less<>>& Loaded() {
  static auto* loaded = new std::map<std::string, std::shared_ptr<Shader>, std::less<>>;
  return *loaded;
}

}  // namespace

ENGINE_STATIC_RESET("Shader", {
  // Materials may still hold their shader's memory; every Ref to it tests false from now on.
  auto loaded = std::move(Loaded());
  Loaded().clear();
  for (auto& [name, shader] : loaded) Object::DestroyImmediate(Ref<Object>(shader));
})

bool Shader::Register(std::string_view name, std::vector<FloatProperty> floatProperties) {
  auto& declarations = Declarations();
  auto found = declarations.find(name);
  if (found != declarations.end()) {
    found->second.ambiguous = true;
    return true;
  }
  declarations.emplace(std::string(name), Declaration{std::move(floatProperties), false});
  return true;
}

Ref<Shader> Shader::Find(std::string_view name) {
  auto& loaded = Loaded();
  if (auto found = loaded.find(name); found != loaded.end() && found->second->IsAlive()) {
    return Ref<Shader>(found->second);
  }
  const auto& declarations = Declarations();
  auto declared = declarations.find(name);
  if (declared == declarations.end()) {
    Debug::LogWarning("Shader::Find: no shader named '" + std::string(name) + "' is known");
    return {};
  }
  if (declared->second.ambiguous) {
    Debug::LogError("Shader::Find: the shader name '" + std::string(name) +
                    "' is declared more than once");
    return {};
  }
  auto shader = std::make_shared<Shader>();
  shader->SetName(std::string(name));
  shader->floatProperties_ = declared->second.floatProperties;
  loaded.insert_or_assign(std::string(name), shader);
  return Ref<Shader>(shader);
}

std::optional<float> Shader::FloatDefault(std::string_view name) const {
  for (const FloatProperty& property : floatProperties_) {
    if (property.name == name) return property.defaultValue;
  }
  return std::nullopt;
}

}  // namespace Engine
