#pragma once
// How each member type travels: ValueCodec<T> writes and reads T as MessagePack and JSON
// and compares two values; records are walked member by member.
// Owned by: stateless. Thread: any.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/records/JsonReader.h"
#include "engine/records/JsonWriter.h"
#include "engine/records/MsgPackReader.h"
#include "engine/records/MsgPackWriter.h"
#include "engine/records/RecordField.h"
#include "engine/records/RecordJsonNames.h"
#include "engine/runtime/Errors.h"

// The kinds: records (ENGINE_RECORD), scalars, texts, byte arrays, optionals, shared
// pointers and vectors of any of them. A new member type gets its own specialisation
// with the same five functions (docs/records.md). Every Read function replaces the
// value with what the input holds, whatever it held.

namespace Engine {

template <typename T>
struct ValueCodec {
  static_assert(sizeof(T) == 0,
                "no ValueCodec for this member type: use a supported type (docs/records.md) or "
                "declare the record with ENGINE_RECORD");
};

namespace Detail {

// "value 300 does not fit int8"
std::string IntegerRangeMessage(std::int64_t value, const char* typeName);
std::string IntegerRangeMessage(std::uint64_t value, const char* typeName);

template <typename I>
constexpr const char* IntegerTypeName() {
  constexpr bool isSigned = std::is_signed_v<I>;
  switch (sizeof(I)) {
    case 1:
      return isSigned ? "int8" : "uint8";
    case 2:
      return isSigned ? "int16" : "uint16";
    case 4:
      return isSigned ? "int32" : "uint32";
    default:
      return isSigned ? "int64" : "uint64";
  }
}

template <typename I, typename Reader, typename Wide>
I NarrowInteger(const Reader& reader, Wide value) {
  if (!std::in_range<I>(value)) reader.Fail(IntegerRangeMessage(value, IntegerTypeName<I>()));
  return static_cast<I>(value);
}

template <typename F>
bool FloatEquals(F a, F b) {
  return a == b || (std::isnan(a) && std::isnan(b));
}

// A value just default-constructed: records are read into it without first being
// reset, so a record's member initialisers run once per decoded record.
template <typename T>
void ReadFreshMsgPack(MsgPackReader& reader, T& value);
template <typename T>
void ReadFreshJson(JsonReader& reader, T& value);

// Vectors reserve at most this many elements up front; a longer array grows as its
// elements arrive, so a count that the input only claims never turns into memory.
inline constexpr std::size_t kReserveLimit = 1024;

}  // namespace Detail

// ---------------------------------------------------------------------------------
// Records

namespace Detail {

template <Record T>
struct RecordCodec {
  static constexpr const auto& kDescription = kRecordDescription<T>;
  static constexpr std::size_t kCount = kRecordFieldCount<T>;
  using Indices = std::make_index_sequence<kCount>;

  template <std::size_t I>
  using MemberType =
      typename std::remove_cvref_t<decltype(std::get<I>(kDescription.fields))>::MemberType;

  template <std::size_t I>
  static auto& Member(T& record) {
    return record.*(std::get<I>(kDescription.fields).pointer);
  }
  template <std::size_t I>
  static const auto& Member(const T& record) {
    return record.*(std::get<I>(kDescription.fields).pointer);
  }

  static constexpr auto kMemberNames = []<std::size_t... I>(std::index_sequence<I...>) {
    return std::array<const char*, kCount>{std::get<I>(kDescription.fields).name...};
  }
  (Indices{});
  static constexpr auto kKeys = []<std::size_t... I>(std::index_sequence<I...>) {
    return std::array<RecordKey, kCount>{std::get<I>(kDescription.fields).key...};
  }
  (Indices{});
  static constexpr bool kAllKeyed =
      std::all_of(kKeys.begin(), kKeys.end(), [](const RecordKey& key) { return key.IsSet(); });
  static constexpr bool kKeysUnique = [] {
    for (std::size_t i = 0; i < kCount; ++i) {
      for (std::size_t j = 0; j < i; ++j) {
        if (kKeys[i].IsSet() && kKeys[i].length == kKeys[j].length &&
            kKeys[i].packed == kKeys[j].packed) {
          return false;
        }
      }
    }
    return true;
  }();

