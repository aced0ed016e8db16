// The immediate-mode GUI's shader, Hidden/GUI: `_MainTex` at uv times vertex colour (the GUI
// colour, or a label's text colour over white glyph coverage). Pass 0 blends by alpha, pass 1
// replaces the pixels (a texture drawn without alpha blending). Clipping comes with each draw
// as its scissor.
#include <string>
#include <utility>

#include "engine/render/Shader.h"
#include "engine/render/shaders/BuiltinShaders.h"

namespace Engine {

void BuiltinShaders::DeclareGui() {
  ShaderDeclaration declaration;
  declaration.properties = {ShaderProperty::Texture(std::string(kMainTex))};
  ShaderPass blend;
  blend.name = "Blend";
  blend.fragment = TextureTimesVertexColor();
  blend.blend = BlendMode::Alpha;
  declaration.passes.push_back(std::move(blend));
  ShaderPass replace;
  replace.name = "Replace";
  replace.fragment = TextureTimesVertexColor();
  replace.blend = BlendMode::Replace;
  declaration.passes.push_back(std::move(replace));
  Shader::Register(kGui, std::move(declaration));
}

}  // namespace Engine
