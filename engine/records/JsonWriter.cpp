#include "engine/records/JsonWriter.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <system_error>

#include "engine/runtime/Base64.h"
#include "engine/runtime/Hex.h"
#include "engine/runtime/Utf8.h"

namespace Engine {
namespace {

// 1 marks a byte that cannot be copied as it is: control characters, '"', '\' and
// the bytes of multi-byte UTF-8 sequences (checked for well-formedness first).
constexpr auto kSpecial = [] {
  std::array<std::uint8_t, 256> table{};
  for (int c = 0; c < 0x20; ++c) table[c] = 1;
  table['"'] = 1;
  table['\\'] = 1;
  for (int c = 0x80; c < 0x100; ++c) table[c] = 1;
  return table;
}();

void AppendEscaped(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::size_t runStart = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    auto c = static_cast<unsigned char>(text[i]);
    if (kSpecial[c] == 0 || c >= 0x80) continue;
    out.append(text.data() + runStart, i - runStart);
    runStart = i + 1;
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        out += "\\u00";
        out += kHex[c >> 4];
        out += kHex[c & 15];
    }
  }
  out.append(text.data() + runStart, text.size() - runStart);
}

void AppendString(std::string& out, std::string_view text) {
  out += '"';
  bool plain = true;
  bool ascii = true;
  for (unsigned char c : text) {
    if (kSpecial[c] != 0) {
      plain = false;
      if (c >= 0x80) ascii = false;
    }
  }
  if (plain) {
    out += text;
  } else if (ascii || Utf8::IsValid(text)) {
    AppendEscaped(out, text);
  } else {
    AppendEscaped(out, Utf8::Sanitize(text));
  }
  out += '"';
}

template <typename Float>
void AppendFloat(std::string& out, Float value, bool debug) {
  if (std::isnan(value)) {
    out += debug ? "NaN" : "\"NaN\"";
    return;
  }
  if (std::isinf(value)) {
    if (debug) {
      out += value > 0 ? "Infinity" : "-Infinity";
    } else {
      out += value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
    }
    return;
  }
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string_view digits(buffer, static_cast<std::size_t>(result.ptr - buffer));
  out += digits;
  if (digits.find_first_of(".e") == std::string_view::npos) out += ".0";
}

}  // namespace

void JsonWriter::WriteInt(std::int64_t value) {
  char buffer[24];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  text_.append(buffer, result.ptr);
}

void JsonWriter::WriteUInt(std::uint64_t value) {
  char buffer[24];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  text_.append(buffer, result.ptr);
}

void JsonWriter::WriteFloat(float value) { AppendFloat(text_, value, IsDebug()); }

void JsonWriter::WriteDouble(double value) { AppendFloat(text_, value, IsDebug()); }

void JsonWriter::WriteString(std::string_view text) { AppendString(text_, text); }

void JsonWriter::WriteBytes(std::span<const std::uint8_t> bytes) {
  if (IsDebug()) {
    text_ += "0x";
    text_ += Hex::EncodeUpper(bytes);
  } else {
    text_ += '"';
    text_ += Base64::Encode(bytes);
    text_ += '"';
  }
}

void JsonWriter::BeginRecord(const char* typeName) {
  if (IsDebug()) text_ += typeName;
  text_ += '{';
}

void JsonWriter::Member(std::size_t index, std::string_view jsonPrefix, const char* memberName) {
  if (IsDebug()) {
    if (index > 0) text_ += ", ";
    text_ += memberName;
    text_ += ": ";
  } else {
    if (index > 0) text_ += ',';
    text_ += jsonPrefix;
  }
}

std::string JsonWriter::Quote(std::string_view text) {
  std::string out;
  AppendString(out, text);
  return out;
}

}  // namespace Engine
