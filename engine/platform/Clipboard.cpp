#include "engine/platform/Clipboard.h"

namespace Engine {
namespace {

struct ClipboardState {
  std::string text;
  int sets = 0;
};

ClipboardState& ClipboardHeld() {
  static ClipboardState state;
  return state;
}

}  // namespace

void Clipboard::SetText(std::string_view text) {
  ClipboardHeld().text.assign(text);
  ++ClipboardHeld().sets;
}

const std::string& Clipboard::GetText() { return ClipboardHeld().text; }

void Clipboard::Clear() {
  ClipboardHeld().text.clear();
  ClipboardHeld().sets = 0;
}

int Clipboard::SetCount() { return ClipboardHeld().sets; }

}  // namespace Engine
