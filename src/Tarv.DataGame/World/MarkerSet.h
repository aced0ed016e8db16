#pragma once
// A scene component listing MarkerRecords, with two further references the scene sets.
// Owned by: its GameObject (it owns its records). Thread: main thread.

#include <memory>
#include <vector>

#include "Tarv.DataGame/World/MarkerRecord.h"
#include "engine/scene/Behaviour.h"

namespace Tarv::DataGame {

class MarkerSet final : public Engine::Behaviour {
  ENGINE_COMPONENT(MarkerSet, Engine::Behaviour)
  ENGINE_FIELDS(active_, markers_, referenceA_, referenceB_)

 public:
  MarkerSet() = default;

  bool Active() const { return active_; }
  void SetActive(bool value) { active_ = value; }
  std::vector<std::shared_ptr<MarkerRecord>>& Markers() { return markers_; }
  const std::vector<std::shared_ptr<MarkerRecord>>& Markers() const { return markers_; }
  Engine::Ref<Engine::Object> ReferenceA() const { return referenceA_; }
  Engine::Ref<Engine::Object> ReferenceB() const { return referenceB_; }

 private:
  bool active_ = true;
  std::vector<std::shared_ptr<MarkerRecord>> markers_;
  Engine::Ref<Engine::Object> referenceA_;
  Engine::Ref<Engine::Object> referenceB_;
};

}  // namespace Tarv::DataGame
