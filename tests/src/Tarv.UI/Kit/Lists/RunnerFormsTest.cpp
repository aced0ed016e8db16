// The runner's forms as the list screens use them, over the loopback backend: each failure
// form against each kind of answer (success, a server error, a refusal with a code, a failure
// of the success step itself), with the overlay up through the success step and gone at the
// end, nothing applied on failure and grants made before a failure kept. Then the two options
// these screens add: hide-only-while-current (a stale load touches, reports and hides
// nothing) and keep-overlay after a successful entry.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Http/Endpoints/ActionPanelApiB.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.UI/Kit/Actions/GenerationCounter.h"
#include "Tarv.UI/Kit/Actions/GrantApplier.h"
#include "Tarv.UI/Kit/Actions/GrantPresets.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "engine/runtime/Task.h"
#include "tests/src/Tarv.UI/Kit/Popups/KitTestSupport.h"
#include "tests/src/Tarv.UI/Kit/Popups/SessionScreenFixture.h"
#include "tests/support/session/SessionBackend.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;
using TestSupport::SessionAnswer;

constexpr std::string_view kGrantPath = Http::EndpointPaths::kActionPanelB1076;
constexpr std::string_view kRefusal = "REFUSED_HERE";

bool OverlayOpen() {
  Engine::Ref<Core::LoadingOverlay> overlay = Core::LoadingOverlay::TryGetInstance();
  return overlay && overlay->IsOpen();
}

// A list screen's action: one granting call, plain routing of the answer, then (when told)
// a failure of its own after the grants.
class FormScreen final : public Engine::Behaviour {
  ENGINE_COMPONENT(FormScreen, Engine::Behaviour)

 public:
  void Buy() {
    ScreenAction::Run(
        this, options, [] { return Http::ActionPanelApiB::Call1076(); },
        [this](std::optional<std::vector<std::shared_ptr<Dto::PlayerDataRecord751>>> granted)
            -> Engine::Task<void> {
          overlayDuringStep = OverlayOpen();
          co_await GrantApplier::ApplyAndShowAsync(GrantPresets::PlainRouting(),
                                                   GrantEntriesOf(granted));
          if (failAfterGrants) throw std::runtime_error("redraw failed");
        })
        .Forget();
  }

  ScreenActionOptions options;
  bool failAfterGrants = false;
  bool overlayDuringStep = false;
};

class RunnerFormsTest : public Testing::SessionScreenFixture {
 protected:
  RunnerFormsTest() {
    StartSession();
    screen_ = world_.CreateWith<FormScreen>("FormScreen");
  }

  Engine::Ref<FormScreen> screen_;
};

