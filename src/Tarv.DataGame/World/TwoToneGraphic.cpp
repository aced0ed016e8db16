/*
 * Finds two child graphics by name on waking and colours them from one text. Init only looks the
 * graphics up; the colours are written by Apply, which SetColour calls after storing the text.
 */
#include "Tarv.DataGame/World/TwoToneGraphic.h"

#include "Tarv.DataGame/DataGameTexts.h"
#include "engine/scene/Math/ColorUtility.h"
#include "engine/scene/Transform.h"

namespace Tarv::DataGame {
namespace {

Engine::Ref<Engine::Graphic> ChildGraphic(const Engine::Transform& parent, std::string_view name) {
  Engine::Ref<Engine::Transform> child = parent.Find(name);
  if (!child) return nullptr;
  return child->GetComponent<Engine::Graphic>();
}

}  // namespace

void TwoToneGraphic::Init() {
  const Engine::Ref<Engine::Transform> own = GetTransform();
  primary_ = ChildGraphic(*own, DataGameTexts::kTwoTonePrimaryChild);
  secondary_ = ChildGraphic(*own, DataGameTexts::kTwoToneSecondaryChild);
}

void TwoToneGraphic::SetColour(std::string colourText) {
  colourText_ = std::move(colourText);
  Apply();
}

Engine::Color TwoToneGraphic::SecondaryTone(Engine::Color c) {
  // Moves a channel 35 % of its remaining distance to 1: 0.2 becomes 0.48, 0 becomes 0.35 and 1
  // stays 1.
  const auto lift = [](float channel) { return channel + (1.0f - channel) * kSecondaryLift; };
  return {lift(c.r), lift(c.g), lift(c.b), lift(c.a)};
}

void TwoToneGraphic::Apply() {
  // The white fallback makes both graphics white, since lifting a channel of 1 leaves it at 1.
  const Engine::Color colour =
      Engine::ColorUtility::ParseHtmlString(colourText_).value_or(Engine::Color::White());
  // Either child may be missing; the other is still coloured.
  if (primary_) primary_->SetColor(colour);
  if (secondary_) secondary_->SetColor(SecondaryTone(colour));
}

}  // namespace Tarv::DataGame

ENGINE_DEFINE_FIELDS(Tarv::DataGame::TwoToneGraphic)
