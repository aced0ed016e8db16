/*
 * Both senders assert the main thread, then pass their callbacks unchanged to a
 * BehaviourUpdater::RunOnGUI overload, which does the walk over the behaviours itself.
 */
#include "engine/scene/GuiMessages.h"

#include "engine/scene/internal/Lifecycle.h"

namespace Engine::GuiMessages {

void Send(const std::function<void(Behaviour&)>& before,
          const std::function<void(Behaviour&)>& after) {
  ENGINE_ASSERT_MAIN_THREAD("OnGUI");
  BehaviourUpdater::RunOnGUI(before, after);
}

void SendPlain(const bool* touched, void (*before)(Behaviour&), void (*after)(Behaviour&)) {
  ENGINE_ASSERT_MAIN_THREAD("OnGUI");
  BehaviourUpdater::RunOnGUI(touched, before, after);
}

}  // namespace Engine::GuiMessages
