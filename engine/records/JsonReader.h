#pragma once
// Reads a JSON text for the record codecs: parsed whole and strictly first, then walked
// value by value; a value of the wrong type is a SerializationError.
// Owned by: the decoding call that creates it. Thread: one thread at a time.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/records/DecodePath.h"

// Strict: no comments, no trailing content, valid UTF-8. Unknown members are never
// visited; a member given twice keeps its last value; records and arrays nest at most
// kMaxDepth levels.

namespace Engine {

class JsonReader {
 public:
  static constexpr std::size_t kMaxDepth = 500;

  // Parses the text; the whole text becomes the current value.
  explicit JsonReader(std::string_view text);
  ~JsonReader();
  JsonReader(const JsonReader&) = delete;
  JsonReader& operator=(const JsonReader&) = delete;

  DecodePath& Path() { return path_; }

  // ---- the current value
  bool IsNull() const;
  bool ReadBool();
  // Integer numbers only, whose value fits the result exactly.
  std::int64_t ReadInt64();
  std::uint64_t ReadUInt64();
  // Any number, or one of the texts "NaN", "Infinity", "-Infinity" that the writer
  // uses for values JSON numbers cannot hold.
  double ReadDouble();
  // ReadDouble rounded to float; beyond the float range it is an infinity.
  float ReadFloat();
  // A string, moved out of the parsed document (each value is read once).
  std::string TakeString();
  // A Base64 string.
  std::vector<std::uint8_t> ReadBytes();

  // ---- objects: FindMember makes a member's value current, LeaveObject the object again
  void EnterObject(const char* typeName);
  bool FindMember(std::string_view name);
  void LeaveObject();

  // ---- arrays: returns the element count; SelectElement makes one element current
  std::size_t EnterArray();
  void SelectElement(std::size_t index);
  void LeaveArray();

  // "decode JSON: <what>"
  [[noreturn]] void Fail(std::string_view what) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  DecodePath path_;
};

}  // namespace Engine
