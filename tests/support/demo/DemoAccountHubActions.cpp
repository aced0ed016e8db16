// The hub's one-action popups' demo routes (WidgetApi): the rename (paid in rename tickets,
// stored as the entry's name), the code entry (two codes that grant, one expired, one used up
// once taken; any other unknown), the notice and its shown mark, the crystal packs (paid from
// the balance into wallet D), the daily check-in (a 21-day period begun nine days ago, six
// days checked in, four milestones, each claimed once) and the prize wheel (three spins, its
// prizes in turn). Every change is stored on the entry or the account, so a re-read agrees
// with what the client applied.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Http/Endpoints/WidgetPaths.h"
#include "Tarv.Http/Endpoints/WidgetRecords.h"
#include "tests/support/demo/DemoAccountFamilies.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace TestSupport::Demo {
// Named rather than anonymous: the demo account's files may share a unity batch.
namespace HubActionsDemo {

namespace Dto = Tarv::Dto;
namespace Keys = Tarv::Config::KeyTexts;
namespace Paths = Tarv::Http::WidgetPaths;

// What the client charges for a rename (ActionPopupTexts' fees); the demo has no status A.
constexpr std::int64_t kRenameFee = 5;

struct GrantingCode {
  std::string_view code;
  std::string_view kind;
  std::int64_t amount;
};
constexpr std::array<GrantingCode, 2> kGrantingCodes{{
    {"WELCOME2027", Keys::kGrantBalance, 100},
    {"GEMS4YOU", Keys::kGrantWalletB, 20},
}};
constexpr std::string_view kExpiredCode = "SUMMER2026";

struct Pack {
  std::string_view id, name;
  std::int64_t price, amount;
};
constexpr std::array<Pack, 3> kPacks{{
    {"pack-small", "Pouch of crystals", 100, 10},
    {"pack-medium", "Bag of crystals", 250, 30},
    {"pack-large", "Chest of crystals", 450, 60},
}};

struct Milestone {
  std::int32_t required;
  std::string_view kind;
  std::int32_t amount;
};
constexpr std::array<Milestone, 4> kMilestones{{
    {3, Keys::kGrantBalance, 50},
    {5, Keys::kGrantWalletB, 10},
    {10, Keys::kGrantBalance, 150},
    {20, Keys::kGrantWalletB, 40},
}};
constexpr std::int64_t kPeriodBegun = 9;  // days ago
constexpr std::int64_t kPeriodDays = 21;
// The days of the period checked in, counted from its first day.
constexpr std::array<std::int64_t, 6> kCheckedDays = {0, 1, 2, 4, 5, 8};

struct WheelPrize {
  std::string_view segment, kind;
  std::int32_t amount;
};
constexpr std::array<WheelPrize, 3> kWheelPrizes{{
    {"seg3", Keys::kGrantBalance, 80},
    {"seg6", Keys::kGrantWalletB, 15},
    {"seg1", Keys::kGrantBalance, 30},
}};

struct HubActionsFamily {
  std::vector<std::string> codesTaken;
  std::int32_t noticesShown = 0;
  std::array<bool, kMilestones.size()> claimed{};
  std::size_t spins = 0;
};

HubActionsFamily& Family(Entry& entry) { return entry.Family<HubActionsFamily>(); }

std::int64_t Owned(Entry& entry, std::string_view id) {
  const auto& stackables = entry.Inventory().stackables;
  if (!stackables) return 0;
  for (const Dto::InventoryEntryRecord& item : *stackables) {
    if (item.id == id) return item.amount;
  }
  return 0;
}

SessionAnswer Rename(Account&, const SessionRequest& request, Entry* entry) {
  const Dto::ProfileNameRequest body = Body<Dto::ProfileNameRequest>(request);
  const std::string name = body.name.value_or(std::string());
  if (name.size() < 4) return Refused(400, "NAME_INVALID", "the name is too short");
  if (Owned(*entry, Keys::kFeeItemId) < kRenameFee) {
    return Refused(400, "FEE_SHORT", "not enough rename tickets");
  }
  AddItem(entry->Inventory().stackables, std::string(Keys::kFeeItemId), -kRenameFee);
  entry->Profile().name = name;
  return SessionAnswer::Json("{}");
}

SessionAnswer Code(Account& account, const SessionRequest& request, Entry* entry) {
  const std::string code = Body<Dto::CodeRequest>(request).code.value_or(std::string());
  if (code == kExpiredCode) return Refused(400, Keys::kCodeErrorK2, "the code has expired");
  for (const GrantingCode& granting : kGrantingCodes) {
    if (granting.code != code) continue;
    HubActionsFamily& family = Family(*entry);
    for (const std::string& taken : family.codesTaken) {
      if (taken == code) return Refused(400, Keys::kCodeErrorK3, "the code was used");
    }
    family.codesTaken.push_back(code);
    account.Grant(*entry, granting.kind, granting.amount);
    return SessionAnswer::Json("{}");
  }
  return Refused(400, Keys::kCodeErrorK1, "no such code");
}

SessionAnswer Notice(Account&, const SessionRequest&, Entry*) {
  Dto::LinkNoticeRecord notice;
  notice.notice =
      "  The spring festival begins on Monday: double rewards in every arena battle for a "
      "week, and a new companion to meet in the square.  ";
  notice.linkSuffix = "news/spring-festival";
  return Answer(notice);
}

SessionAnswer NoticeShown(Account&, const SessionRequest&, Entry* entry) {
  Family(*entry).noticesShown += 1;
  return SessionAnswer::Json("{}");
}

SessionAnswer Offers(Account&, const SessionRequest&, Entry*) {
  std::vector<Dto::OfferRecord> offers;
  for (const Pack& pack : kPacks) {
    Dto::OfferRecord offer;
    offer.id = std::string(pack.id);
    offer.name = std::string(pack.name);
    offer.price = pack.price;
    offer.amount = pack.amount;
    offers.push_back(std::move(offer));
  }
  return Answer(offers);
}

SessionAnswer Purchase(Account& account, const SessionRequest& request, Entry* entry) {
  const std::string id = Body<Dto::PurchaseRequest>(request).offerId.value_or(std::string());
  for (const Pack& pack : kPacks) {
    if (pack.id != id) continue;
    if (!account.Pay(pack.price)) return Refused(400, "BALANCE_SHORT", "the balance is too low");
    entry->Profile().amount4 += pack.amount;  // wallet D
    return SessionAnswer::Json("{}");
  }
  return NotFound("OFFER_UNKNOWN", "offer");
}

SessionAnswer CheckIn(Account&, const SessionRequest&, Entry* entry) {
  HubActionsFamily& family = Family(*entry);
  // The period's days from one clock reading each, at the same time of day as its start, so
  // the checked-in days fall on days of the period.
  const std::int64_t startOffset = -kPeriodBegun * DemoTexts::kDay;
  Dto::CheckInStatus status;
  status.startDate = TimeFromNow(startOffset);
  status.endDate = TimeFromNow(startOffset + (kPeriodDays - 1) * DemoTexts::kDay);
  status.checkInDates.emplace();
  for (std::int64_t day : kCheckedDays) {
    status.checkInDates->push_back(TimeFromNow(startOffset + day * DemoTexts::kDay));
  }
  status.checkInCount = static_cast<std::int32_t>(kCheckedDays.size());
  status.milestones.emplace();
  status.claimedMilestones.emplace();
  for (std::size_t i = 0; i < kMilestones.size(); ++i) {
    auto milestone = std::make_shared<Dto::CheckInMilestone>();
    milestone->id = "";
    milestone->kind = std::string(kMilestones[i].kind);
    milestone->requiredCount = kMilestones[i].required;
    milestone->amount = kMilestones[i].amount;
    status.milestones->push_back(std::move(milestone));
    if (family.claimed[i]) status.claimedMilestones->push_back(static_cast<std::int32_t>(i));
  }
  return Answer(status);
}

SessionAnswer ClaimMilestone(Account& account, const SessionRequest& request, Entry* entry) {
  const std::int32_t position = Body<Dto::ClaimRequest>(request).position;
  if (position < 0 || position >= static_cast<std::int32_t>(kMilestones.size())) {
    return NotFound("MILESTONE_UNKNOWN", "milestone");
  }
  HubActionsFamily& family = Family(*entry);
  const Milestone& milestone = kMilestones[static_cast<std::size_t>(position)];
  if (family.claimed[static_cast<std::size_t>(position)]) {
    return Refused(409, "MILESTONE_CLAIMED", "the milestone is claimed");
  }
  if (static_cast<std::int32_t>(kCheckedDays.size()) < milestone.required) {
    return Refused(409, "MILESTONE_NOT_REACHED", "too few check-ins");
  }
  family.claimed[static_cast<std::size_t>(position)] = true;
  account.Grant(*entry, milestone.kind, milestone.amount);
  Dto::GrantRecord grant;
  grant.Kind = std::string(milestone.kind);
  grant.Id = "";
  grant.Amount = milestone.amount;
  return Answer(grant);
}

SessionAnswer Wheel(Account&, const SessionRequest&, Entry* entry) {
  Dto::WheelState state;
  state.tier = 0;  // no tier art: the wheel as it is
  state.spinsLeft = static_cast<std::int32_t>(kWheelPrizes.size() - Family(*entry).spins);
  return Answer(state);
}

SessionAnswer Spin(Account& account, const SessionRequest&, Entry* entry) {
  HubActionsFamily& family = Family(*entry);
  if (family.spins >= kWheelPrizes.size()) return Refused(409, "NO_SPINS", "no spins left");
  const WheelPrize& prize = kWheelPrizes[family.spins++];
  account.Grant(*entry, prize.kind, prize.amount);
  Dto::SpinResult result;
  result.kind = std::string(prize.kind);
  result.segmentKey = std::string(prize.segment);
  result.amount = prize.amount;
  return Answer(result);
}

}  // namespace HubActionsDemo

void AddHubActionsRoutes(Routes& routes) {
  using namespace HubActionsDemo;
  routes.On("POST", std::string(Paths::kProfileName), Takes::Entry, &Rename);
  routes.On("POST", std::string(Paths::kCode), Takes::Entry, &Code);
  routes.On("GET", std::string(Paths::kLinkNotice), Takes::Entry, &Notice);
  routes.On("POST", std::string(Paths::kLinkNoticeShown), Takes::Entry, &NoticeShown);
  routes.On("GET", std::string(Paths::kOffers), Takes::Entry, &Offers);
  routes.On("POST", std::string(Paths::kPurchase), Takes::Entry, &Purchase);
  routes.On("GET", std::string(Paths::kCheckIn), Takes::Entry, &CheckIn);
  routes.On("POST", std::string(Paths::kCheckInClaim), Takes::Entry, &ClaimMilestone);
  routes.On("GET", std::string(Paths::kWheel), Takes::Entry, &Wheel);
  routes.On("POST", std::string(Paths::kWheel), Takes::Entry, &Spin);
}

}  // namespace TestSupport::Demo
