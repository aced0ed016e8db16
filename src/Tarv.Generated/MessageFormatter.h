#pragma once
// The formatter of one MessagePack wire type: writes a value (nil for none) and reads one
// encoded value back (none for nil). Record formatters follow the record's ENGINE_RECORD
// declaration; list formatters write nil or an array of their elements. They hold no state.
// Owned by: GeneratedResolver (cached) or whoever asked it for a new one. Thread: any.

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/records/MsgPackReader.h"
#include "engine/records/MsgPackWriter.h"
#include "engine/records/Record.h"

namespace Tarv::Generated {

class MessageFormatterBase {
 public:
  virtual ~MessageFormatterBase() = default;
  // "RealtimeMessageFormatter", "ListFormatter<BoardSide>", "ArrayFormatter<EntryListItem>".
  virtual std::string_view Name() const = 0;
  virtual std::type_index ServedType() const = 0;
};

template <typename T>
class MessageFormatter : public MessageFormatterBase {
 public:
  // Appends the encoding of `value`; a null value writes nil (C0).
  virtual void Write(Engine::MsgPackWriter& writer, const T* value) const = 0;
  // Consumes exactly one encoded value: null for nil. SerializationError for malformed input.
  virtual std::shared_ptr<T> Read(Engine::MsgPackReader& reader) const = 0;
};

// The formatter of a record type declared with ENGINE_RECORD.
template <Engine::Record T>
class RecordFormatter final : public MessageFormatter<T> {
 public:
  RecordFormatter() : name_(std::string(Engine::kRecordDescription<T>.name) + "Formatter") {}
  std::string_view Name() const override { return name_; }
  std::type_index ServedType() const override { return typeid(T); }
  void Write(Engine::MsgPackWriter& writer, const T* value) const override {
    if (value == nullptr) {
      writer.WriteNil();
    } else {
      Engine::ValueCodec<T>::WriteMsgPack(writer, *value);
    }
  }
  std::shared_ptr<T> Read(Engine::MsgPackReader& reader) const override {
    std::shared_ptr<T> value;
    Engine::ValueCodec<std::shared_ptr<T>>::ReadMsgPack(reader, value);
    return value;
  }

 private:
  std::string name_;
};

// The formatter of a list (or array) of records: nil, or an array of the elements, each
// nil or its record's map. `kind` is "List" or "Array", for the name only: both travel alike.
template <Engine::Record E>
class RecordListFormatter final : public MessageFormatter<std::vector<std::shared_ptr<E>>> {
 public:
  using List = std::vector<std::shared_ptr<E>>;
  explicit RecordListFormatter(std::string_view kind)
      : name_(std::string(kind) + "Formatter<" + Engine::kRecordDescription<E>.name + ">") {}
  std::string_view Name() const override { return name_; }
  std::type_index ServedType() const override { return typeid(List); }
  void Write(Engine::MsgPackWriter& writer, const List* value) const override {
    if (value == nullptr) {
      writer.WriteNil();
    } else {
      Engine::ValueCodec<List>::WriteMsgPack(writer, *value);
    }
  }
  std::shared_ptr<List> Read(Engine::MsgPackReader& reader) const override {
    std::shared_ptr<List> value;
    Engine::ValueCodec<std::shared_ptr<List>>::ReadMsgPack(reader, value);
    return value;
  }

 private:
  std::string name_;
};

// The formatter of a list of plain values (texts, 64-bit integers).
template <typename E>
class ValueListFormatter final : public MessageFormatter<std::vector<E>> {
 public:
  using List = std::vector<E>;
  explicit ValueListFormatter(std::string_view name) : name_(name) {}
  std::string_view Name() const override { return name_; }
  std::type_index ServedType() const override { return typeid(List); }
  void Write(Engine::MsgPackWriter& writer, const List* value) const override {
    if (value == nullptr) {
      writer.WriteNil();
    } else {
      Engine::ValueCodec<List>::WriteMsgPack(writer, *value);
    }
  }
  std::shared_ptr<List> Read(Engine::MsgPackReader& reader) const override {
    std::shared_ptr<List> value;
    Engine::ValueCodec<std::shared_ptr<List>>::ReadMsgPack(reader, value);
    return value;
  }

 private:
  std::string name_;
};

}  // namespace Tarv::Generated
