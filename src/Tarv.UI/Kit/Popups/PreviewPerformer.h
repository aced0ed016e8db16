#pragma once
// PreviewPerformer: the component of a definition's preview object that performs it on a
// preview stage. PlayAsync starts the performance (its task ends once it runs) with two targets (each an object and an
// optional unit profile); when the performance ends the early callback runs (once, never after
// the completion), then the completion callback (once), and the performer destroys its own
// object. The performance itself is the preview prefab's: here it lasts Duration seconds of
// scaled time.
// PreviewTarget: what the performer reads of a target.
// Owned by: its GameObject (the spawned preview object). Thread: main thread.

#include <functional>
#include <memory>
#include <string>

#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace Tarv::Managers {
struct UnitProfile;
}

namespace Tarv::UI {

class PreviewTarget {
 public:
  virtual ~PreviewTarget() = default;
  virtual Engine::Ref<Engine::GameObject> Object() const = 0;
  virtual std::shared_ptr<Managers::UnitProfile> Profile() const = 0;
};

class PreviewPerformer final : public Engine::Behaviour {
  ENGINE_COMPONENT(PreviewPerformer, Engine::Behaviour)
  ENGINE_FIELDS(duration_)

 public:
  PreviewPerformer() = default;

  std::function<void()> Completed;
  std::function<void()> Early;

  Engine::Task<void> PlayAsync(std::string kindKey, std::shared_ptr<PreviewTarget> first,
                               std::shared_ptr<PreviewTarget> second, std::string label,
                               Engine::Ref<Engine::GameObject> parent);

  float Duration() const { return duration_; }
  void SetDuration(float seconds) { duration_ = seconds; }
  const std::string& KindKey() const { return kindKey_; }
  const std::shared_ptr<PreviewTarget>& FirstTarget() const { return first_; }
  const std::shared_ptr<PreviewTarget>& SecondTarget() const { return second_; }

 private:
  static Engine::Task<void> PerformAsync(Engine::Ref<PreviewPerformer> self, float seconds);

  float duration_ = 1.5f;
  std::string kindKey_;
  std::shared_ptr<PreviewTarget> first_;
  std::shared_ptr<PreviewTarget> second_;
};

}  // namespace Tarv::UI
