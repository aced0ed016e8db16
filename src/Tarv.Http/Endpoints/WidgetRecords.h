#pragma once
// The bodies and answers of the action popups' endpoints (WidgetEndpoints.h).
// Owned by: the call that builds or decodes them. Thread: any.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct ProfileNameRequest {
  std::optional<std::string> name;
};
ENGINE_RECORD(ProfileNameRequest, (name));

struct CodeRequest {
  std::optional<std::string> code;
};
ENGINE_RECORD(CodeRequest, (code));

struct LinkNoticeRecord {
  std::optional<std::string> linkSuffix;
  std::optional<std::string> notice;
};
ENGINE_RECORD(LinkNoticeRecord, (linkSuffix), (notice));

// One pack offer: the price is paid from the account balance, the amount goes to wallet D.
struct OfferRecord {
  std::optional<std::string> id;
  std::optional<std::string> name;
  std::int64_t price = 0;
  std::int64_t amount = 0;
};
ENGINE_RECORD(OfferRecord, (id), (name), (price), (amount));

struct PurchaseRequest {
  std::optional<std::string> offerId;
};
ENGINE_RECORD(PurchaseRequest, (offerId));

struct CheckInMilestone {
  std::optional<std::string> id;
  std::int32_t requiredCount = 0;
  std::int32_t amount = 0;
  std::optional<std::string> kind;
};
ENGINE_RECORD(CheckInMilestone, (id), (requiredCount), (amount), (kind));

// The player's check-in period: the days checked in, the milestones and which are claimed.
struct CheckInStatus {
  std::optional<std::vector<std::string>> checkInDates;
  std::optional<std::vector<std::int32_t>> claimedMilestones;
  std::optional<std::string> endDate;
  std::optional<std::vector<std::shared_ptr<CheckInMilestone>>> milestones;
  std::optional<std::string> startDate;
  std::int32_t checkInCount = 0;
};
ENGINE_RECORD(CheckInStatus, (checkInDates), (claimedMilestones), (endDate), (milestones),
              (startDate), (checkInCount));

struct ClaimRequest {
  std::int32_t position = 0;
};
ENGINE_RECORD(ClaimRequest, (position));

// One granted entry.
struct GrantRecord {
  std::optional<std::string> Kind;
  std::optional<std::string> Id;
  std::int64_t Amount = 0;
};
ENGINE_RECORD(GrantRecord, (Kind, "a2luZA==" /* kind */), (Id, "aWQ=" /* id */),
              (Amount, "YW1vdW50" /* amount */));

struct WheelState {
  std::int32_t tier = 0;
  std::int32_t spinsLeft = 0;
};
ENGINE_RECORD(WheelState, (tier), (spinsLeft));

struct SpinResult {
  std::optional<std::string> kind;
  std::optional<std::string> segmentKey;
  std::int32_t amount = 0;
};
ENGINE_RECORD(SpinResult, (kind), (segmentKey), (amount));

struct RemoveEntriesRequest {
  std::optional<std::vector<std::string>> ids;
};
ENGINE_RECORD(RemoveEntriesRequest, (ids));

struct TrackUpgradeRequest {
  std::optional<std::string> trackId;
  std::optional<std::string> trackKey;
};
ENGINE_RECORD(TrackUpgradeRequest, (trackId), (trackKey));

}  // namespace Tarv::Dto
