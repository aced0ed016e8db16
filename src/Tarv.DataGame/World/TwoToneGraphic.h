#pragma once
// Colours a pair of UI graphics from one HTML colour text: the primary child takes the
// colour, the secondary child a lighter tone of it (every channel, alpha included, 35 % of the
// way to 1). A text that is no colour gives white.
// Owned by: its GameObject. Thread: main thread.

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Math/Color.h"
#include "engine/ui/Graphic.h"

namespace Tarv::DataGame {

class TwoToneGraphic final : public Engine::Behaviour {
  ENGINE_COMPONENT(TwoToneGraphic, Engine::Behaviour)
  ENGINE_FIELDS(colourText_)

 public:
  TwoToneGraphic() = default;

  static constexpr float kSecondaryLift = 0.35f;

  const std::string& ColourText() const { return colourText_; }
  Engine::Ref<Engine::Graphic> PrimaryGraphic() const { return primary_; }
  Engine::Ref<Engine::Graphic> SecondaryGraphic() const { return secondary_; }

  // Finds the graphics of the two named children (none for a missing child).
  void Init();
  void SetColour(std::string colourText);
  void Apply();
  // c + (1 - c) * 0.35 on every channel.
  static Engine::Color SecondaryTone(Engine::Color colour);

 protected:
  void Awake() override { Init(); }

 private:
  std::string colourText_;
  Engine::Ref<Engine::Graphic> primary_;
  Engine::Ref<Engine::Graphic> secondary_;
};

}  // namespace Tarv::DataGame
