#pragma once
// LoadProgressBar: the small bar on a member card that shows how far that member has loaded
// the session: a label, a fill that grows from the prefab's anchor minimum, and colours for
// loading, done and failed.
// Owned by: its GameObject. Thread: main thread only.

#include <utility>

#include "Tarv.Game/Session/ParticipantProgressTable.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class LoadProgressBar final : public Engine::Behaviour {
  ENGINE_COMPONENT(LoadProgressBar, Engine::Behaviour)
  ENGINE_FIELDS(labelGraphic_, fill_, fillGraphic_, label_, labelColour_, inProgressColour_,
                completeColour_, failedColour_)

 public:
  // A fill this small or smaller stays hidden: a sliver reads as a glitch.
  static constexpr float kVisibleFill = 0.02f;

  LoadProgressBar() = default;

  void Show(const Game::ProgressEntry& progress);
  void Hide();
  Engine::Color GetFillColour(const Game::ProgressEntry& progress) const;

  void SetLabelGraphic(Engine::Ref<Engine::Graphic> value) { labelGraphic_ = std::move(value); }
  void SetFill(Engine::Ref<Engine::RectTransform> value) { fill_ = std::move(value); }
  void SetFillGraphic(Engine::Ref<Engine::Graphic> value) { fillGraphic_ = std::move(value); }
  void SetLabel(Engine::Ref<Engine::Text> value) { label_ = std::move(value); }
  const Engine::Ref<Engine::Text>& Label() const { return label_; }
  const Engine::Ref<Engine::RectTransform>& Fill() const { return fill_; }
  const Engine::Ref<Engine::Graphic>& FillGraphic() const { return fillGraphic_; }
  const Engine::Ref<Engine::Graphic>& LabelGraphic() const { return labelGraphic_; }
  Engine::Color LabelColour() const { return labelColour_; }
  Engine::Color InProgressColour() const { return inProgressColour_; }
  Engine::Color CompleteColour() const { return completeColour_; }
  Engine::Color FailedColour() const { return failedColour_; }

 private:
  Engine::Ref<Engine::Graphic> labelGraphic_;
  Engine::Ref<Engine::RectTransform> fill_;
  Engine::Ref<Engine::Graphic> fillGraphic_;
  Engine::Ref<Engine::Text> label_;
  Engine::Color labelColour_ = Engine::Color(0.25f, 0.25f, 0.28f, 1.0f);
  Engine::Color inProgressColour_ = Engine::Color(0.86f, 0.62f, 0.16f, 1.0f);
  Engine::Color completeColour_ = Engine::Color(0.25f, 0.65f, 0.30f, 1.0f);
  Engine::Color failedColour_ = Engine::Color(0.75f, 0.20f, 0.18f, 1.0f);
};

}  // namespace Tarv::UI
