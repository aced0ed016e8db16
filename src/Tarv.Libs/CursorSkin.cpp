#include "Tarv.Libs/CursorSkin.h"

#include "engine/ui/Cursor.h"

namespace Tarv::Libs {

void CursorSkin::ShowNormal() {
  Engine::Cursor::SetCursor(normalCursor_, Engine::Vector2(0.0f, 0.0f), Engine::CursorMode::Auto);
}

void CursorSkin::ShowAlternate() {
  Engine::Cursor::SetCursor(alternateCursor_, Engine::Vector2(0.0f, 0.0f),
                            Engine::CursorMode::Auto);
}

}  // namespace Tarv::Libs

ENGINE_DEFINE_FIELDS(Tarv::Libs::CursorSkin)
