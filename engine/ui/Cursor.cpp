/*
 * Keeps the latest cursor call and a running count in static state, and forwards calls to the
 * presenter if one is set.
 */
#include "engine/ui/Cursor.h"

#include <utility>

#include "engine/runtime/StaticReset.h"

namespace Engine {
namespace {

struct CursorState {
  // Empty until the first SetCursor; a call with an empty texture still fills it.
  std::optional<Cursor::Call> last;
  std::int64_t calls = 0;
  Cursor::Presenter presenter;
};

CursorState& State() {
  static CursorState state;
  return state;
}

ENGINE_STATIC_RESET("Engine::Cursor", { State() = CursorState{}; })

}  // namespace

void Cursor::SetCursor(Ref<Texture2D> texture, Vector2 hotspot, CursorMode mode) {
  State().last = Call{std::move(texture), hotspot, mode};
  ++State().calls;
  // Copies: the presenter may set the cursor or a presenter again.
  if (const Presenter presenter = State().presenter) presenter(Call(*State().last));
}

void Cursor::SetPresenter(Presenter presenter) {
  State().presenter = presenter;
  // The presenter is stored before this replay, so a SetCursor made from inside it already reaches
  // the new one.
  if (presenter && State().last) presenter(Call(*State().last));
}

std::optional<Cursor::Call> Cursor::LastCall() { return State().last; }

std::int64_t Cursor::CallCount() { return State().calls; }

}  // namespace Engine
