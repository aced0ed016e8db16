#include <string>
#include <utility>

#include "engine/render/Shader.h"
#include "engine/render/shaders/BuiltinShaders.h"

namespace Engine {

void BuiltinShaders::DeclareEffects() {
  {
    ShaderDeclaration declaration;
    declaration.properties = {ShaderProperty::Texture(std::string(kMainTex))};
    Shader::Register(kLineDefault, std::move(declaration));
  }
  {
    ShaderDeclaration declaration;
    declaration.properties = {ShaderProperty::Texture(std::string(kMainTex))};
    Shader::Register(kParticlesAlpha, std::move(declaration));
  }
  {
    ShaderDeclaration declaration;
    declaration.properties = {ShaderProperty::Texture(std::string(kMainTex))};
    Shader::Register(kParticlesAdditive, std::move(declaration));
  }
}

}  // namespace Engine
