#include <string>
#include <utility>

#include "engine/render/Shader.h"
#include "engine/render/shaders/BuiltinShaders.h"

namespace Engine {

void BuiltinShaders::DeclareUi() {
  {
    ShaderDeclaration declaration;
    declaration.properties = {ShaderProperty::Texture(std::string(kMainTex))};
    Shader::Register(kUiDefault, std::move(declaration));
  }
  {
    ShaderDeclaration declaration;
    declaration.properties = {ShaderProperty::Texture(std::string(kMainTex))};
    Shader::Register(kUiText, std::move(declaration));
  }
}

}  // namespace Engine
