#include "engine/render/Unmatte.h"

#include <algorithm>
#include <string>

#include "engine/runtime/Errors.h"

namespace Engine {

Color32 Unmatte(Color32 onBlack, Color32 onWhite) {
  const int whiteSum = onWhite.r + onWhite.g + onWhite.b;
  const int blackSum = onBlack.r + onBlack.g + onBlack.b;
  // How much of the white background shows through; C++ division truncates toward zero,
  // which a pixel darker on white than on black (a negative difference) relies on.
  const int difference = (whiteSum - blackSum) / 3;
  int alpha = 255 - difference;
  if (alpha <= 0) return Color32(0, 0, 0, 0);
  alpha = std::min(alpha, 255);
  // The render over black is the colour premultiplied by the coverage: undo that.
  const auto channel = [alpha](std::uint8_t value) {
    return static_cast<std::uint8_t>(std::min(255, value * 255 / alpha));
  };
  return Color32(channel(onBlack.r), channel(onBlack.g), channel(onBlack.b),
                 static_cast<std::uint8_t>(alpha));
}

void Unmatte(std::span<const Color32> onBlack, std::span<const Color32> onWhite,
             std::span<Color32> result) {
  if (onBlack.size() != onWhite.size() || result.size() != onBlack.size()) {
    throw ArgumentError("Unmatte: the renders hold " + std::to_string(onBlack.size()) +
                        " (black) and " + std::to_string(onWhite.size()) +
                        " (white) pixels and the result " + std::to_string(result.size()));
  }
  for (std::size_t i = 0; i < onBlack.size(); ++i) result[i] = Unmatte(onBlack[i], onWhite[i]);
}

}  // namespace Engine
