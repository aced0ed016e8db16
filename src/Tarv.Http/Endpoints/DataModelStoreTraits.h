#pragma once
// How the versioned store reaches into DataModel: its id text is the key, Variant the field
// that SetFieldIfKey patches, ListA the list that SetListIfKey patches. Include this (or
// SessionStateStore.h) wherever a VersionedStore<Dto::DataModel> is used.
// Owned by: compile-time types. Thread: any.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Tarv.Core/VersionedStore.h"
#include "Tarv.Dto/Endpoints/DataModel.h"

template <>
struct Tarv::Core::VersionedStoreTraits<Tarv::Dto::DataModel> {
  using Record = Tarv::Dto::DataModel;
  using Field = std::optional<std::string>;
  using ListElement = std::optional<std::string>;

  // A member-wise copy whose two arrays are copies of their own (an absent array becomes
  // an empty one), so a patch of the copy's lists never reaches the original.
  static std::shared_ptr<Record> CloneState(const Record& record) {
    auto clone = std::make_shared<Record>(record);
    if (!clone->ListA) clone->ListA.emplace();
    if (!clone->ListB) clone->ListB.emplace();
    return clone;
  }
  static const std::optional<std::string>& Key(const Record& record) { return record.Id; }
  static void SetField(Record& record, Field field) { record.Variant = std::move(field); }
  static void SetList(Record& record, std::vector<ListElement> list) {
    record.ListA = std::move(list);
  }
};
