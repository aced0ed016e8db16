#pragma once
// The fixed texts of the built-in configuration that are not protocol texts: preference
// key names, addresses, status keys, the keyed text table, kind labels and codes, colours and the
// remaining-time formats. docs/core-config.md lists them with their roles.
// Owned by: constants. Thread: any.

#include <array>
#include <string_view>
#include <utility>

namespace Tarv::Config::ConfigTexts {

// ---- addresses of the deployment (the local backend's default port; tests and the local
// backend set their own through ConfigValues::SetAddressesForTesting)
inline constexpr std::string_view kBaseUrl = "http://127.0.0.1:5080";
inline constexpr std::string_view kRealtimeUrl = "ws://127.0.0.1:5080/realtime";
inline constexpr std::string_view kChannelUrl = "ws://127.0.0.1:5080/channel";
inline constexpr std::string_view kSessionUrl = "ws://127.0.0.1:5080/session";
inline constexpr std::string_view kSessionUrlAlt = "ws://127.0.0.1:5080/session-alt";

// ---- session values
inline constexpr std::string_view kPrefsKeyA = "orlith.account_key";
inline constexpr std::string_view kPrefsKeyB = "orlith.channel_key";

// ---- status keys held once per source (the battle rules' Buff86 and Third14)
inline constexpr std::string_view kMultiInstanceKeyA = "Buff86";
inline constexpr std::string_view kMultiInstanceKeyB = "Third14";

// ---- keyed text table: title, key, tag, template
inline constexpr std::string_view kKeyedTextPlaceholder = "[n]";
inline constexpr std::array<std::array<std::string_view, 4>, 5> kKeyedTexts{{
    {"Daily Trials", "trial_daily", "daily", "Clear [n] trials before the daily reset."},
    {"Weekly Raid", "raid_weekly", "weekly", "Defeat the raid boss [n] times this week."},
    {"Tower", "tower", "tower", "Reach floor [n] of the tower."},
    {"Arena", "arena", "arena", "Win [n] arena battles."},
    {"Expedition", "expedition", "expedition", "Send out [n] expeditions."},
}};

// ---- kind labels and codes (the kind keys are KindLabels::K1..K5)
inline constexpr std::string_view kLabelK1 = "Weapon";
inline constexpr std::string_view kLabelK2 = "Armor";
inline constexpr std::string_view kLabelK3 = "Accessory";
inline constexpr std::string_view kLabelK4 = "Consumable";
inline constexpr std::string_view kLabelK5 = "Relic";
inline constexpr std::string_view kLabelDefault = "Item";
inline constexpr std::string_view kCodeK1 = "WP";
inline constexpr std::string_view kCodeK2 = "AR";
inline constexpr std::string_view kCodeK3 = "AC";
inline constexpr std::string_view kCodeK4 = "CS";
inline constexpr std::string_view kCodeK5 = "RL";

// ---- colours: HTML colour texts by name
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kTints{
    {{"highlight", "#FFD54A"}, {"positive", "#7CFC00"}, {"negative", "#FF5A5A"}}};
inline constexpr std::string_view kDefaultTint = "#E0E0E0";
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kNamedColors{
    {{"red", "#E53935"},
     {"green", "#43A047"},
     {"blue", "#1E88E5"},
     {"gold", "#FDD835"},
     {"purple", "#8E24AA"},
     {"gray", "#9E9E9E"}}};

// ---- remaining times (composite formats filled by Engine::Format)
inline constexpr std::string_view kRemainingFinished = "Ended";
inline constexpr std::string_view kRemainingDaysPart = "{0}d ";
inline constexpr std::string_view kRemainingHoursPart = "{0}h ";
inline constexpr std::string_view kRemainingMinutesPart = "{0}m ";
inline constexpr std::string_view kRemainingSecondsPart = "{0}s";
// Hours, minutes, seconds; also the span format of the core utilities without seconds
// (filled there with days, hours and minutes).
inline constexpr std::string_view kHmsFormat = "{0:00}:{1:00}:{2:00}";
inline constexpr std::string_view kHmsZero = "00:00:00";
inline constexpr std::string_view kDhmsFormat = "{0}d {1:00}:{2:00}:{3:00}";

}  // namespace Tarv::Config::ConfigTexts
