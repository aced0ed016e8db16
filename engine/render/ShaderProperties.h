#pragma once
// The values shaders read by property id: the kinds a property can have, the interned ids
// of property names, and the sheet that holds values by id (a material's, a property
// block's, the globals', a shader's defaults).
// Owned by: sheets are plain values inside their holders; the id table is static and lives
// for the program's life (the static reset leaves it alone, so ids cached in class statics
// stay valid). Thread: ids may be interned from any thread (static initialisation included);
// sheets are touched on the main thread, or read by drawing threads while nothing writes.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/scene/Math/Color.h"
#include "engine/scene/Math/Matrix4x4.h"
#include "engine/scene/Math/Vector4.h"
#include "engine/scene/Ref.h"

namespace Engine {

class Texture;

enum class ShaderPropertyType : std::int32_t {
  Color = 0,
  Vector = 1,
  Float = 2,
  Texture = 4,
  Int = 5,
  Matrix = 6,
  VectorArray = 7,
};

// The longest vector array a property holds.
inline constexpr std::size_t kMaxVectorArrayLength = 32;

class ShaderPropertyIds {
 public:
  ShaderPropertyIds() = delete;
  // The id of a property name: the same number for the same name for the whole program.
  static std::int32_t Intern(std::string_view name);
  // The name of an interned id; empty for a number that is not one.
  static std::string NameOf(std::int32_t id);
};

// Values by property id, sorted by id. A set replaces whatever the id held, of any kind.
// Reads convert where the kinds are one in shaders: an int reads as a float and back
// (truncated toward zero), a colour as a vector and back; any other kind reads as absent.
class ShaderPropertySheet {
 public:
  using Value = std::variant<float, std::int32_t, Engine::Color, Vector4, Matrix4x4,
                             std::vector<Vector4>, Ref<Engine::Texture>>;

  void Set(std::int32_t id, Value value);
  const Value* Find(std::int32_t id) const;
  bool Contains(std::int32_t id) const { return Find(id) != nullptr; }
  void Clear() { entries_.clear(); }
  // Empties the sheet but for id's entry, left as it was: a draw's texture, set again for the
  // next draw, keeps its handle instead of dropping one and making another (two atomic counts).
  void ClearExcept(std::int32_t id);
  // Sets id to a handle of the texture unless it holds one of this live texture already.
  void SetTextureKept(std::int32_t id, Engine::Texture& texture);
  bool Empty() const { return entries_.empty(); }
  std::size_t Size() const { return entries_.size(); }
  const std::vector<std::pair<std::int32_t, Value>>& Entries() const { return entries_; }

  // Typed reads; nullopt or nullptr when the id holds nothing readable as that kind.
  std::optional<float> ReadFloat(std::int32_t id) const;
  std::optional<std::int32_t> ReadInt(std::int32_t id) const;
  std::optional<Engine::Color> ReadColor(std::int32_t id) const;
  std::optional<Vector4> ReadVector(std::int32_t id) const;
  const Matrix4x4* ReadMatrix(std::int32_t id) const;
  const std::vector<Vector4>* ReadVectorArray(std::int32_t id) const;
  const Ref<Engine::Texture>* ReadTexture(std::int32_t id) const;

 private:
  std::vector<std::pair<std::int32_t, Value>> entries_;
};

}  // namespace Engine
