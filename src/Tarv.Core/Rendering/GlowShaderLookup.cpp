#include "Tarv.Core/Rendering/GlowShaderLookup.h"

#include "Tarv.Core/Rendering/KitShaders.h"
#include "Tarv.Core/Rendering/RenderTexts.h"

namespace Tarv::Core {

bool AssignGlowShaders(SpriteMeshBuilder& builder) {
  (void)KitShaders::GlowShadersDeclared();
  builder.SetDrawShader(Engine::Shader::Find(RenderTexts::kGlowDrawShader));
  builder.SetBlurShader(Engine::Shader::Find(RenderTexts::kGlowBlurShader));
  builder.SetCompositeShader(Engine::Shader::Find(RenderTexts::kGlowCompositeShader));
  return builder.DrawShader() && builder.BlurShader() && builder.CompositeShader();
}

}  // namespace Tarv::Core
