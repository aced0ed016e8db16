#pragma once
// The engine's own shaders and the property names the engine itself reads or sets: the
// default sprite look, the blit copy, and the globals set whenever the engine draws.
// Owned by: declarations in the shader table (static, for the program's life).
// Thread: main thread (DeclareAll also during static initialisation).

#include <string_view>

#include "engine/render/ShaderProgram.h"

namespace Engine::BuiltinShaders {

// `_MainTex` sampled at uv, times (vertex colour times `_Color`); alpha blending.
inline constexpr std::string_view kSpriteDefault = "Sprites/Default";
// `_MainTex` sampled at uv, written as it is (replace). What a blit without a material draws.
inline constexpr std::string_view kBlitCopy = "Hidden/BlitCopy";

// The UI's default look: `_MainTex` at uv times vertex colour (the canvas's alphas are in it);
// alpha blending. Clip rects and masks come with each draw.
inline constexpr std::string_view kUiDefault = "UI/Default";
// UI text: the glyph coverage in `_MainTex`'s alpha times vertex colour; uv2 reaches the
// fragment stage.
inline constexpr std::string_view kUiText = "UI/Text";
// Lines: `_MainTex` times vertex colour, alpha blending.
inline constexpr std::string_view kLineDefault = "Lines/Default";
// Particles: `_MainTex` times vertex colour, alpha or additive blending.
inline constexpr std::string_view kParticlesAlpha = "Particles/Alpha Blended";
inline constexpr std::string_view kParticlesAdditive = "Particles/Additive";
// The immediate-mode GUI: `_MainTex` times vertex colour, alpha blending, clipped by the draw.
inline constexpr std::string_view kGui = "Hidden/GUI";

// ---- Property names ----
inline constexpr std::string_view kMainTex = "_MainTex";
inline constexpr std::string_view kColor = "_Color";
// Globals the engine sets before it draws: scaled and unscaled time as
// (t / 20, t, 2t, 3t), and the target's size as (width, height, 1 + 1 / width, 1 + 1 / height).
inline constexpr std::string_view kTime = "_Time";
inline constexpr std::string_view kUnscaledTime = "_UnscaledTime";
inline constexpr std::string_view kScreenParams = "_ScreenParams";

// The fragment stage of Lines/Default, the Particles shaders and Hidden/GUI: `_MainTex` at uv
// times the vertex colour, no `_Color`, so what the renderer put in the vertices is what the
// pixels show (BuiltinStages.cpp).
FragmentStage TextureTimesVertexColor();

// Declares the shaders above; Shader::Find runs it once, before its first lookup.
void DeclareAll();
// The parts of DeclareAll, each beside the code that draws with its shaders.
void DeclareUi();         // UiShaders.cpp
void DeclareEffects();    // EffectShaders.cpp: lines and particles
void DeclareGui();        // GuiShaders.cpp

}  // namespace Engine::BuiltinShaders
