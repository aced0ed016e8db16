#include "engine/render/Material.h"

#include "engine/runtime/Errors.h"

namespace Engine {

std::shared_ptr<Material> Material::Create(const Ref<Engine::Shader>& shader) {
  Engine::Shader* source = shader.Get();
  if (source == nullptr) {
    throw ArgumentNullError(shader.IsAssigned() ? "Material::Create: the shader has been destroyed"
                                                : "Material::Create: no shader given");
  }
  // The material keeps its shader's memory; only shaders the engine made can be shared.
  auto owned = std::static_pointer_cast<Engine::Shader>(source->weak_from_this().lock());
  if (!owned)
    throw ArgumentError("Material::Create: the shader '" + source->Name() +
                        "' was not made by Shader::Find");
  auto material = std::make_shared<Material>();
  material->SetName(source->Name());
  material->shader_ = std::move(owned);
  return material;
}

float Material::GetFloat(std::string_view name) const {
  if (auto found = floats_.find(name); found != floats_.end()) return found->second;
  return shader_->FloatDefault(name).value_or(0.0f);
}

void Material::SetFloat(std::string_view name, float value) {
  if (auto found = floats_.find(name); found != floats_.end()) {
    found->second = value;
    return;
  }
  floats_.emplace(std::string(name), value);
}

}  // namespace Engine
