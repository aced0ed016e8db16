#pragma once
// The lookup table behind GeneratedResolver: one factory per served type, filled by the
// formatter registration files (split so that the codecs of the 60 records compile in
// parallel). Internal to this unit.
// Owned by: GeneratedResolver's shared instance. Thread: built once, then read only.

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "Tarv.Generated/MessageFormatter.h"

namespace Tarv::Generated {

struct FormatterTable {
  struct Entry {
    std::type_index type;
    std::function<std::unique_ptr<MessageFormatterBase>()> create;
  };
  std::vector<Entry> records;
  std::vector<Entry> collections;

  template <Engine::Record T>
  void AddRecord() {
    records.push_back({typeid(T), [] { return std::make_unique<RecordFormatter<T>>(); }});
  }
  template <Engine::Record E>
  void AddRecordList(const char* kind) {
    collections.push_back({typeid(std::vector<std::shared_ptr<E>>),
                           [kind] { return std::make_unique<RecordListFormatter<E>>(kind); }});
  }
  template <typename E>
  void AddValueList(const char* name) {
    collections.push_back(
        {typeid(std::vector<E>), [name] { return std::make_unique<ValueListFormatter<E>>(name); }});
  }
};

// Each in its own file.
void AddEnvelopeAndSharedFormatters(FormatterTable& table);
void AddPayloadFormatters(FormatterTable& table);
void AddCollectionFormatters(FormatterTable& table);

}  // namespace Tarv::Generated
