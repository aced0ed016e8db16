/*
 * Makes a label shrink to stay on one line, with an ellipsis once the smallest size is still too
 * wide.
 */
#include "Tarv.DataGame/World/TextFitting.h"

namespace Tarv::DataGame {

void FitSingleLine(Engine::Text& text) {
  text.SetTextWrappingMode(Engine::TextWrappingModes::NoWrap);
  text.SetEnableAutoSizing(true);
  text.SetFontSizeMin(16.0f);
  text.SetFontSizeMax(20.0f);
  text.SetOverflowMode(Engine::TextOverflowModes::Ellipsis);
}

}  // namespace Tarv::DataGame
