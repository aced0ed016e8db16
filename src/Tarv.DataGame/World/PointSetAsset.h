#pragma once
// A content asset of keyed point groups: each group a key and a list of weighted points.
// Find answers the first group of a key, so a later group of the same key is never seen.
// Owned by: the content system (loaded assets) or a test. Thread: main thread.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ScriptableObject.h"
#include "engine/scene/Math/Vector3.h"
#include "engine/scene/Object.h"

namespace Tarv::DataGame {

class PointEntry {
 public:
  ENGINE_STRUCT_FIELDS(reference_, position_, weight_)

  PointEntry() = default;
  PointEntry(Engine::Ref<Engine::Object> reference, Engine::Vector3 position, float weight)
      : reference_(std::move(reference)), position_(position), weight_(weight) {}

  Engine::Ref<Engine::Object> Reference() const { return reference_; }
  Engine::Vector3 Position() const { return position_; }
  float Weight() const { return weight_; }

 private:
  Engine::Ref<Engine::Object> reference_;
  Engine::Vector3 position_;
  float weight_ = 0.0f;
};

class PointGroup {
 public:
  ENGINE_STRUCT_FIELDS(key_, points_)

  PointGroup() = default;
  PointGroup(std::string key, std::vector<std::shared_ptr<PointEntry>> points)
      : key_(std::move(key)), points_(std::move(points)) {}

  const std::string& Key() const { return key_; }
  const std::vector<std::shared_ptr<PointEntry>>& Points() const { return points_; }

 private:
  std::string key_;
  std::vector<std::shared_ptr<PointEntry>> points_;
};

class PointSetAsset final : public Engine::ScriptableObject {
  ENGINE_SCRIPTABLE_OBJECT(PointSetAsset, Engine::ScriptableObject)
  ENGINE_ASSET_FIELDS(groups_)

 public:
  PointSetAsset() = default;

  std::vector<std::shared_ptr<PointGroup>>& Groups() { return groups_; }
  const std::vector<std::shared_ptr<PointGroup>>& Groups() const { return groups_; }

  // The first group whose key equals key exactly, or none. NullReferenceError for an empty
  // group met before a match.
  std::shared_ptr<PointGroup> Find(std::string_view key) const;

 private:
  std::vector<std::shared_ptr<PointGroup>> groups_;
};

}  // namespace Tarv::DataGame
