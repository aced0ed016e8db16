/*
 * Keeps two independent flags in one static state that the accessors read and write directly;
 * setting one never changes the other, and a static reset puts both back to false.
 */
#include "engine/ui/TouchScreenKeyboard.h"

#include "engine/runtime/StaticReset.h"

namespace Engine {
namespace {

struct KeyboardState {
  bool supported = false;
  bool visible = false;
};

KeyboardState& State() {
  static KeyboardState state;
  return state;
}

ENGINE_STATIC_RESET("Engine::TouchScreenKeyboard", { State() = KeyboardState{}; })

}  // namespace

bool TouchScreenKeyboard::IsSupported() { return State().supported; }

void TouchScreenKeyboard::SetIsSupported(bool value) { State().supported = value; }

bool TouchScreenKeyboard::Visible() { return State().visible; }

void TouchScreenKeyboard::SetVisible(bool value) { State().visible = value; }

}  // namespace Engine
