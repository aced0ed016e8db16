#include "engine/platform/Clipboard.h"

namespace Engine {
namespace {

struct ClipboardState {
  std::string text;
  int sets = 0;
};

ClipboardState& State() {
  static ClipboardState state;
  return state;
}

}  // namespace

void Clipboard::SetText(std::string_view text) {
  State().text.assign(text);
  ++State().sets;
}

const std::string& Clipboard::GetText() { return State().text; }

void Clipboard::Clear() {
  State().text.clear();
  State().sets = 0;
}

int Clipboard::SetCount() { return State().sets; }

}  // namespace Engine
