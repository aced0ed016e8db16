#pragma once
// The engine's own shaders and the property names the engine itself reads or sets: the
// default sprite look, the blit copy, and the globals set whenever the engine draws.
// Owned by: declarations in the shader table (static, for the program's life).
// Thread: main thread (DeclareAll also during static initialisation).

#include <string_view>

namespace Engine::BuiltinShaders {

// `_MainTex` sampled at uv, times (vertex colour times `_Color`); alpha blending.
inline constexpr std::string_view kSpriteDefault = "Sprites/Default";
// `_MainTex` sampled at uv, written as it is (replace). What a blit without a material draws.
inline constexpr std::string_view kBlitCopy = "Hidden/BlitCopy";

// ---- Property names ----
inline constexpr std::string_view kMainTex = "_MainTex";
inline constexpr std::string_view kColor = "_Color";
// Globals the engine sets before it draws: scaled and unscaled time as
// (t / 20, t, 2t, 3t), and the target's size as (width, height, 1 + 1 / width, 1 + 1 / height).
inline constexpr std::string_view kTime = "_Time";
inline constexpr std::string_view kUnscaledTime = "_UnscaledTime";
inline constexpr std::string_view kScreenParams = "_ScreenParams";

// Declares the shaders above; Shader::Find runs it once, before its first lookup.
void DeclareAll();

}  // namespace Engine::BuiltinShaders
