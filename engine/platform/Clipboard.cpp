#include "engine/platform/Clipboard.h"

namespace Engine {
namespace {

struct ClipboardState {
  std::string text;
  int sets = 0;
};

ClipboardState& Store() {
  static ClipboardState state;
  return state;
}

}  // namespace

void Clipboard::SetText(std::string_view text) {
  Store().text.assign(text);
  ++Store().sets;
}

const std::string& Clipboard::GetText() { return Store().text; }

void Clipboard::Clear() {
  Store().text.clear();
  Store().sets = 0;
}

int Clipboard::SetCount() { return Store().sets; }

}  // namespace Engine
