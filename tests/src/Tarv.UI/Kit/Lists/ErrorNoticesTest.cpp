// The list screens' feedback: the refusal code table (19 codes, two pairs sharing a message),
// what a failure's code is, the info popup for a known code and the general report for any
// other failure, the toast that never creates its panel, and the named prompt popup made from
// its prefab document.

#include <gtest/gtest.h>

#include <exception>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Managers/ContentEntryArgs.h"
#include "Tarv.Game/Errors/SystemNoticePanel.h"
#include "Tarv.Http/ApiException.h"
#include "Tarv.UI/Kit/Popups/OverlayPopupEntries.h"
#include "Tarv.UI/Maps/AttemptsGate.h"
#include "Tarv.UI/Kit/Lists/ErrorNotices.h"
#include "Tarv.UI/Kit/Popups/PooledListPopupEntries.h"
#include "Tarv.UI/Kit/Lists/PooledListTexts.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/OverlayPopups.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Kit/Widgets/AnimatedPanel.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/DateTime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "tests/src/Tarv.UI/Kit/Popups/KitTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;

std::exception_ptr Refusal(std::optional<std::string> code, std::int32_t status = 400) {
  Http::ApiErrorBody body;
  body.Code = std::move(code);
  return std::make_exception_ptr(Http::ApiException(status, "u", "r", body, std::nullopt));
}

class ErrorNoticesTest : public testing::Test {
 protected:
  ErrorNoticesTest() {
    Testing::UseKitResources();
    registry_ = Testing::MakeKitRegistry(world_);
    AddOverlayPopupEntries(*registry_);
    AddPooledListPopupEntries(*registry_);
    opener_ = world_.CreateObject("Screen");
    world_.ClearLog();
  }

  static int GeneralNotices() {
    auto panel = Game::SystemNoticePanel::TryGetInstance();
    return panel ? panel->NoticeACount() : 0;
  }
  // The info popup's message while it is shown, else "".
  std::string InfoMessage() {
    Engine::Ref<InfoPopup> info = registry_->Get<InfoPopup>();
    if (!info || !info->GetGameObject()->ActiveSelf()) return {};
    Engine::Ref<Engine::Transform> message = info->GetTransform()->Find("Panel/Message");
    return message ? message->GetComponent<Engine::Text>()->GetText() : std::string();
  }

  Orlith::Testing::TestWorld world_;
  Engine::Ref<PopupRegistry> registry_;
  Engine::Ref<Engine::GameObject> opener_;
};

TEST_F(ErrorNoticesTest, TheTableHoldsNineteenCodesAndSeventeenMessages) {
  std::set<std::string_view> codes, messages;
  for (const auto& [code, message] : PooledListTexts::kErrorMessages) {
    codes.insert(code);
    messages.insert(message);
  }
  EXPECT_EQ(codes.size(), 19u);
  EXPECT_EQ(messages.size(), 17u);
  EXPECT_EQ(ErrorNotices::MessageFor(Keys::kPooledErrorSpotClosed),
            ErrorNotices::MessageFor(Keys::kPooledErrorSpotExpired));
  EXPECT_EQ(ErrorNotices::MessageFor(Keys::kPooledErrorDailyLimit),
            ErrorNotices::MessageFor(Keys::kPooledErrorWeeklyLimit));
  EXPECT_NE(ErrorNotices::MessageFor(Keys::kPooledErrorSpotGone),
            ErrorNotices::MessageFor(Keys::kPooledErrorSpotChanged));
  EXPECT_FALSE(ErrorNotices::MessageFor("NOT_A_CODE"));
  EXPECT_FALSE(ErrorNotices::MessageFor(""));
}