  // ---- MessagePack
  static void WriteMsgPack(MsgPackWriter& writer, const T& record) {
    static_assert(kAllKeyed, "a record written as MessagePack needs a key on every member");
    static_assert(kKeysUnique, "two members of this record have the same MessagePack key");
    writer.WriteMapHeader(kCount);
    [&]<std::size_t... I>(std::index_sequence<I...>) {
      ((writer.WriteRaw(kKeys[I].encoded.data(), kKeys[I].length + 1u),
        ValueCodec<MemberType<I>>::WriteMsgPack(writer, Member<I>(record))),
       ...);
    }
    (Indices{});
  }

  using FieldReader = void (*)(MsgPackReader&, T&);
  template <std::size_t I>
  static void ReadMember(MsgPackReader& reader, T& record) {
    ValueCodec<MemberType<I>>::ReadMsgPack(reader, Member<I>(record));
  }

  // Keys usually arrive in declaration order, so the search starts after the last hit.
  static std::size_t FindKey(MsgPackReader::Key key, std::size_t expected) {
    for (std::size_t step = 0; step < kCount; ++step) {
      std::size_t i = expected + step;
      if (i >= kCount) i -= kCount;
      if (kKeys[i].packed == key.packed && kKeys[i].length == key.length) return i;
    }
    return kCount;
  }

  // The map that follows (not nil) into a record fresh from its constructor.
  static void ReadMsgPackFields(MsgPackReader& reader, T& record) {
    static_assert(kAllKeyed, "a record read from MessagePack needs a key on every member");
    static_assert(kKeysUnique, "two members of this record have the same MessagePack key");
    // Here rather than in the class, so records only ever used as JSON never need keys.
    static constexpr auto kFieldReaders = []<std::size_t... I>(std::index_sequence<I...>) {
      return std::array<FieldReader, kCount>{&ReadMember<I>...};
    }
    (Indices{});
    std::size_t current = kCount;
    try {
      reader.EnterNested();
      std::uint32_t entries = reader.ReadMapHeader();
      std::size_t expected = 0;
      for (std::uint32_t entry = 0; entry < entries; ++entry) {
        current = kCount;
        std::size_t index = FindKey(reader.ReadKey(), expected);
        if (index == kCount) {
          reader.Skip();
          continue;
        }
        current = index;
        kFieldReaders[index](reader, record);
        expected = index + 1;
      }
      reader.LeaveNested();
    } catch (const SerializationError&) {
      reader.Path().Note(kDescription.name, current < kCount ? kMemberNames[current] : nullptr);
      throw;
    }
  }

  // ---- JSON
  static void WriteJson(JsonWriter& writer, const T& record) {
    const RecordJsonNames* names = writer.IsDebug() ? nullptr : &RecordJsonNames::Of<T>();
    writer.BeginRecord(kDescription.name);
    [&]<std::size_t... I>(std::index_sequence<I...>) {
      ((writer.Member(I, names != nullptr ? names->Prefix(I) : std::string_view{}, kMemberNames[I]),
        ValueCodec<MemberType<I>>::WriteJson(writer, Member<I>(record))),
       ...);
    }
    (Indices{});
    writer.EndRecord();
  }

  template <std::size_t I>
  static void ReadJsonMember(JsonReader& reader, T& record) {
    ValueCodec<MemberType<I>>::ReadJson(reader, Member<I>(record));
  }

  // The object that follows (not null) into a record fresh from its constructor. From the
  // text the members are read as they come, from the document in declaration order (so
  // that of two members that do not fit, the error names the first declared).
  static void ReadJsonFields(JsonReader& reader, T& record) {
    using JsonFieldReader = void (*)(JsonReader&, T&);
    static constexpr auto kFieldReaders = []<std::size_t... I>(std::index_sequence<I...>) {
      return std::array<JsonFieldReader, kCount>{&ReadJsonMember<I>...};
    }
    (Indices{});
    const RecordJsonNames& names = RecordJsonNames::Of<T>();
    std::size_t current = kCount;
    try {
      reader.EnterObject(kDescription.name);
      if (reader.ReadsDocument()) {
        for (std::size_t i = 0; i != kCount; ++i) {
          current = i;
          if (reader.FindMember(names.Name(i))) kFieldReaders[i](reader, record);
        }
      } else {
        std::string_view name;
        std::size_t expected = 0;
        bool isExpected = false;
        // Members mostly come in declaration order, written as the writer writes them:
        // the next one's quoted name is tried first as it stands in the text.
        while (reader.NextMember(
            name, expected < kCount ? names.Prefix(expected) : std::string_view{}, isExpected)) {
          current = isExpected ? expected : names.Find(name, expected);
          if (current == kCount) {
            reader.SkipValue();
            continue;
          }
          kFieldReaders[current](reader, record);
          expected = current + 1;
        }
      }
      current = kCount;
      reader.LeaveObject();
    } catch (const SerializationError&) {
      reader.Path().Note(kDescription.name, current < kCount ? kMemberNames[current] : nullptr);
      throw;
    }
  }