TEST_F(RunnerFormsTest, EachFailureFormAgainstEachAnswer) {
  enum class Form { Report, Handle, Route };
  enum class Answer { Success, ServerError, RefusalWithCode, StepFailure };
  struct Case {
    Form form;
    Answer answer;
    std::int64_t balance;  // 25 credited by the answer
    int notices;
    int routed;
  };
  const std::vector<Case> cases = {
      {Form::Report, Answer::Success, 25, 0, 0},
      {Form::Report, Answer::ServerError, 0, 1, 0},
      {Form::Report, Answer::RefusalWithCode, 0, 1, 0},
      {Form::Report, Answer::StepFailure, 25, 1, 0},
      {Form::Handle, Answer::Success, 25, 0, 0},
      {Form::Handle, Answer::ServerError, 0, 1, 0},
      {Form::Handle, Answer::RefusalWithCode, 0, 1, 0},
      {Form::Handle, Answer::StepFailure, 25, 1, 0},
      // The screen's route takes only the refusal it expects; the rest falls back to the report.
      {Form::Route, Answer::Success, 25, 0, 0},
      {Form::Route, Answer::ServerError, 0, 1, 0},
      {Form::Route, Answer::RefusalWithCode, 0, 0, 1},
      {Form::Route, Answer::StepFailure, 25, 1, 0},
  };
  const std::string granted =
      R"([{"kind751":")" + std::string(Keys::kGrantBalance) + R"(","id751":"","amount751":25}])";
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "form " << static_cast<int>(c.form) << " answer "
                                    << static_cast<int>(c.answer));
    account_->Balance = 0;
    HideNotices();
    const int notices = NoticeA();
    int routed = 0;
    ScreenActionOptions options;
    options.Id("claim");
    switch (c.form) {
      case Form::Report: options.FailWithReport(); break;
      case Form::Handle: options.FailWithHandle(); break;
      case Form::Route:
        options.FailWith([&routed](std::exception_ptr) { ++routed; }, ActionFailure::ReportAndShow)
            .FailWithOnly(400, std::string(kRefusal));
        break;
    }
    switch (c.answer) {
      case Answer::Success:
      case Answer::StepFailure:
        session_.Route("POST", std::string(kGrantPath), SessionAnswer::Json(granted));
        break;
      case Answer::ServerError:
        session_.Route("POST", std::string(kGrantPath), SessionAnswer::Error(500, "BOOM", "down"));
        break;
      case Answer::RefusalWithCode:
        session_.Route("POST", std::string(kGrantPath),
                       SessionAnswer::Error(400, std::string(kRefusal), "no"));
        break;
    }
    screen_->options = options;
    screen_->failAfterGrants = c.answer == Answer::StepFailure;
    screen_->overlayDuringStep = false;
    screen_->Buy();
    EXPECT_TRUE(OverlayOpen());
    Settle();
    EXPECT_EQ(account_->Balance, c.balance) << "credits are applied only on success and kept";
    EXPECT_EQ(NoticeA() - notices, c.notices);
    EXPECT_EQ(routed, c.routed);
    EXPECT_FALSE(OverlayOpen());
    if (c.answer == Answer::Success || c.answer == Answer::StepFailure) {
      EXPECT_TRUE(screen_->overlayDuringStep) << "the overlay stays up through the success step";
    }
    EXPECT_EQ(world_.LogCount(Engine::LogType::Exception), 0u);
  }
}

// ---- the two options, with calls the tests complete by hand

class ListActionOwner final : public Engine::Behaviour {
  ENGINE_COMPONENT(ListActionOwner, Engine::Behaviour)
};

class RunnerOptionsTest : public testing::Test {
 protected:
  // One action of the owner: its call is the returned source's task; the success step runs
  // `step` (when given) with the scope; failures are counted by the screen's route.
  Engine::TaskCompletionSource<int> Start(ScreenActionOptions options,
                                          std::function<void(int, ScreenActionScope&)> step = {}) {
    Engine::TaskCompletionSource<int> call;
    options.FailWith([this](std::exception_ptr) { ++routed_; });
    ScreenAction::Run(
        owner_, std::move(options), [call] { return call.GetTask(); },
        [this, step](int value, ScreenActionScope& scope) {
          applied_.push_back(value);
          if (step) step(value, scope);
        })
        .Forget();
    return call;
  }

  Orlith::Testing::TestWorld world_;
  Engine::Ref<ListActionOwner> owner_ = world_.CreateWith<ListActionOwner>("Owner");
  std::vector<int> applied_;
  int routed_ = 0;
};

// Two loads of one panel, the first answering last: only the current one hides the overlay
// or reports; the stale one's success step is the screen's to drop (it runs, the runner
// only guards what it owns).
TEST_F(RunnerOptionsTest, AStaleLoadHidesAndReportsNothing) {
  struct Case {
    const char* name;
    bool firstFails;
  };
  for (const Case c : {Case{"stale success", false}, Case{"stale failure", true}}) {
    SCOPED_TRACE(c.name);
    routed_ = 0;
    GenerationCounter generation;
    auto load = [&] {
      const std::int64_t mine = generation.Raise();
      return ScreenActionOptions().Id("load").HideOnlyWhileCurrent(
          [&generation, mine] { return generation.IsCurrent(mine); });
    };
    Engine::TaskCompletionSource<int> first = Start(load());
    Engine::TaskCompletionSource<int> second = Start(load());
    if (c.firstFails) {
      first.SetException(std::make_exception_ptr(std::runtime_error("late")));
    } else {
      first.SetResult(1);
    }
    EXPECT_TRUE(OverlayOpen()) << "the stale load leaves the overlay to the current one";
    EXPECT_EQ(routed_, 0) << "a stale failure is not reported";
    second.SetResult(2);
    EXPECT_FALSE(OverlayOpen());
    EXPECT_EQ(routed_, 0);
  }
  // The current load's failure is reported and hides the overlay.
  GenerationCounter generation;
  const std::int64_t mine = generation.Raise();
  Engine::TaskCompletionSource<int> only = Start(ScreenActionOptions().HideOnlyWhileCurrent(
      [&generation, mine] { return generation.IsCurrent(mine); }));
  only.SetException(std::make_exception_ptr(std::runtime_error("down")));
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(routed_, 1);
}

