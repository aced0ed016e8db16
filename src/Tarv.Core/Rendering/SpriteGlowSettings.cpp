/*
 * Copies the asset's shader references and fixed look into a glow builder in one pass, replacing
 * what those settings held before; a shader that is unset is handed over unset.
 */
#include "Tarv.Core/Rendering/SpriteGlowSettings.h"

#include "Tarv.Core/Rendering/SpriteMeshBuilder.h"

namespace Tarv::Core {

void SpriteGlowSettings::ApplyTo(SpriteMeshBuilder& builder) const {
  builder.SetDrawShader(drawShader_);
  builder.SetBlurShader(blurShader_);
  builder.SetCompositeShader(compositeShader_);
  builder.SetAutoRefresh(false);
  builder.SetStrength(kStrength);
  builder.SetOpacity(kOpacity);
  builder.SetCompositeFactor(kCompositeFactor);
  builder.SetMargin(kMargin);
  builder.SetCompositeLevel(kCompositeLevel);
  builder.SetResolution(kResolution);
}

}  // namespace Tarv::Core
