/*
 * Colours the renderers and graphics of a figure piece and switches sprite masking for whole
 * object trees. A colour text is parsed once per ApplyColours, and the main and light colours
 * derived from it go to both sprite renderers and canvas graphics.
 */
#include "Tarv.DataGame/Figures/AppearancePart.h"

#include <optional>
#include <vector>

#include "engine/scene/Math/ColorUtility.h"

namespace Tarv::DataGame {
namespace {

void Paint(const Engine::Ref<Engine::SpriteRenderer>& renderer, Engine::Color colour) {
  if (renderer) renderer->SetColor(colour);
}

void Paint(const std::vector<Engine::Ref<Engine::Graphic>>& graphics, Engine::Color colour) {
  for (const auto& graphic : graphics) {
    if (graphic) graphic->SetColor(colour);
  }
}

std::int32_t SetMask(const Engine::Ref<Engine::GameObject>& root,
                     Engine::SpriteMaskInteraction interaction) {
  if (!root) return 0;
  std::int32_t count = 0;
  // Inactive objects are passed over: their renderers keep the mask setting they had and are not
  // counted, so a part shown later needs another call.
  for (const auto& renderer : root->GetComponentsInChildren<Engine::SpriteRenderer>(false)) {
    renderer->SetMaskInteraction(interaction);
    ++count;
  }
  return count;
}

}  // namespace

// A channel of 0.2 becomes 0.2 + 0.8 x 0.25 = 0.4, and 1 stays 1. Alpha is lifted too, so a fully
// transparent colour gives a light of alpha 0.25.
Engine::Color AppearancePart::LightColour(Engine::Color colour) {
  auto lift = [](float c) { return c + (1.0f - c) * 0.25f; };
  return Engine::Color(lift(colour.r), lift(colour.g), lift(colour.b), lift(colour.a));
}

Engine::Color AppearancePart::ParseColour(std::string_view text) {
  return Engine::ColorUtility::ParseHtmlString(text).value_or(
      Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
}

void AppearancePart::SetRenderers(Engine::Ref<Engine::SpriteRenderer> primaryA,
                                  Engine::Ref<Engine::SpriteRenderer> lightA,
                                  Engine::Ref<Engine::SpriteRenderer> primaryB,
                                  Engine::Ref<Engine::SpriteRenderer> lightB) {
  primaryRendererA_ = std::move(primaryA);
  lightRendererA_ = std::move(lightA);
  primaryRendererB_ = std::move(primaryB);
  lightRendererB_ = std::move(lightB);
}

// The text is kept even while colouring is off, so a later ApplyColours with colouring on uses it.
void AppearancePart::SetColours(std::string colourText) {
  colourText_ = std::move(colourText);
  ApplyColours();
}

void AppearancePart::ApplyColours() {
  // Leaves the renderers with whatever colour they have; white is not restored.
  if (!colourEnabled_) return;
  const Engine::Color colour = ParseColour(colourText_);
  const Engine::Color light = LightColour(colour);
  Paint(primaryRendererA_, colour);
  Paint(primaryRendererB_, colour);
  Paint(lightRendererA_, light);
  Paint(lightRendererB_, light);
  Paint(primaryGraphics_, colour);
  Paint(lightGraphics_, light);
}

void AppearancePart::HideExtraObject() {
  if (extraObject_) extraObject_->SetActive(false);
}

std::int32_t AppearancePart::MaskInside(const Engine::Ref<Engine::GameObject>& root) {
  return SetMask(root, Engine::SpriteMaskInteraction::VisibleInsideMask);
}

std::int32_t AppearancePart::MaskNone(const Engine::Ref<Engine::GameObject>& root) {
  return SetMask(root, Engine::SpriteMaskInteraction::None);
}

}  // namespace Tarv::DataGame

ENGINE_DEFINE_FIELDS(Tarv::DataGame::AppearancePart)