TEST_F(ErrorNoticesTest, HandleErrorShowsAKnownCodesMessageAndReportsEverythingElse) {
  struct Case {
    const char* name;
    std::exception_ptr failure;
    std::optional<std::string> code;  // what HandleError answers
    std::string_view message;         // in the info popup; empty: the general notice instead
  };
  const Case cases[] = {
      {"code 7", Refusal(std::string(Keys::kPooledErrorSpotClosed)),
       std::string(Keys::kPooledErrorSpotClosed), PooledListTexts::kMessageSpotClosed},
      {"code 8, same message", Refusal(std::string(Keys::kPooledErrorSpotExpired)),
       std::string(Keys::kPooledErrorSpotExpired), PooledListTexts::kMessageSpotClosed},
      {"code 13", Refusal(std::string(Keys::kPooledErrorDailyLimit)),
       std::string(Keys::kPooledErrorDailyLimit), PooledListTexts::kMessageLimit},
      {"code 16, same message", Refusal(std::string(Keys::kPooledErrorWeeklyLimit)),
       std::string(Keys::kPooledErrorWeeklyLimit), PooledListTexts::kMessageLimit},
      {"a known code on another status", Refusal(std::string(Keys::kPooledErrorGaugeFull), 409),
       std::string(Keys::kPooledErrorGaugeFull), PooledListTexts::kMessageGaugeFull},
      {"an unknown code returns itself", Refusal(std::string("ELSEWHERE")), std::string("ELSEWHERE"),
       {}},
      {"a body without a code", Refusal(std::nullopt), std::string(), {}},
      {"no body", std::make_exception_ptr(Http::ApiException(500, "u", "<html>", std::nullopt,
                                                             std::nullopt)),
       std::nullopt, {}},
      {"not from the backend", std::make_exception_ptr(std::runtime_error("broken")), std::nullopt,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (Engine::Ref<InfoPopup> info = registry_->Get<InfoPopup>()) info->GetGameObject()->SetActive(false);
    const int before = GeneralNotices();
    EXPECT_EQ(ErrorNotices::HandleError(opener_->GetTransform(), c.failure), c.code);
    world_.StepFrames(2);
    if (c.message.empty()) {
      EXPECT_EQ(GeneralNotices() - before, 1) << "the general report";
      EXPECT_EQ(InfoMessage(), "");
    } else {
      EXPECT_EQ(GeneralNotices(), before);
      EXPECT_EQ(InfoMessage(), c.message);
    }
    if (auto panel = Game::SystemNoticePanel::TryGetInstance()) panel->Hide();
  }
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, Keys::kPooledErrorSpotClosed));
}

TEST_F(ErrorNoticesTest, ToastWithoutAPanelWarnsAndCreatesNone) {
  ErrorNotices::ShowToast("Bought 3 boosts");
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "Bought 3 boosts"));
  EXPECT_FALSE(AnimatedPanel::TryGetInstance());
}

TEST_F(ErrorNoticesTest, ThePromptDocumentLooksUpItsNoticeOnceAndRunsTheConfirmation) {
  Engine::Ref<PromptPopup> prompt = registry_->GetByName<PromptPopup>(PopupNames::kPromptPopup);
  ASSERT_TRUE(prompt);
  EXPECT_FALSE(prompt->GetGameObject()->ActiveSelf()) << "made hidden";
  int confirmed = 0;
  NoticePopup* notice = prompt->Show("Spend 100 gems for 10 attempts?", [&confirmed] { ++confirmed; });
  ASSERT_NE(notice, nullptr);
  world_.StepFrames(2);
  EXPECT_TRUE(prompt->GetGameObject()->ActiveSelf());
  notice->OnConfirm();
  EXPECT_EQ(confirmed, 1);
  prompt->Show("Again?", nullptr);
  EXPECT_EQ(prompt->Lookups(), 1);
  EXPECT_EQ(Testing::FailuresBesideFonts(world_), 0u);
}

