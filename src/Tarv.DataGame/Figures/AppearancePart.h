#pragma once
// The colourable piece of a figure: a body part (or a figure a screen colours) names up to two
// primary and two light sprite renderers; ApplyColours gives the primaries the colour its
// colour text names and the lights that colour a quarter of the way to white. A text that is
// no colour colours in white. A figure drawn on a canvas (an avatar in a screen) names its
// primary and light graphics instead, coloured the same way.
// Owned by: its GameObject. Thread: main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Color.h"
#include "engine/ui/Graphic.h"

namespace Tarv::DataGame {

class AppearancePart final : public Engine::Behaviour {
  ENGINE_COMPONENT(AppearancePart, Engine::Behaviour)
  ENGINE_FIELDS(colourEnabled_, primaryRendererA_, lightRendererA_, primaryRendererB_,
                lightRendererB_, primaryGraphics_, lightGraphics_, extraObject_, colourText_)

 public:
  AppearancePart() = default;

  // What a light renderer shows for a colour: every channel, alpha included, c + (1 - c) x 0.25.
  static Engine::Color LightColour(Engine::Color colour);
  // The colour a text names; white for a text that is no HTML colour.
  static Engine::Color ParseColour(std::string_view text);

  bool ColourEnabled() const { return colourEnabled_; }
  void SetColourEnabled(bool value) { colourEnabled_ = value; }
  const std::string& ColourText() const { return colourText_; }
  void SetColourText(std::string text) { colourText_ = std::move(text); }
  void SetRenderers(Engine::Ref<Engine::SpriteRenderer> primaryA,
                    Engine::Ref<Engine::SpriteRenderer> lightA,
                    Engine::Ref<Engine::SpriteRenderer> primaryB,
                    Engine::Ref<Engine::SpriteRenderer> lightB);
  void SetGraphics(std::vector<Engine::Ref<Engine::Graphic>> primary,
                   std::vector<Engine::Ref<Engine::Graphic>> light) {
    primaryGraphics_ = std::move(primary);
    lightGraphics_ = std::move(light);
  }
  void SetExtraObject(Engine::Ref<Engine::GameObject> object) { extraObject_ = std::move(object); }

  // Stores the text, then ApplyColours.
  void SetColours(std::string colourText);
  // Nothing while colouring is off; renderers and graphics that are not set are skipped.
  void ApplyColours();
  void HideExtraObject();

  // Every active sprite renderer under root (root included) shows only inside masks, or
  // ignores masks; answers how many were set. Nothing for a missing root.
  static std::int32_t MaskInside(const Engine::Ref<Engine::GameObject>& root);
  static std::int32_t MaskNone(const Engine::Ref<Engine::GameObject>& root);

 private:
  bool colourEnabled_ = true;
  Engine::Ref<Engine::SpriteRenderer> primaryRendererA_;
  Engine::Ref<Engine::SpriteRenderer> lightRendererA_;
  Engine::Ref<Engine::SpriteRenderer> primaryRendererB_;
  Engine::Ref<Engine::SpriteRenderer> lightRendererB_;
  std::vector<Engine::Ref<Engine::Graphic>> primaryGraphics_;
  std::vector<Engine::Ref<Engine::Graphic>> lightGraphics_;
  Engine::Ref<Engine::GameObject> extraObject_;
  std::string colourText_;
};

}  // namespace Tarv::DataGame
