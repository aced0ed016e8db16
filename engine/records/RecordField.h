#pragma once
// The one declaration of a record: ENGINE_RECORD lists its members in order with their
// MessagePack keys and Base64 JSON names; every codec walks this table (docs/records.md).
// Owned by: compile-time constants. Thread: any.

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Engine {

// ---------------------------------------------------------------------------------
// MessagePack keys

// A key text of 1 to 8 printable ASCII bytes ("0", "20", "charId"), with the fixstr
// bytes that write it and the number that matches it on read (its bytes as a
// little-endian integer, the way MsgPackReader::ReadKey gives it).
struct RecordKey {
  std::uint8_t length = 0;  // 0: the member has no MessagePack key
  std::uint64_t packed = 0;
  std::array<std::uint8_t, 9> encoded{};

  constexpr bool IsSet() const { return length != 0; }

  static constexpr RecordKey FromText(const char* text) {
    RecordKey key;
    while (text[key.length] != '\0') {
      auto c = static_cast<unsigned char>(text[key.length]);
      // A throw here stops compilation: the declaration is checked as a constant.
      if (key.length == 8) throw "a MessagePack key has at most 8 bytes";
      if (c <= 0x20 || c >= 0x7F) throw "a MessagePack key is printable ASCII";
      key.packed |= static_cast<std::uint64_t>(c) << (8 * key.length);
      key.encoded[1 + key.length] = c;
      ++key.length;
    }
    if (key.length == 0) throw "a MessagePack key is not empty";
    key.encoded[0] = static_cast<std::uint8_t>(0xA0 | key.length);
    return key;
  }

  static constexpr RecordKey FromNumber(int number) {
    if (number < 0 || number > 99999999) throw "a numbered key is 0 to 99999999";
    char digits[9] = {};
    int count = 0;
    do {
      digits[count++] = static_cast<char>('0' + number % 10);
      number /= 10;
    } while (number > 0);
    char text[9] = {};
    for (int i = 0; i < count; ++i) text[i] = digits[count - 1 - i];
    return FromText(text);
  }
};

// A named MessagePack key in a member entry: (CharId, Engine::MsgPackKey("charId")).
consteval RecordKey MsgPackKey(const char* text) { return RecordKey::FromText(text); }

// ---------------------------------------------------------------------------------
// Member entries

template <typename Owner, typename Member>
struct RecordField {
  using MemberType = Member;

  Member Owner::*pointer;
  // The member's own name: the JSON name when no encoded name is given, and the name
  // in debug texts and decode errors.
  const char* name;
  // The standard Base64 text of the UTF-8 JSON name, or null.
  const char* encodedJsonName = nullptr;
  RecordKey key{};
};

namespace Detail {

template <typename Field>
constexpr void ApplyFieldOption(Field& field, int keyNumber) {
  if (field.key.IsSet()) throw "a member has one MessagePack key";
  field.key = RecordKey::FromNumber(keyNumber);
}
template <typename Field>
constexpr void ApplyFieldOption(Field& field, RecordKey key) {
  if (field.key.IsSet()) throw "a member has one MessagePack key";
  field.key = key;
}
template <typename Field>
constexpr void ApplyFieldOption(Field& field, const char* encodedJsonName) {
  if (field.encodedJsonName != nullptr) throw "a member has one JSON name";
  field.encodedJsonName = encodedJsonName;
}

template <typename Owner, typename Member, typename... Options>
constexpr RecordField<Owner, Member> MakeField(Member Owner::*pointer, const char* name,
                                               Options... options) {
  RecordField<Owner, Member> field{pointer, name};
  (ApplyFieldOption(field, options), ...);
  return field;
}

template <typename Fields>
struct RecordDescription {
  const char* name;
  Fields fields;
};

template <typename Fields>
constexpr RecordDescription<Fields> MakeRecordDescription(const char* name, Fields fields) {
  return {name, fields};
}

void PrintDebugText(const std::string& text, std::ostream* stream);

}  // namespace Detail

// A type declared with ENGINE_RECORD (found by argument-dependent lookup, so the
// declaration sits in the record's own namespace).
template <typename T>
concept Record = requires(const T* record) {
  EngineRecordDescribe(record);
};

template <Record T>
inline constexpr auto kRecordDescription = EngineRecordDescribe(static_cast<const T*>(nullptr));

template <Record T>
inline constexpr std::size_t kRecordFieldCount =
    std::tuple_size_v<std::remove_cvref_t<decltype(kRecordDescription<T>.fields)>>;

}  // namespace Engine