TEST_F(RunnerOptionsTest, AnOwnerDestroyedMidLoadIsNotCurrentAndItsTestIsNeverAsked) {
  int asked = 0;
  Engine::TaskCompletionSource<int> call =
      Start(ScreenActionOptions().HideOnlyWhileCurrent([&asked] {
        ++asked;
        return true;
      }));
  Engine::Object::DestroyImmediate(owner_->GetGameObject());
  call.SetException(std::make_exception_ptr(std::runtime_error("late")));
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(routed_, 0);
  EXPECT_TRUE(OverlayOpen()) << "whoever is current now hides the overlay";
  Core::LoadingOverlay::Instance()->Hide();
}

TEST_F(RunnerOptionsTest, KeepOverlayHoldsOnlyAfterASuccessfulEntry) {
  struct Case {
    const char* name;
    bool keepOption;
    bool keepInStep;
    bool fails;
    bool stepThrows;
    bool overlayAfter;
    int routed;
  };
  const std::vector<Case> cases = {
      {"option, success", true, false, false, false, true, 0},
      {"option, call fails", true, false, true, false, false, 1},
      {"option, step fails", true, false, false, true, false, 1},
      {"step keeps", false, true, false, false, true, 0},
      {"step keeps, then fails", false, true, false, true, false, 1},
      {"neither", false, false, false, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    routed_ = 0;
    if (OverlayOpen()) Core::LoadingOverlay::Instance()->Hide();
    ScreenActionOptions options = ScreenActionOptions().Id("enter");
    if (c.keepOption) options.KeepOverlayOnSuccess();
    Engine::TaskCompletionSource<int> call = Start(options, [c](int, ScreenActionScope& scope) {
      if (c.keepInStep) scope.KeepOverlay();
      if (c.stepThrows) throw std::runtime_error("entry failed");
    });
    if (c.fails) {
      call.SetException(std::make_exception_ptr(std::runtime_error("down")));
    } else {
      call.SetResult(1);
    }
    EXPECT_EQ(OverlayOpen(), c.overlayAfter);
    EXPECT_EQ(routed_, c.routed);
  }
}

TEST(GenerationCounterTest, RaisesWrapAtTheSigned32BitLimitAndOnlyTheLatestIsCurrent) {
  GenerationCounter counter;
  EXPECT_EQ(counter.Current(), 0);
  const std::int64_t first = counter.Raise();
  EXPECT_EQ(first, 1);
  EXPECT_TRUE(counter.IsCurrent(first));
  const std::int64_t second = counter.Raise();
  EXPECT_FALSE(counter.IsCurrent(first));
  EXPECT_TRUE(counter.IsCurrent(second));

  GenerationCounter atLimit(std::numeric_limits<std::int32_t>::max());
  const std::int64_t wrapped = atLimit.Raise();
  EXPECT_EQ(wrapped, std::numeric_limits<std::int32_t>::min());
  EXPECT_TRUE(atLimit.IsCurrent(wrapped));
  EXPECT_FALSE(atLimit.IsCurrent(std::numeric_limits<std::int32_t>::max()));
  // Busy(flag, generation) reads the same storage the raises write.
  const std::int64_t& seen = atLimit.Value();
  atLimit.Raise();
  EXPECT_EQ(seen, std::numeric_limits<std::int32_t>::min() + 1);
}

}  // namespace
}  // namespace Tarv::UI
