#pragma once
// A fixed candidate as the content describes it: the number the backend's fixed list keys
// on, the name, icon and tier the candidate cells show. Content files name it
// {"type": "CandidateDefinition", "fields": {"Id": 8101, "Name": ..., "Icon": ..., "Tier": 3}}.
// Owned by: the content system (loaded assets). Thread: main thread.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/content/ScriptableObject.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Ref.h"

namespace Tarv::Data {

class CandidateDefinition : public Engine::ScriptableObject {
  ENGINE_SCRIPTABLE_OBJECT(CandidateDefinition, Engine::ScriptableObject)
  ENGINE_ASSET_FIELDS(Id, Name, Icon, Tier)

 public:
  CandidateDefinition() = default;

  std::int64_t Id = 0;
  std::optional<std::string> Name;
  Engine::Ref<Engine::Sprite> Icon;
  std::int32_t Tier = 0;
};

}  // namespace Tarv::Data
