#pragma once
// The presentation kit's shaders are declared by namespace-scope constants in this folder
// (names in RenderTexts.h). A program that takes Tarv.Core whole has them all; code of a
// higher unit that finds one by name calls the matching function first, so that a program
// linking Tarv.Core piece by piece (a unit's test executable) carries the declarations too.
// Owned by: nothing (free functions). Thread: any.

namespace Tarv::Core::KitShaders {

// The sprite outline, the sprite material style and the self-animating sprite. Always true.
bool SpriteShadersDeclared();
// The UI style, its fallback and the preset style. Always true.
bool StyleShadersDeclared();
// The sprite glow's draw, blur and composite shaders. Always true.
bool GlowShadersDeclared();

}  // namespace Tarv::Core::KitShaders
