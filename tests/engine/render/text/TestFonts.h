#pragma once
// The fonts the tests use: DejaVu from fonts-dejavu-core (installed by scripts/setup.sh, and
// the package the content builder copies the program's fonts from), read from the
// package's folder. Every test and benchmark that needs a font file reads it here.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/text/Font.h"
#include "engine/render/text/FontAsset.h"

namespace Orlith::Testing {

inline const std::filesystem::path kDejaVuFolder = "/usr/share/fonts/truetype/dejavu";

// The bytes of a file of the package ("DejaVuSans.ttf"); std::runtime_error when missing.
inline std::vector<std::uint8_t> DejaVuBytes(std::string_view file) {
  const std::filesystem::path path = kDejaVuFolder / file;
  std::ifstream in(path, std::ios::binary);
  if (!in)
    throw std::runtime_error("test font " + path.string() + " is missing (fonts-dejavu-core)");
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::shared_ptr<Engine::Font> DejaVuFont(std::string_view file) {
  return Engine::Font::FromBytes(DejaVuBytes(file), std::string(file));
}

// "DejaVuSans" -> a font asset of that name with DejaVuSans.ttf and, when the package has
// it, DejaVuSans-Bold.ttf as its Bold face.
inline std::shared_ptr<Engine::FontAsset> DejaVuAsset(std::string_view family,
                                                      std::string name = {}) {
  const std::string regular = std::string(family) + ".ttf";
  const std::string bold = std::string(family) + "-Bold.ttf";
  std::shared_ptr<Engine::Font> boldFace;
  if (std::filesystem::exists(kDejaVuFolder / bold)) boldFace = DejaVuFont(bold);
  return Engine::FontAsset::Create(name.empty() ? std::string(family) : std::move(name),
                                   DejaVuFont(regular), std::move(boldFace));
}

}  // namespace Orlith::Testing
