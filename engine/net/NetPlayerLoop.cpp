// Puts the network first in every frame, so completions and socket events of this frame are
// delivered before input, continuations and Update see the world; and makes the wait between
// paced frames a wait on the network's sockets, so transfers move between frames too.

#include "engine/net/NetPump.h"
#include "engine/scene/Player.h"

namespace {

void PollNetwork() { static_cast<void>(Engine::NetPump::PollAll()); }

}  // namespace

ENGINE_PLAYER_LOOP_SYSTEM(Engine::PlayerLoopPhase::NetworkPoll, &PollNetwork)

namespace {
const bool netIdleWait = Engine::Player::RegisterIdleWait(&Engine::NetPump::IdleWait);
}
