#pragma once
// Writes compact JSON value by value (shortest round-trip numbers, escaped texts, Base64
// bytes), or the same tree as a Debug text for people (type names, bare member names).
// Owned by: the encoding call that creates it. Thread: one thread at a time.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

class JsonWriter {
 public:
  enum class Style { Json, Debug };

  explicit JsonWriter(Style style = Style::Json) : style_(style) {}

  // ---- queries
  bool IsDebug() const { return style_ == Style::Debug; }
  const std::string& Text() const { return text_; }
  // The text written so far; the writer is empty afterwards.
  std::string Take() { return std::move(text_); }

  // ---- values
  void WriteNull() { text_ += "null"; }
  void WriteBool(bool value) { text_ += value ? "true" : "false"; }
  void WriteInt(std::int64_t value);
  void WriteUInt(std::uint64_t value);
  // Shortest text that reads back as the same float, with ".0" on whole numbers; NaN
  // and the infinities, which JSON numbers cannot hold, as the texts "NaN",
  // "Infinity" and "-Infinity".
  void WriteFloat(float value);
  void WriteDouble(double value);
  // Text that is not well-formed UTF-8 is written with U+FFFD in place of each bad
  // sequence, so the output is always valid JSON.
  void WriteString(std::string_view text);
  // Base64 text in JSON; hexadecimal in the Debug style.
  void WriteBytes(std::span<const std::uint8_t> bytes);

  // ---- records and arrays
  void BeginRecord(const char* typeName);
  // Before each member value. `jsonPrefix` is the member's quoted name and colon as the
  // JSON style writes them (precomputed once per record type); the Debug style uses
  // memberName instead and does not look at jsonPrefix.
  void Member(std::size_t index, std::string_view jsonPrefix, const char* memberName);
  void EndRecord() { text_ += '}'; }
  void BeginArray() { text_ += '['; }
  void Element(std::size_t index) {
    if (index > 0) text_ += IsDebug() ? ", " : ",";
  }
  void EndArray() { text_ += ']'; }

  // The quoted, escaped form of a text: what WriteString appends.
  static std::string Quote(std::string_view text);

 private:
  Style style_;
  std::string text_;
};

}  // namespace Engine