  static bool Equals(const T& a, const T& b) {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
      return (ValueCodec<MemberType<I>>::Equals(Member<I>(a), Member<I>(b)) && ...);
    }
    (Indices{});
  }
};

}  // namespace Detail

// A record member holding a record: nil or null gives a record with its defaults (use
// std::optional or std::shared_ptr where absence must be kept).
template <Record T>
struct ValueCodec<T> {
  static void WriteMsgPack(MsgPackWriter& writer, const T& value) {
    Detail::RecordCodec<T>::WriteMsgPack(writer, value);
  }
  static void ReadMsgPack(MsgPackReader& reader, T& value) {
    value = T{};
    if (!reader.TryReadNil()) Detail::RecordCodec<T>::ReadMsgPackFields(reader, value);
  }
  static void WriteJson(JsonWriter& writer, const T& value) {
    Detail::RecordCodec<T>::WriteJson(writer, value);
  }
  static void ReadJson(JsonReader& reader, T& value) {
    value = T{};
    if (!reader.TryReadNull()) Detail::RecordCodec<T>::ReadJsonFields(reader, value);
  }
  static bool Equals(const T& a, const T& b) { return Detail::RecordCodec<T>::Equals(a, b); }
};

// ---------------------------------------------------------------------------------
// Scalars

template <>
struct ValueCodec<bool> {
  static void WriteMsgPack(MsgPackWriter& writer, bool value) { writer.WriteBool(value); }
  static void ReadMsgPack(MsgPackReader& reader, bool& value) { value = reader.ReadBool(); }
  static void WriteJson(JsonWriter& writer, bool value) { writer.WriteBool(value); }
  static void ReadJson(JsonReader& reader, bool& value) { value = reader.ReadBool(); }
  static bool Equals(bool a, bool b) { return a == b; }
};

// Every integer type: the smallest MessagePack form on write; on read any integer form
// (MessagePack) or integer number (JSON) whose value fits the type.
template <typename T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct ValueCodec<T> {
  static void WriteMsgPack(MsgPackWriter& writer, T value) {
    if constexpr (std::is_signed_v<T>) {
      writer.WriteInt(value);
    } else {
      writer.WriteUInt(value);
    }
  }
  static void ReadMsgPack(MsgPackReader& reader, T& value) {
    if constexpr (std::is_signed_v<T>) {
      value = Detail::NarrowInteger<T>(reader, reader.ReadInt64());
    } else {
      value = Detail::NarrowInteger<T>(reader, reader.ReadUInt64());
    }
  }
  static void WriteJson(JsonWriter& writer, T value) {
    if constexpr (std::is_signed_v<T>) {
      writer.WriteInt(value);
    } else {
      writer.WriteUInt(value);
    }
  }
  static void ReadJson(JsonReader& reader, T& value) {
    if constexpr (std::is_signed_v<T>) {
      value = Detail::NarrowInteger<T>(reader, reader.ReadInt64());
    } else {
      value = Detail::NarrowInteger<T>(reader, reader.ReadUInt64());
    }
  }
  static bool Equals(T a, T b) { return a == b; }
};

// Enumerations travel as their underlying integer; values without an enumerator are kept.
template <typename T>
requires std::is_enum_v<T>
struct ValueCodec<T> {
  using Underlying = std::underlying_type_t<T>;
  static void WriteMsgPack(MsgPackWriter& writer, T value) {
    ValueCodec<Underlying>::WriteMsgPack(writer, static_cast<Underlying>(value));
  }
  static void ReadMsgPack(MsgPackReader& reader, T& value) {
    Underlying raw{};
    ValueCodec<Underlying>::ReadMsgPack(reader, raw);
    value = static_cast<T>(raw);
  }
  static void WriteJson(JsonWriter& writer, T value) {
    ValueCodec<Underlying>::WriteJson(writer, static_cast<Underlying>(value));
  }
  static void ReadJson(JsonReader& reader, T& value) {
    Underlying raw{};
    ValueCodec<Underlying>::ReadJson(reader, raw);
    value = static_cast<T>(raw);
  }
  static bool Equals(T a, T b) { return a == b; }
};

