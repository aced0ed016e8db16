#include "Tarv.Steam/Linux/SteamCallbacks.h"

#include <utility>
#include <vector>

#include "engine/runtime/StaticReset.h"

namespace Tarv::Steam {
namespace {

struct Entry {
  std::uint64_t id;
  std::int32_t callbackId;
  SteamCallbacks::Handler handler;
};

struct Table {
  std::vector<Entry> entries;
  std::uint64_t nextId = 1;
};

Table& Get() {
  static Table table;
  return table;
}

}  // namespace

SteamCallbacks::Registration::Registration(Registration&& other) noexcept
    : id_(std::exchange(other.id_, 0)) {}

SteamCallbacks::Registration& SteamCallbacks::Registration::operator=(
    Registration&& other) noexcept {
  if (this != &other) {
    Release();
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

void SteamCallbacks::Registration::Release() {
  if (id_ == 0) return;
  const std::uint64_t id = std::exchange(id_, 0);
  std::erase_if(Get().entries, [id](const Entry& entry) { return entry.id == id; });
}

SteamCallbacks::Registration SteamCallbacks::Register(std::int32_t callbackId, Handler handler) {
  Table& table = Get();
  const std::uint64_t id = table.nextId++;
  table.entries.push_back({id, callbackId, std::move(handler)});
  return Registration(id);
}

void SteamCallbacks::Dispatch(const Engine::SteamApi::CallbackMsg& message) {
  // A snapshot: a handler may release its own registration or another's.
  std::vector<std::uint64_t> ids;
  for (const Entry& entry : Get().entries) {
    if (entry.callbackId == message.callbackId) ids.push_back(entry.id);
  }
  for (std::uint64_t id : ids) {
    Handler handler;
    for (const Entry& entry : Get().entries) {
      if (entry.id == id) handler = entry.handler;
    }
    if (handler) handler(message);
  }
}

std::size_t SteamCallbacks::HandlerCount() { return Get().entries.size(); }

void SteamCallbacks::Clear() { Get().entries.clear(); }

ENGINE_STATIC_RESET("Tarv::Steam::SteamCallbacks", { Tarv::Steam::SteamCallbacks::Clear(); })

}  // namespace Tarv::Steam
