#pragma once
// What a record declared with ENGINE_RECORD can do: JSON and MessagePack both ways,
// member-by-member equality and a debug text. Include this where records live.
// Owned by: stateless. Thread: any.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/records/MsgPackSerializerOptions.h"
#include "engine/records/RecordField.h"
#include "engine/records/ValueCodec.h"

// Each function takes any member type, not only records: ToMsgPack of an absent
// std::shared_ptr is the single nil byte C0, FromJson<std::vector<std::int64_t>> reads
// an array. The codecs themselves live in ValueCodec.h.

namespace Engine {

// Compact JSON under the declared (decoded) member names, every member written, absent
// values as null. A record type with an invalid declared name raises FormatError here.
template <typename T>
std::string ToJson(const T& value) {
  JsonWriter writer;
  ValueCodec<T>::WriteJson(writer, value);
  return writer.Take();
}

// Unknown members are ignored and missing ones keep their defaults. Text that is not
// JSON, or a value that does not fit its member, raises SerializationError naming the
// path to the member ("decode JSON HandshakeResponse.status: expected a string, ...").
//
// The record is read straight from the text. A text that fails there is read again from
// its parsed document, which says what is wrong exactly as it always has: a syntax error
// anywhere comes before a value that does not fit, of two such members the first
// declared is named, and a member given twice whose earlier value did not fit still
// keeps its last one. Only failures pay for the document.
namespace Detail {

// The reading from the parsed document alone.
template <typename T>
T FromJsonDocument(std::string_view text) {
  JsonReader reader(text, JsonReader::Source::Document);
  T value{};
  try {
    ReadFreshJson(reader, value);
  } catch (const SerializationError& failure) {
    reader.Path().Rethrow(failure, "decode JSON");
  }
  return value;
}

}  // namespace Detail

template <typename T>
T FromJson(std::string_view text) {
  {
    T value{};
    if (Detail::TryReadJsonText(text, value)) return value;
  }
  return Detail::FromJsonDocument<T>(text);
}

// Records as maps of their keys in declaration order, every key written.
template <typename T>
std::vector<std::uint8_t> ToMsgPack(const T& value) {
  MsgPackSerializer::NoteUse();  // resolvers are fixed from the first use on
  MsgPackWriter writer;
  ValueCodec<T>::WriteMsgPack(writer, value);
  return writer.Take();
}

// The bytes must hold exactly one value. Keys may come in any order, a repeated key
// keeps its last value, unknown keys are skipped with all they hold; anything
// malformed raises SerializationError naming the path and the offset.
template <typename T>
T FromMsgPack(std::span<const std::uint8_t> bytes) {
  MsgPackSerializer::NoteUse();
  MsgPackReader reader(bytes);
  T value{};
  try {
    Detail::ReadFreshMsgPack(reader, value);
    reader.ExpectEnd();
  } catch (const SerializationError& failure) {
    reader.Path().Rethrow(failure, "decode");
  }
  return value;
}

// Member by member, through optionals, pointers and vectors; NaN equals NaN.
template <typename T>
bool RecordEquals(const T& a, const T& b) {
  return ValueCodec<T>::Equals(a, b);
}

// For logs and test failures: RealtimeMessage{Type: "x", Payload: 0x81A130C0, Id: null}.
template <typename T>
std::string DebugString(const T& value) {
  JsonWriter writer(JsonWriter::Style::Debug);
  ValueCodec<T>::WriteJson(writer, value);
  return writer.Take();
}

}  // namespace Engine