// float32: CA and the IEEE bytes; any number on read. Equal when both are NaN.
template <>
struct ValueCodec<float> {
  static void WriteMsgPack(MsgPackWriter& writer, float value) { writer.WriteFloat32(value); }
  static void ReadMsgPack(MsgPackReader& reader, float& value) { value = reader.ReadFloat32(); }
  static void WriteJson(JsonWriter& writer, float value) { writer.WriteFloat(value); }
  static void ReadJson(JsonReader& reader, float& value) { value = reader.ReadFloat(); }
  static bool Equals(float a, float b) { return Detail::FloatEquals(a, b); }
};

template <>
struct ValueCodec<double> {
  static void WriteMsgPack(MsgPackWriter& writer, double value) { writer.WriteFloat64(value); }
  static void ReadMsgPack(MsgPackReader& reader, double& value) { value = reader.ReadFloat64(); }
  static void WriteJson(JsonWriter& writer, double value) { writer.WriteDouble(value); }
  static void ReadJson(JsonReader& reader, double& value) { value = reader.ReadDouble(); }
  static bool Equals(double a, double b) { return Detail::FloatEquals(a, b); }
};

// ---------------------------------------------------------------------------------
// Texts and byte arrays

// A text that is never absent: nil or null reads as the empty text.
template <>
struct ValueCodec<std::string> {
  static void WriteMsgPack(MsgPackWriter& writer, const std::string& value) {
    writer.WriteStr(value);
  }
  static void ReadMsgPack(MsgPackReader& reader, std::string& value) {
    if (reader.TryReadNil()) {
      value.clear();
    } else {
      value = reader.ReadText();
    }
  }
  static void WriteJson(JsonWriter& writer, const std::string& value) { writer.WriteString(value); }
  static void ReadJson(JsonReader& reader, std::string& value) {
    if (reader.TryReadNull()) {
      value.clear();
    } else {
      value = reader.TakeString();
    }
  }
  static bool Equals(const std::string& a, const std::string& b) { return a == b; }
};

// Bytes: MessagePack bin (bin8/16/32 by length); a Base64 text in JSON. Nil or null reads
// as no bytes; std::optional<std::vector<std::uint8_t>> keeps absent apart from empty.
template <>
struct ValueCodec<std::vector<std::uint8_t>> {
  using Bytes = std::vector<std::uint8_t>;
  static void WriteMsgPack(MsgPackWriter& writer, const Bytes& value) { writer.WriteBin(value); }
  static void ReadMsgPack(MsgPackReader& reader, Bytes& value) {
    if (reader.TryReadNil()) {
      value.clear();
    } else {
      std::span<const std::uint8_t> bytes = reader.ReadBin();
      value.assign(bytes.begin(), bytes.end());
    }
  }
  static void WriteJson(JsonWriter& writer, const Bytes& value) { writer.WriteBytes(value); }
  static void ReadJson(JsonReader& reader, Bytes& value) {
    if (reader.TryReadNull()) {
      value.clear();
    } else {
      value = reader.ReadBytes();
    }
  }
  static bool Equals(const Bytes& a, const Bytes& b) { return a == b; }
};

// ---------------------------------------------------------------------------------
// Absence and collections

// Absent is nil / null; present is the value's own form.
template <typename T>
struct ValueCodec<std::optional<T>> {
  static void WriteMsgPack(MsgPackWriter& writer, const std::optional<T>& value) {
    if (value) {
      ValueCodec<T>::WriteMsgPack(writer, *value);
    } else {
      writer.WriteNil();
    }
  }
  static void ReadMsgPack(MsgPackReader& reader, std::optional<T>& value) {
    if (reader.TryReadNil()) {
      value.reset();
    } else {
      Detail::ReadFreshMsgPack(reader, value.emplace());
    }
  }
  static void WriteJson(JsonWriter& writer, const std::optional<T>& value) {
    if (value) {
      ValueCodec<T>::WriteJson(writer, *value);
    } else {
      writer.WriteNull();
    }
  }
  static void ReadJson(JsonReader& reader, std::optional<T>& value) {
    if (reader.TryReadNull()) {
      value.reset();
    } else {
      Detail::ReadFreshJson(reader, value.emplace());
    }
  }
  static bool Equals(const std::optional<T>& a, const std::optional<T>& b) {
    if (!a || !b) return !a && !b;
    return ValueCodec<T>::Equals(*a, *b);
  }
};

