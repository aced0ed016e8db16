// Shaders in data: a Ref<Shader> field reads and dumps {"shader": "<name>"}. Shaders have no
// guid (they are declared in code), so the name is what data can name; engine/scene reads
// references and cannot see Shader, hence the spelling installed here at static init.

#include <optional>
#include <string>

#include "engine/render/Shader.h"
#include "engine/scene/SerializedFields.h"

namespace Engine {
namespace {

const bool kShaderReferencesInstalled = detail::RegisterNamedReference({
    "shader",
    [](std::string_view name) { return Ref<Object>(Shader::Find(name)); },
    [](const Object& object) -> std::optional<std::string> {
      if (dynamic_cast<const Shader*>(&object) == nullptr) return std::nullopt;
      return object.Name();
    },
});

}  // namespace
}  // namespace Engine
