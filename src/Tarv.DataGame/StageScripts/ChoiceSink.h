#pragma once
// The records a stage script and its runner exchange: one dialogue entry (ChoiceOption), one
// step (ChoiceHandler), the event some steps publish (ScriptSignal), and the runner's
// interface as the scripts call it (ChoiceSink).
// Owned by: a script owns its entries and handlers; the sink is referenced, never owned.
// Thread: main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Tarv::DataGame {

// One line of the announcement panel. Layout 0 is the panel's first layout, any other value
// its second; Visual is the prefab the panel shows under that layout while the line is up.
struct ChoiceOption {
  std::string Text;
  std::int32_t Layout = 0;
  Engine::Ref<Engine::GameObject> Visual;
};

// Shared: the announcement panel keeps the very list it was handed and empties it frames
// later, possibly after the stage that owns it is gone.
using ChoiceOptionList = std::vector<ChoiceOption>;
using ChoiceOptionListPtr = std::shared_ptr<ChoiceOptionList>;

// One step of a script; an empty Action does nothing when the runner reaches it.
struct ChoiceHandler {
  std::function<void()> Action;
};

// Published on the TypeEventBus by the steps that announce their encounter.
struct ScriptSignal {
  std::string Text;
};

class ChoiceSink {
 public:
  virtual ~ChoiceSink() = default;
  // Starts one encounter; a key may repeat (one opponent each). The runner uses at most the
  // first three and accepts an empty list.
  virtual void StartEncounter(const std::vector<std::string>& keys) = 0;
  // Shows the script's current OptionsA, then runs the callback; at once when it is empty.
  virtual void ShowOptionsThen(std::function<void()> callback) = 0;
};

}  // namespace Tarv::DataGame
