#include "Tarv.Game/Session/KeyTextMap.h"

#include <unordered_map>

#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Game/GameTexts.h"

namespace Tarv::Game {

namespace {

const std::unordered_map<std::string_view, std::string_view>& Map() {
  static const std::unordered_map<std::string_view, std::string_view> map = [] {
    std::unordered_map<std::string_view, std::string_view> built;
    const auto& keys = Config::ProtocolTexts::Realtime::kErrorTexts;
    for (std::size_t i = 0; i < keys.size(); ++i) {
      built.emplace(keys[i], GameTexts::kRealtimeErrorDisplay[i]);
    }
    return built;
  }();
  return map;
}

}  // namespace

std::string_view KeyTextMap::Get(std::string_view key) {
  auto found = Map().find(key);
  return found != Map().end() ? found->second : GameTexts::kRealtimeErrorDefault;
}

std::string_view KeyTextMap::GetOrDefault(const std::optional<std::string>& key) {
  return key ? Get(std::string_view(*key)) : GameTexts::kRealtimeErrorDefault;
}

std::size_t KeyTextMap::Count() { return Map().size(); }

std::string_view KeyTextMap::DefaultText() { return GameTexts::kRealtimeErrorDefault; }

}  // namespace Tarv::Game
