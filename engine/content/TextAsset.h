#pragma once
// Engine::TextAsset: a text or raw-bytes file of the content (.txt, .json, .bytes).
// Owned by: whoever loaded it (the content system, a test) through std::shared_ptr.
// Thread: main thread only.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace Engine {

class TextAsset final : public Object {
 public:
  static std::shared_ptr<TextAsset> Create(std::span<const std::uint8_t> bytes, std::string name) {
    auto asset = std::make_shared<TextAsset>();
    asset->SetName(std::move(name));
    asset->bytes_.assign(bytes.begin(), bytes.end());
    return asset;
  }

  // The bytes read as UTF-8 text, unchanged.
  std::string Text() const { return std::string(bytes_.begin(), bytes_.end()); }
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
  std::int64_t DataSize() const { return static_cast<std::int64_t>(bytes_.size()); }
  std::string TypeName() const override { return "TextAsset"; }

  TextAsset() = default;  // use Create; public only for make_shared

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace Engine
