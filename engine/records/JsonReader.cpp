#include "engine/records/JsonReader.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/records/FloatNarrowing.h"
#include "engine/runtime/Base64.h"
#include "engine/runtime/Errors.h"

namespace Engine {

using Json = nlohmann::json;

struct JsonReader::Document {
  Json root;
  Json* current = nullptr;
  // The objects and arrays entered, innermost last, with the next element's index.
  struct Container {
    Json* value;
    std::size_t next;
  };
  std::vector<Container> containers;
};

namespace {

// Bytes that stand for themselves in a string: not the quote, the backslash, a control
// character or the start of a multi-byte sequence.
constexpr auto kPlainInString = [] {
  std::array<bool, 256> plain{};
  for (int byte = 0x20; byte < 0x80; ++byte) plain[byte] = byte != '"' && byte != '\\';
  return plain;
}();

const char* Describe(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::object:
      return "an object";
    case Json::value_t::array:
      return "an array";
    case Json::value_t::string:
      return "a string";
    case Json::value_t::boolean:
      return "a bool";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
      return "an integer";
    case Json::value_t::number_float:
      return "a fractional number";
    case Json::value_t::binary:
      return "binary data";
    case Json::value_t::discarded:
      break;
  }
  return "an invalid value";
}

// Passes over whole 8-byte words of bytes that stand for themselves in a string (what
// kPlainInString marks), stopping at the first word that holds any other byte or at
// fewer than 8 left; the byte loop then finds which byte it is. A word's bytes are all
// plain when none has its top bit set (UTF-8), none is below 0x20 (control characters)
// and none is the quote or the backslash; which byte is which does not matter, so the
// word's byte order does not either.
const char* SkipPlainBytes(const char* at, const char* end) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ull;
  constexpr std::uint64_t kHighs = 0x8080808080808080ull;
  while (end - at >= 8) {
    std::uint64_t word;
    std::memcpy(&word, at, 8);
    // A byte below n (n at most 0x80) sets its high bit in (word - n*kOnes) & ~word; a
    // byte equal to c is a zero byte of word ^ c*kOnes, which is below 1. A borrow can
    // only mark a byte above one that is marked already, so no marked word is missed
    // and an unmarked word is plain.
    auto below = [word](std::uint64_t n) { return (word - n * kOnes) & ~word; };
    auto zeroOf = [](std::uint64_t v) { return (v - kOnes) & ~v; };
    const std::uint64_t special =
        word | below(0x20) | zeroOf(word ^ ('"' * kOnes)) | zeroOf(word ^ ('\\' * kOnes));
    if ((special & kHighs) != 0) break;
    at += 8;
  }
  return at;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void AppendUtf8(std::string& out, std::uint32_t codepoint) {
  if (codepoint < 0x80) {
    out += static_cast<char>(codepoint);
  } else if (codepoint < 0x800) {
    out += static_cast<char>(0xC0 | (codepoint >> 6));
    out += static_cast<char>(0x80 | (codepoint & 0x3F));
  } else if (codepoint < 0x10000) {
    out += static_cast<char>(0xE0 | (codepoint >> 12));
    out += static_cast<char>(0x80 | ((codepoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codepoint & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (codepoint >> 18));
    out += static_cast<char>(0x80 | ((codepoint >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((codepoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codepoint & 0x3F));
  }
}

// The length of the well-formed UTF-8 sequence at `at` whose lead byte is at least 0x80,
// or 0: the ranges of the Unicode standard's table of well-formed sequences (no overlong
// forms, no encoded surrogates, nothing past U+10FFFF), as the document's parser checks.
std::size_t Utf8SequenceLength(const unsigned char* at, const unsigned char* end) {
  unsigned char lead = at[0];
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead == 0xE0) {
    length = 3;
    low = 0xA0;
  } else if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF) {
    length = 3;
  } else if (lead == 0xED) {
    length = 3;
    high = 0x9F;
  } else if (lead == 0xF0) {
    length = 4;
    low = 0x90;
  } else if (lead >= 0xF1 && lead <= 0xF3) {
    length = 4;
  } else if (lead == 0xF4) {
    length = 4;
    high = 0x8F;
  } else {
    return 0;
  }
  if (static_cast<std::size_t>(end - at) < length) return 0;
  if (at[1] < low || at[1] > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (at[i] < 0x80 || at[i] > 0xBF) return 0;
  }
  return length;
}

}  // namespace

JsonReader::JsonReader(std::string_view text, Source source) {
  if (source == Source::Text) {
    cursor_ = text.data();
    end_ = text.data() + text.size();
    // The document's parser takes a byte order mark at the very start.
    if (text.size() >= 3 && std::memcmp(text.data(), "\xEF\xBB\xBF", 3) == 0) cursor_ += 3;
    return;
  }
  document_ = std::make_unique<Document>();
  try {
    document_->root = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/true,
                                  /*ignore_comments=*/false);
  } catch (const Json::exception& error) {
    // Syntax errors are parse_error, numbers too large for a double out_of_range; the
    // message starts with nlohmann's error id in brackets, the rest says what and where.
    std::string_view message = error.what();
    if (auto end = message.find("] "); end != std::string_view::npos) {
      message.remove_prefix(end + 2);
    }
    Fail(message);
  }
  document_->current = &document_->root;
}

JsonReader::~JsonReader() = default;

void JsonReader::Fail(std::string_view what) const {
  throw SerializationError("decode JSON: " + std::string(what));
}

// ---------------------------------------------------------------------------------
// The text's tokens

void JsonReader::FailAtValue(const char* expected) {
  const char* found = "an invalid value";
  switch (Peek()) {
    case 'n':
      found = "null";
      break;
    case 't':
    case 'f':
      found = "a bool";
      break;
    case '"':
      found = "a string";
      break;
    case '{':
      found = "an object";
      break;
    case '[':
      found = "an array";
      break;
    case '\0':
      found = "the end of the text";
      break;
    default:
      if (*cursor_ == '-' || IsDigit(*cursor_)) found = "a number";
      break;
  }
  Fail(std::string("expected ") + expected + ", found " + found);
}

std::string_view JsonReader::ScanString() {
  if (Peek() != '"') FailAtValue("a string");
  const char* start = ++cursor_;
  bool escaped = false;
  for (;;) {
    if (!escaped) {
      cursor_ = SkipPlainBytes(cursor_, end_);
      while (cursor_ != end_ && kPlainInString[static_cast<unsigned char>(*cursor_)]) ++cursor_;
    }
    if (cursor_ == end_) Fail("a string without its closing quote");
    auto byte = static_cast<unsigned char>(*cursor_);
    if (byte == '"') break;
    if (byte < 0x20) Fail("a control character in a string");
    if (byte >= 0x80) {
      std::size_t length = Utf8SequenceLength(reinterpret_cast<const unsigned char*>(cursor_),
                                              reinterpret_cast<const unsigned char*>(end_));
      if (length == 0) Fail("ill-formed UTF-8 in a string");
      if (escaped) scratch_.append(cursor_, length);
      cursor_ += length;
      continue;
    }
    if (byte != '\\') {
      if (escaped) scratch_ += static_cast<char>(byte);
      ++cursor_;
      continue;
    }
    if (!escaped) {
      escaped = true;
      scratch_.assign(start, cursor_);
    }
    if (end_ - cursor_ < 2) Fail("a string without its closing quote");
    char kind = cursor_[1];
    cursor_ += 2;
    switch (kind) {
      case '"':
      case '\\':
      case '/':
        scratch_ += kind;
        break;
      case 'b':
        scratch_ += '\b';
        break;
      case 'f':
        scratch_ += '\f';
        break;
      case 'n':
        scratch_ += '\n';
        break;
      case 'r':
        scratch_ += '\r';
        break;
      case 't':
        scratch_ += '\t';
        break;
      case 'u': {
        auto readHex4 = [&]() -> std::int32_t {
          if (end_ - cursor_ < 4) return -1;
          std::int32_t value = 0;
          for (int i = 0; i < 4; ++i) {
            int digit = HexValue(cursor_[i]);
            if (digit < 0) return -1;
            value = value * 16 + digit;
          }
          cursor_ += 4;
          return value;
        };
        std::int32_t first = readHex4();
        if (first < 0) Fail("\\u without four hex digits");
        std::uint32_t codepoint = static_cast<std::uint32_t>(first);
        if (first >= 0xD800 && first <= 0xDBFF) {
          if (end_ - cursor_ < 2 || cursor_[0] != '\\' || cursor_[1] != 'u') {
            Fail("a high surrogate without its low one");
          }
          cursor_ += 2;
          std::int32_t second = readHex4();
          if (second < 0xDC00 || second > 0xDFFF) Fail("a high surrogate without its low one");
          codepoint = 0x10000 + ((static_cast<std::uint32_t>(first) - 0xD800) << 10) +
                      (static_cast<std::uint32_t>(second) - 0xDC00);
        } else if (first >= 0xDC00 && first <= 0xDFFF) {
          Fail("a low surrogate without its high one");
        }
        AppendUtf8(scratch_, codepoint);
        break;
      }
      default:
        Fail("an unknown escape in a string");
    }
  }
  std::string_view text = escaped ? std::string_view(scratch_) : std::string_view(start, cursor_);
  ++cursor_;  // the closing quote
  return text;
}

JsonReader::Number JsonReader::ScanNumber() {
  Peek();
  const char* start = cursor_;
  auto digits = [&] {
    const char* first = cursor_;
    while (cursor_ != end_ && IsDigit(*cursor_)) ++cursor_;
    return cursor_ != first;
  };
  if (cursor_ != end_ && *cursor_ == '-') ++cursor_;
  if (cursor_ == end_ || !IsDigit(*cursor_)) {
    cursor_ = start;
    FailAtValue("a number");
  }
  if (*cursor_ == '0') {
    ++cursor_;
  } else {
    digits();
  }
  bool integral = true;
  if (cursor_ != end_ && *cursor_ == '.') {
    ++cursor_;
    if (!digits()) Fail("a number without digits after its point");
    integral = false;
  }
  if (cursor_ != end_ && (*cursor_ == 'e' || *cursor_ == 'E')) {
    ++cursor_;
    if (cursor_ != end_ && (*cursor_ == '+' || *cursor_ == '-')) ++cursor_;
    if (!digits()) Fail("a number without digits in its exponent");
    integral = false;
  }
  Number number{NumberKind::Fractional, 0, 0, 0.0};
  // As the document's parser: an integer that fits 64 bits is one (unsigned unless it
  // has a sign); anything else is a double.
  if (integral) {
    if (*start == '-') {
      auto [end, error] = std::from_chars(start, cursor_, number.signedValue);
      if (error == std::errc{} && end == cursor_) {
        number.kind = NumberKind::Signed;
        return number;
      }
    } else {
      auto [end, error] = std::from_chars(start, cursor_, number.unsignedValue);
      if (error == std::errc{} && end == cursor_) {
        number.kind = NumberKind::Unsigned;
        return number;
      }
    }
  }
  auto [end, error] = std::from_chars(start, cursor_, number.fractionalValue);
  // Out of range is a value that rounds to an infinity or to zero; the document's parser
  // refuses the first and keeps the second, so both are left to it.
  if (error != std::errc{} || end != cursor_ || !std::isfinite(number.fractionalValue)) {
    Fail("a number out of the range this reader decides");
  }
  return number;
}

void JsonReader::ExpectLiteral(std::string_view literal) {
  if (static_cast<std::size_t>(end_ - cursor_) < literal.size() ||
      std::memcmp(cursor_, literal.data(), literal.size()) != 0) {
    Fail("an invalid literal");
  }
  cursor_ += literal.size();
}

void JsonReader::EnterContainer() {
  if (depth_ >= kMaxDepth) Fail("nesting deeper than " + std::to_string(kMaxDepth) + " levels");
  ++depth_;
  ++cursor_;
  atFirst_ = true;
}

// ---------------------------------------------------------------------------------
// The current value

bool JsonReader::TryReadNull() {
  if (document_) return document_->current->is_null();
  if (Peek() != 'n') return false;
  ExpectLiteral("null");
  return true;
}

bool JsonReader::ReadBool() {
  if (document_) {
    const Json& value = *document_->current;
    if (!value.is_boolean()) Fail(std::string("expected a bool, found ") + Describe(value));
    return value.get<bool>();
  }
  switch (Peek()) {
    case 't':
      ExpectLiteral("true");
      return true;
    case 'f':
      ExpectLiteral("false");
      return false;
    default:
      FailAtValue("a bool");
  }
}

std::int64_t JsonReader::ReadInt64() {
  if (document_) {
    const Json& value = *document_->current;
    if (value.is_number_unsigned()) {
      auto number = value.get<std::uint64_t>();
      if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        Fail("value " + std::to_string(number) + " does not fit a signed 64-bit integer");
      }
      return static_cast<std::int64_t>(number);
    }
    if (value.is_number_integer()) return value.get<std::int64_t>();
    Fail(std::string("expected an integer, found ") + Describe(value));
  }
  Number number = ScanNumber();
  switch (number.kind) {
    case NumberKind::Signed:
      return number.signedValue;
    case NumberKind::Unsigned:
      if (number.unsignedValue >
          static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        Fail("value " + std::to_string(number.unsignedValue) +
             " does not fit a signed 64-bit integer");
      }
      return static_cast<std::int64_t>(number.unsignedValue);
    case NumberKind::Fractional:
      break;
  }
  Fail("expected an integer, found a fractional number");
}

std::uint64_t JsonReader::ReadUInt64() {
  if (document_) {
    const Json& value = *document_->current;
    if (value.is_number_unsigned()) return value.get<std::uint64_t>();
    if (value.is_number_integer()) {
      Fail("negative value " + std::to_string(value.get<std::int64_t>()) +
           " where an unsigned integer is required");
    }
    Fail(std::string("expected an integer, found ") + Describe(value));
  }
  Number number = ScanNumber();
  switch (number.kind) {
    case NumberKind::Unsigned:
      return number.unsignedValue;
    case NumberKind::Signed:
      Fail("negative value " + std::to_string(number.signedValue) +
           " where an unsigned integer is required");
    case NumberKind::Fractional:
      break;
  }
  Fail("expected an integer, found a fractional number");
}

double JsonReader::ReadDouble() {
  if (document_) {
    const Json& value = *document_->current;
    if (value.is_number_float()) return value.get<double>();
    if (value.is_number_unsigned()) return static_cast<double>(value.get<std::uint64_t>());
    if (value.is_number_integer()) return static_cast<double>(value.get<std::int64_t>());
    if (value.is_string()) {
      const auto& text = value.get_ref<const std::string&>();
      if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
      if (text == "Infinity") return std::numeric_limits<double>::infinity();
      if (text == "-Infinity") return -std::numeric_limits<double>::infinity();
      Fail("expected a number, found the string " + Json(text).dump());
    }
    Fail(std::string("expected a number, found ") + Describe(value));
  }
  if (Peek() == '"') {
    std::string_view text = ScanString();
    if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (text == "Infinity") return std::numeric_limits<double>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<double>::infinity();
    Fail("expected a number, found another string");
  }
  Number number = ScanNumber();
  switch (number.kind) {
    case NumberKind::Unsigned:
      return static_cast<double>(number.unsignedValue);
    case NumberKind::Signed:
      return static_cast<double>(number.signedValue);
    case NumberKind::Fractional:
      break;
  }
  return number.fractionalValue;
}

float JsonReader::ReadFloat() { return Detail::NarrowToFloat(ReadDouble()); }

std::string JsonReader::TakeString() {
  if (document_) {
    Json& value = *document_->current;
    if (!value.is_string()) Fail(std::string("expected a string, found ") + Describe(value));
    return std::move(value.get_ref<std::string&>());
  }
  return std::string(ScanString());
}

std::vector<std::uint8_t> JsonReader::ReadBytes() {
  std::string_view text;
  if (document_) {
    const Json& value = *document_->current;
    if (!value.is_string()) {
      Fail(std::string("expected a Base64 string, found ") + Describe(value));
    }
    text = value.get_ref<const std::string&>();
  } else {
    if (Peek() != '"') FailAtValue("a Base64 string");
    text = ScanString();
  }
  try {
    return Base64::Decode(text);
  } catch (const FormatError& error) {
    Fail(error.what());
  }
}

// ---------------------------------------------------------------------------------
// Objects and arrays

void JsonReader::EnterObject(const char* typeName) {
  if (document_) {
    Json& value = *document_->current;
    if (!value.is_object()) {
      Fail(std::string("expected an object for ") + typeName + ", found " + Describe(value));
    }
    if (document_->containers.size() >= kMaxDepth) {
      Fail("nesting deeper than " + std::to_string(kMaxDepth) + " levels");
    }
    document_->containers.push_back({&value, 0});
    return;
  }
  if (Peek() != '{') FailAtValue((std::string("an object for ") + typeName).c_str());
  EnterContainer();
}

bool JsonReader::FindMember(std::string_view name) {
  Json& object = *document_->containers.back().value;
  auto it = object.find(name);
  if (it == object.end()) return false;
  document_->current = &*it;
  return true;
}

bool JsonReader::AtNextMember() {
  char next = Peek();
  if (atFirst_) {
    atFirst_ = false;
    if (next == '}') {
      ++cursor_;
      return false;
    }
  } else if (next == ',') {
    ++cursor_;
  } else if (next == '}') {
    ++cursor_;
    return false;
  } else {
    Fail("expected a comma or the end of the object");
  }
  return true;
}

bool JsonReader::NextMember(std::string_view& name) {
  if (!AtNextMember()) return false;
  name = ScanString();
  if (Peek() != ':') Fail("expected a colon after a member's name");
  ++cursor_;
  return true;
}

bool JsonReader::NextMember(std::string_view& name, std::string_view quoted, bool& isExpected) {
  if (!AtNextMember()) return false;
  // Peek has passed over the white space before the name: the name starts at the cursor.
  if (Peek() == '"' && !quoted.empty() &&
      static_cast<std::size_t>(end_ - cursor_) >= quoted.size() &&
      std::memcmp(cursor_, quoted.data(), quoted.size()) == 0) {
    cursor_ += quoted.size();
    name = {};
    isExpected = true;
    return true;
  }
  isExpected = false;
  name = ScanString();
  if (Peek() != ':') Fail("expected a colon after a member's name");
  ++cursor_;
  return true;
}

void JsonReader::SkipValue() {
  // Without recursion: a passed-over value may nest as deep as the text likes, and only
  // what a record reads is bounded. skipping_ holds the open containers, innermost last.
  skipping_.clear();
  for (;;) {
    char next = Peek();
    bool closed = true;
    if (next == '{' || next == '[') {
      ++cursor_;
      char close = next == '{' ? '}' : ']';
      if (Peek() == close) {
        ++cursor_;
      } else {
        skipping_.push_back(next);
        closed = false;
        if (next == '{') {
          ScanString();
          if (Peek() != ':') Fail("expected a colon after a member's name");
          ++cursor_;
        }
      }
    } else if (next == '"') {
      ScanString();
    } else if (next == 't') {
      ExpectLiteral("true");
    } else if (next == 'f') {
      ExpectLiteral("false");
    } else if (next == 'n') {
      ExpectLiteral("null");
    } else {
      ScanNumber();
    }
    if (!closed) continue;
    // A value ended: close what it ends, or go on to the next member or element.
    while (!skipping_.empty()) {
      char open = skipping_.back();
      char after = Peek();
      if (after == ',') {
        ++cursor_;
        if (open == '{') {
          ScanString();
          if (Peek() != ':') Fail("expected a colon after a member's name");
          ++cursor_;
        }
        break;
      }
      if (after != (open == '{' ? '}' : ']')) Fail("expected a comma or the end of a container");
      ++cursor_;
      skipping_.pop_back();
    }
    if (skipping_.empty()) return;
  }
}

void JsonReader::LeaveObject() {
  if (document_) {
    document_->current = document_->containers.back().value;
    document_->containers.pop_back();
    return;
  }
  --depth_;
}

std::size_t JsonReader::EnterArray() {
  if (document_) {
    Json& value = *document_->current;
    if (!value.is_array()) Fail(std::string("expected an array, found ") + Describe(value));
    if (document_->containers.size() >= kMaxDepth) {
      Fail("nesting deeper than " + std::to_string(kMaxDepth) + " levels");
    }
    document_->containers.push_back({&value, 0});
    return value.size();
  }
  if (Peek() != '[') FailAtValue("an array");
  EnterContainer();
  return 0;
}

bool JsonReader::NextElement() {
  if (document_) {
    Document::Container& array = document_->containers.back();
    if (array.next == array.value->size()) return false;
    document_->current = &(*array.value)[array.next++];
    return true;
  }
  char next = Peek();
  if (atFirst_) {
    atFirst_ = false;
    if (next == ']') {
      ++cursor_;
      return false;
    }
    return true;
  }
  if (next == ',') {
    ++cursor_;
    return true;
  }
  if (next == ']') {
    ++cursor_;
    return false;
  }
  Fail("expected a comma or the end of the array");
}

void JsonReader::LeaveArray() { LeaveObject(); }

void JsonReader::ExpectEnd() {
  if (document_) return;
  if (Peek() != '\0' || cursor_ != end_) Fail("content after the value");
}

}  // namespace Engine
