#include "Tarv.Generated/GeneratedResolver.h"

#include <mutex>
#include <unordered_map>

#include "Tarv.Generated/FormatterTable.h"

namespace Tarv::Generated {

namespace {

const FormatterTable& Table() {
  static const FormatterTable table = [] {
    FormatterTable built;
    AddEnvelopeAndSharedFormatters(built);
    AddPayloadFormatters(built);
    AddCollectionFormatters(built);
    return built;
  }();
  return table;
}

const FormatterTable::Entry* FindEntry(std::type_index type) {
  const FormatterTable& table = Table();
  for (const auto* list : {&table.records, &table.collections}) {
    for (const auto& entry : *list) {
      if (entry.type == type) return &entry;
    }
  }
  return nullptr;
}

}  // namespace

const GeneratedResolver& GeneratedResolver::Instance() {
  static const GeneratedResolver instance;
  return instance;
}

std::string_view GeneratedResolver::Name() const { return "GeneratedResolver"; }

std::unique_ptr<MessageFormatterBase> GeneratedResolver::CreateFormatter(
    std::type_index type) const {
  const FormatterTable::Entry* entry = FindEntry(type);
  return entry != nullptr ? entry->create() : nullptr;
}

std::vector<std::type_index> GeneratedResolver::ServedTypes() const {
  std::vector<std::type_index> types;
  for (const auto& entry : Table().records) types.push_back(entry.type);
  for (const auto& entry : Table().collections) types.push_back(entry.type);
  return types;
}

std::size_t GeneratedResolver::RecordTypeCount() const { return Table().records.size(); }

const MessageFormatterBase* GeneratedResolver::CachedFormatter(std::type_index type) const {
  // Filled once per type and never emptied: formatters are immutable, so the cache is
  // the same after every static reset and needs none.
  static std::mutex lock;
  static std::unordered_map<std::type_index, std::unique_ptr<MessageFormatterBase>> cache;
  std::lock_guard<std::mutex> guard(lock);
  auto found = cache.find(type);
  if (found == cache.end()) found = cache.emplace(type, CreateFormatter(type)).first;
  return found->second.get();
}

}  // namespace Tarv::Generated