// The attempts check before a spot's content: yes with attempts left, no at once (before the
// player answers) with the recovery prompt naming the time to the next ten minutes and the
// refill of 100; a missing record is no, without a prompt.
TEST_F(ErrorNoticesTest, TheAttemptsGateAnswersAtOnceAndPromptsForRecovery) {
  Engine::Clock::SetTimeZone("UTC");
  Engine::Clock::SetSource(
      [] { return Engine::DateTime(2030, 5, 6, 10, 57, 30, Engine::DateTimeKind::Utc); });
  Engine::Ref<AttemptsRecord> record = world_.CreateWith<AttemptsRecord>("Attempts");
  Engine::Ref<PromptPopup> prompt = registry_->GetByName<PromptPopup>(PopupNames::kPromptPopup);
  ASSERT_TRUE(prompt);
  int recovered = 0;
  struct Case {
    std::int32_t attempts;
    bool enters;
  };
  for (const Case& c : {Case{1, true}, Case{0, false}, Case{-2, false}}) {
    SCOPED_TRACE(c.attempts);
    prompt->GetGameObject()->SetActive(false);
    record->attemptsLeft = c.attempts;
    EXPECT_EQ(AttemptsGate::CanEnter(record, [&recovered] { ++recovered; }), c.enters);
    EXPECT_EQ(prompt->GetGameObject()->ActiveSelf(), !c.enters);
  }
  const std::string message = AttemptsGate::RecoveryMessage();
  EXPECT_NE(message.find("02:30"), std::string::npos) << message;
  EXPECT_NE(message.find("100"), std::string::npos) << message;
  EXPECT_EQ(recovered, 0) << "nothing runs before the player confirms";
  prompt->GetGameObject()->GetComponent<NoticePopup>()->OnConfirm();
  EXPECT_EQ(recovered, 1);

  AttemptsGate::ShowRecoveryPrompt(nullptr);
  prompt->GetGameObject()->GetComponent<NoticePopup>()->OnConfirm();  // nothing to run
  EXPECT_EQ(recovered, 1);

  prompt->GetGameObject()->SetActive(false);
  EXPECT_FALSE(AttemptsGate::CanEnter(Engine::Ref<AttemptsRecord>(), nullptr));
  EXPECT_FALSE(prompt->GetGameObject()->ActiveSelf()) << "no record: no prompt";
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, "no attempts record"));
  Engine::Clock::SetSource({});
}

// The entry: without attempts nothing is asked for and the entry value stays; with attempts
// the value is in the content scene's arguments and the scene's opening has begun.
TEST_F(ErrorNoticesTest, TryEnterHandsOnTheEntryValueOnlyWithAttemptsLeft) {
  Engine::Ref<AttemptsRecord> record = world_.CreateWith<AttemptsRecord>("Attempts");
  Managers::ContentEntryArgs::Current = std::make_shared<Managers::ContentEntryArgs>();
  int recovered = 0;
  record->attemptsLeft = 0;
  AttemptsGate::TryEnter(record, 7, [&recovered] { ++recovered; });
  EXPECT_EQ(Managers::ContentEntryArgs::Current->EntryValue, 0);
  EXPECT_FALSE(Core::ScreenNavigator::ContentTransitionBusy());
  Engine::Ref<PromptPopup> prompt = registry_->GetByName<PromptPopup>(PopupNames::kPromptPopup);
  ASSERT_TRUE(prompt);
  EXPECT_TRUE(prompt->GetGameObject()->ActiveSelf());
  prompt->GetGameObject()->GetComponent<NoticePopup>()->OnConfirm();
  EXPECT_EQ(recovered, 1) << "the recovery action is the caller's";

  AttemptsGate::TryEnter(Engine::Ref<AttemptsRecord>(), 5, nullptr);
  EXPECT_EQ(Managers::ContentEntryArgs::Current->EntryValue, 0) << "no record: no entry";

  record->attemptsLeft = 1;
  AttemptsGate::TryEnter(record, 7, nullptr);
  EXPECT_EQ(Managers::ContentEntryArgs::Current->EntryValue, 7);
  EXPECT_TRUE(Core::ScreenNavigator::ContentTransitionBusy());
  Core::ScreenNavigator::ResetNavigatorStatics();
}

}  // namespace
}  // namespace Tarv::UI