// ---------------------------------------------------------------------------------
// The declaration macro
//
//   struct ProgressNotice { std::int64_t CharId = 0; std::optional<std::string> State; };
//   ENGINE_RECORD(ProgressNotice, (CharId, Engine::MsgPackKey("charId")),
//                 (State, Engine::MsgPackKey("state")));
//
//   ENGINE_RECORD(RealtimeMessage, (Type, 0), (Payload, 1), (Id, 2));
//   ENGINE_RECORD(MenuActionsRequest583, (key, "a2V5"), (value, "dmFsdWU="), (ids));
//
// Each entry is (member [, option...]) with these options:
//   an integer N                the MessagePack key "N" (the numbered keys "0".."20")
//   Engine::MsgPackKey("text")  a named MessagePack key
//   "Base64 text"               the JSON name as the standard Base64 text of its UTF-8
//                               bytes; without it the JSON name is the member's own name
// Used at namespace scope, in the record's namespace, after the struct. It also gives
// the record operator== (member by member, deep through pointers) and gtest printing.

#define ENGINE_RECORD(RecordType_, ...)                                                       \
  [[maybe_unused]] constexpr auto EngineRecordDescribe(const RecordType_*) {                  \
    return ::Engine::Detail::MakeRecordDescription(                                           \
        #RecordType_,                                                                         \
        std::make_tuple(ENGINE_PP_FOR_EACH(ENGINE_RECORD_FIELD_, RecordType_, __VA_ARGS__))); \
  }                                                                                           \
  template <typename T>                                                                       \
  requires std::is_same_v<T, RecordType_>                                                     \
  bool operator==(const T& a, const T& b) { return ::Engine::RecordEquals(a, b); }            \
  template <typename T>                                                                       \
  requires std::is_same_v<T, RecordType_>                                                     \
  void PrintTo(const T& value, std::ostream* stream) {                                        \
    ::Engine::Detail::PrintDebugText(::Engine::DebugString(value), stream);                   \
  }                                                                                           \
  static_assert(true, "ENGINE_RECORD ends with a semicolon")

#define ENGINE_RECORD_FIELD_(RecordType_, entry) \
  ENGINE_PP_CALL(ENGINE_RECORD_FIELD_IMPL_, RecordType_, ENGINE_PP_UNPAREN entry)
#define ENGINE_RECORD_FIELD_IMPL_(RecordType_, member, ...) \
  ::Engine::Detail::MakeField(&RecordType_::member, #member __VA_OPT__(, ) __VA_ARGS__)

// Preprocessor helpers: FOR_EACH(macro, data, a, b, c) gives macro(data, a), macro(data, b), ...
// for up to 256 entries.
#define ENGINE_PP_UNPAREN(...) __VA_ARGS__
#define ENGINE_PP_CALL(macro, ...) macro(__VA_ARGS__)
#define ENGINE_PP_PARENS ()
#define ENGINE_PP_EXPAND(...) \
  ENGINE_PP_EXPAND4(ENGINE_PP_EXPAND4(ENGINE_PP_EXPAND4(ENGINE_PP_EXPAND4(__VA_ARGS__))))
#define ENGINE_PP_EXPAND4(...) \
  ENGINE_PP_EXPAND3(ENGINE_PP_EXPAND3(ENGINE_PP_EXPAND3(ENGINE_PP_EXPAND3(__VA_ARGS__))))
#define ENGINE_PP_EXPAND3(...) \
  ENGINE_PP_EXPAND2(ENGINE_PP_EXPAND2(ENGINE_PP_EXPAND2(ENGINE_PP_EXPAND2(__VA_ARGS__))))
#define ENGINE_PP_EXPAND2(...) \
  ENGINE_PP_EXPAND1(ENGINE_PP_EXPAND1(ENGINE_PP_EXPAND1(ENGINE_PP_EXPAND1(__VA_ARGS__))))
#define ENGINE_PP_EXPAND1(...) __VA_ARGS__
#define ENGINE_PP_FOR_EACH(macro, data, ...) \
  __VA_OPT__(ENGINE_PP_EXPAND(ENGINE_PP_FOR_EACH_STEP(macro, data, __VA_ARGS__)))
#define ENGINE_PP_FOR_EACH_STEP(macro, data, first, ...) \
  macro(data, first)                                     \
      __VA_OPT__(, ENGINE_PP_FOR_EACH_AGAIN ENGINE_PP_PARENS(macro, data, __VA_ARGS__))
#define ENGINE_PP_FOR_EACH_AGAIN() ENGINE_PP_FOR_EACH_STEP
