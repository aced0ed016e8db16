#include "engine/records/JsonReader.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/records/FloatNarrowing.h"
#include "engine/runtime/Base64.h"
#include "engine/runtime/Errors.h"

namespace Engine {

using Json = nlohmann::json;

struct JsonReader::Impl {
  Json document;
  Json* current = nullptr;
  // The objects and arrays entered, innermost last.
  std::vector<Json*> containers;
};

namespace {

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

}  // namespace

JsonReader::JsonReader(std::string_view text) : impl_(std::make_unique<Impl>()) {
  try {
    impl_->document = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/true,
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
  impl_->current = &impl_->document;
}

JsonReader::~JsonReader() = default;

void JsonReader::Fail(std::string_view what) const {
  throw SerializationError("decode JSON: " + std::string(what));
}

bool JsonReader::IsNull() const { return impl_->current->is_null(); }

bool JsonReader::ReadBool() {
  const Json& value = *impl_->current;
  if (!value.is_boolean()) Fail(std::string("expected a bool, found ") + Describe(value));
  return value.get<bool>();
}

std::int64_t JsonReader::ReadInt64() {
  const Json& value = *impl_->current;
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

std::uint64_t JsonReader::ReadUInt64() {
  const Json& value = *impl_->current;
  if (value.is_number_unsigned()) return value.get<std::uint64_t>();
  if (value.is_number_integer()) {
    Fail("negative value " + std::to_string(value.get<std::int64_t>()) +
         " where an unsigned integer is required");
  }
  Fail(std::string("expected an integer, found ") + Describe(value));
}

double JsonReader::ReadDouble() {
  const Json& value = *impl_->current;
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

float JsonReader::ReadFloat() { return Detail::NarrowToFloat(ReadDouble()); }

std::string JsonReader::TakeString() {
  Json& value = *impl_->current;
  if (!value.is_string()) Fail(std::string("expected a string, found ") + Describe(value));
  return std::move(value.get_ref<std::string&>());
}

std::vector<std::uint8_t> JsonReader::ReadBytes() {
  const Json& value = *impl_->current;
  if (!value.is_string()) {
    Fail(std::string("expected a Base64 string, found ") + Describe(value));
  }
  try {
    return Base64::Decode(value.get_ref<const std::string&>());
  } catch (const FormatError& error) {
    Fail(error.what());
  }
}

void JsonReader::EnterObject(const char* typeName) {
  Json& value = *impl_->current;
  if (!value.is_object()) {
    Fail(std::string("expected an object for ") + typeName + ", found " + Describe(value));
  }
  if (impl_->containers.size() >= kMaxDepth) {
    Fail("nesting deeper than " + std::to_string(kMaxDepth) + " levels");
  }
  impl_->containers.push_back(&value);
}

bool JsonReader::FindMember(std::string_view name) {
  Json& object = *impl_->containers.back();
  auto it = object.find(name);
  if (it == object.end()) return false;
  impl_->current = &*it;
  return true;
}

void JsonReader::LeaveObject() {
  impl_->current = impl_->containers.back();
  impl_->containers.pop_back();
}

std::size_t JsonReader::EnterArray() {
  Json& value = *impl_->current;
  if (!value.is_array()) Fail(std::string("expected an array, found ") + Describe(value));
  if (impl_->containers.size() >= kMaxDepth) {
    Fail("nesting deeper than " + std::to_string(kMaxDepth) + " levels");
  }
  impl_->containers.push_back(&value);
  return value.size();
}

void JsonReader::SelectElement(std::size_t index) {
  impl_->current = &(*impl_->containers.back())[index];
}

void JsonReader::LeaveArray() { LeaveObject(); }

}  // namespace Engine
