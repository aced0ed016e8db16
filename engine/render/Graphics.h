#pragma once
// Engine::Graphics: immediate rendering outside cameras: running command buffers, blits
// (a full-target quad drawn with the source as `_MainTex`) and texture copies. Everything
// happens inside the call: what was drawn can be read back on the next line.
// Owned by: stateless apart from the blit copy's material (released by the static reset).
// Thread: main thread only.

#include <cstdint>

#include "engine/render/CommandBuffer.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

namespace Engine {

class Graphics {
 public:
  Graphics() = delete;

  // Runs the buffer's commands in order, now. It starts on the active target
  // (RenderTexture::Active(), else the screen) with the whole target as the viewport, and
  // leaves RenderTexture::Active() as it was. A draw whose mesh or material was destroyed
  // is skipped with a warning; other failures (indices, passes) raise and stop the buffer.
  static void ExecuteCommandBuffer(const CommandBuffer& buffer);

  // Copies the source onto the whole destination (empty: the screen), stretched, sampled
  // with its own filter and wrap modes, written as it is (same size: the same bytes); then
  // the destination is the active target. ArgumentNullError without a source.
  static void Blit(const Ref<Texture>& source, const Ref<RenderTexture>& dest);
  // The same quad drawn with one pass of the material (-1: every pass), the source as
  // `_MainTex` over the material's; an empty source leaves the material's `_MainTex`.
  // ArgumentNullError without a material.
  static void Blit(const Ref<Texture>& source, const Ref<RenderTexture>& dest,
                   const Ref<Material>& material, std::int32_t pass = -1);

  // Copies every pixel (and every mip level both have) from one texture to another of the
  // same size and format: Texture2D or RenderTexture either way, readable or not.
  // ArgumentNullError for an empty or destroyed texture, ArgumentError when the sizes or
  // formats differ.
  static void CopyTexture(const Ref<Texture>& source, const Ref<Texture>& dest);
};

}  // namespace Engine
