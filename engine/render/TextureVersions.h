#pragma once
// Engine::TextureVersions: a number for what a texture's texels are now, for the screen's
// redraw, which compares a draw's inputs with the last frame's. Every write to a Texture2D's
// texels (or a new shape) and every draw or fill into a render texture gives the texture a
// number never given before, so two equal numbers mean the same texels.
// Owned by: static state (the numbers of live 2D textures; a static reset keeps them, as
// the textures outlive it). Thread: main thread only.

#include <cstdint>

namespace Engine {

class Texture;
class Texture2D;

namespace TextureVersions {

// A number no texture or target has had yet.
std::uint64_t Next();
// The texture's texels changed (a 2D texture; render textures count their targets' writes).
void Touch(const Texture2D& texture);
// The texture is going away.
void Forget(const Texture2D& texture);
// The number of the texels the texture holds now (0 for a 2D texture never written); tells
// whether it is a render texture when asked.
std::uint64_t Of(const Texture& texture, bool* renderTexture = nullptr);

}  // namespace TextureVersions
}  // namespace Engine
