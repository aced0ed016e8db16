#pragma once
// The base of small data assets that screens create in code; both its texts start
// empty.
// Owned by: the screen that creates it. Thread: main thread.

#include <string>

#include "engine/content/ScriptableObject.h"

namespace Tarv::Data {

class ScriptableRecord : public Engine::ScriptableObject {
  ENGINE_SCRIPTABLE_OBJECT(ScriptableRecord, Engine::ScriptableObject)

 public:
  ScriptableRecord() = default;

  std::string TextA;
  std::string TextB;
};

}  // namespace Tarv::Data