// Like std::optional; equality compares what the pointers hold, not the pointers.
template <typename T>
struct ValueCodec<std::shared_ptr<T>> {
  static void WriteMsgPack(MsgPackWriter& writer, const std::shared_ptr<T>& value) {
    if (value) {
      ValueCodec<T>::WriteMsgPack(writer, *value);
    } else {
      writer.WriteNil();
    }
  }
  static void ReadMsgPack(MsgPackReader& reader, std::shared_ptr<T>& value) {
    if (reader.TryReadNil()) {
      value.reset();
    } else {
      auto fresh = std::make_shared<T>();
      Detail::ReadFreshMsgPack(reader, *fresh);
      value = std::move(fresh);
    }
  }
  static void WriteJson(JsonWriter& writer, const std::shared_ptr<T>& value) {
    if (value) {
      ValueCodec<T>::WriteJson(writer, *value);
    } else {
      writer.WriteNull();
    }
  }
  static void ReadJson(JsonReader& reader, std::shared_ptr<T>& value) {
    if (reader.TryReadNull()) {
      value.reset();
    } else {
      auto fresh = std::make_shared<T>();
      Detail::ReadFreshJson(reader, *fresh);
      value = std::move(fresh);
    }
  }
  static bool Equals(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) {
    if (a == b) return true;
    if (!a || !b) return false;
    return ValueCodec<T>::Equals(*a, *b);
  }
};

// A list: a MessagePack array or JSON array of the elements. Nil or null reads as an
// empty list; std::optional<std::vector<T>> keeps absent apart from empty.
template <typename T>
struct ValueCodec<std::vector<T>> {
  static void WriteMsgPack(MsgPackWriter& writer, const std::vector<T>& value) {
    writer.WriteArrayHeader(value.size());
    for (const auto& element : value) ValueCodec<T>::WriteMsgPack(writer, element);
  }
  static void ReadMsgPack(MsgPackReader& reader, std::vector<T>& value) {
    value.clear();
    if (reader.TryReadNil()) return;
    reader.EnterNested();
    std::uint32_t count = reader.ReadArrayHeader();
    value.reserve(std::min<std::size_t>(count, Detail::kReserveLimit));
    for (std::uint32_t i = 0; i < count; ++i) {
      if constexpr (std::is_scalar_v<T>) {
        T element{};
        ValueCodec<T>::ReadMsgPack(reader, element);
        value.push_back(element);
      } else {
        Detail::ReadFreshMsgPack(reader, value.emplace_back());
      }
    }
    reader.LeaveNested();
  }
  static void WriteJson(JsonWriter& writer, const std::vector<T>& value) {
    writer.BeginArray();
    for (std::size_t i = 0; i < value.size(); ++i) {
      writer.Element(i);
      ValueCodec<T>::WriteJson(writer, value[i]);
    }
    writer.EndArray();
  }
  static void ReadJson(JsonReader& reader, std::vector<T>& value) {
    value.clear();
    if (reader.TryReadNull()) return;
    // A parsed document holds every element, so a count it gives is real.
    value.reserve(reader.EnterArray());
    while (reader.NextElement()) {
      if constexpr (std::is_scalar_v<T>) {
        T element{};
        ValueCodec<T>::ReadJson(reader, element);
        value.push_back(element);
      } else {
        Detail::ReadFreshJson(reader, value.emplace_back());
      }
    }
    reader.LeaveArray();
  }
  static bool Equals(const std::vector<T>& a, const std::vector<T>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (!ValueCodec<T>::Equals(a[i], b[i])) return false;
    }
    return true;
  }
};

// ---------------------------------------------------------------------------------

namespace Detail {

template <typename T>
void ReadFreshMsgPack(MsgPackReader& reader, T& value) {
  if constexpr (Record<T>) {
    if (!reader.TryReadNil()) RecordCodec<T>::ReadMsgPackFields(reader, value);
  } else {
    ValueCodec<T>::ReadMsgPack(reader, value);
  }
}

template <typename T>
void ReadFreshJson(JsonReader& reader, T& value) {
  if constexpr (Record<T>) {
    if (!reader.TryReadNull()) RecordCodec<T>::ReadJsonFields(reader, value);
  } else {
    ValueCodec<T>::ReadJson(reader, value);
  }
}

// The whole text read straight into a fresh value; false when anything failed (the
// value is then half read and only fit to be thrown away).
template <typename T>
bool TryReadJsonText(std::string_view text, T& value) {
  try {
    JsonReader reader(text, JsonReader::Source::Text);
    ReadFreshJson(reader, value);
    reader.ExpectEnd();
    return true;
  } catch (...) {
    // Whatever it was (a syntax error, a value that does not fit, a record type whose
    // names do not decode), the document's reading decides and raises it again.
    return false;
  }
}

}  // namespace Detail

}  // namespace Engine
