#include <string>
#include <utility>

#include "engine/render/Shader.h"
#include "engine/render/shaders/BuiltinShaders.h"

namespace Engine {

void BuiltinShaders::DeclareGui() {
  {
    ShaderDeclaration declaration;
    declaration.properties = {ShaderProperty::Texture(std::string(kMainTex))};
    Shader::Register(kGui, std::move(declaration));
  }
}

}  // namespace Engine
