#pragma once
// The rank reward table: one row per rank bracket (a rank, or a range such as 4-10), one cell
// per reward in it (an icon and a label). Its work is the layout: rows and cells are pooled
// (rows on a stack, cells kept with their row and reused by index), every cell is as wide as
// the widest label of its reward style, and the table decides once for all rows whether the
// style columns fit one line or every row wraps. The first three single-rank brackets get
// medal colours and the first rank-1 row a pulsing glow. Brackets come from a source; with
// none set, the built-in sample source answers nine brackets.
// Labels are measured as the larger of the text's preferred width and an estimate from their
// UTF-16 length, so a font that has not loaded yet never collapses a column; the table
// measures again one frame after it opens.
// Owned by: its prefab. Thread: main thread.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.UI/Kit/Actions/GenerationCounter.h"
#include "Tarv.UI/Kit/Popups/AnimatedShowHide.h"
#include "engine/anim/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

// Reward kinds 0 to 8; other values are drawn with the fallback icon.
enum class RankRewardKind : std::int32_t {
  Balance = 0,
  WalletB = 1,
  SpecialItem = 2,
  Chest = 3,
  Ticket = 4,
  Frame = 5,
  Title = 6,
  Emote = 7,
  Badge = 8,
};

struct RankReward {
  RankReward(std::int32_t kind, std::string name, std::int32_t amount)
      : kind(kind), name(std::move(name)), amount(amount) {}
  std::int32_t kind;
  std::string name;
  std::int32_t amount;
};

struct RankBracket {
  std::int32_t from = 0;
  std::int32_t to = 0;
  std::vector<RankReward> rewards;
};

using RankBrackets = std::vector<RankBracket>;

class RankRewardSource {
 public:
  virtual ~RankRewardSource() = default;
  virtual Engine::Task<RankBrackets> FetchAsync() = 0;
};

// The eight icons of the table, in this order.
struct RankRewardIconSet {
  ENGINE_STRUCT_FIELDS(kind0, kind1, fallback, kind3, kind4, kind5And6, kind7, kind8)
  Engine::Ref<Engine::Sprite> kind0;
  Engine::Ref<Engine::Sprite> kind1;
  Engine::Ref<Engine::Sprite> fallback;
  Engine::Ref<Engine::Sprite> kind3;
  Engine::Ref<Engine::Sprite> kind4;
  Engine::Ref<Engine::Sprite> kind5And6;
  Engine::Ref<Engine::Sprite> kind7;
  Engine::Ref<Engine::Sprite> kind8;
};

class SampleRankRewardSource final : public RankRewardSource {
 public:
  // Nine brackets; the first call of a run logs that the samples are shown.
  Engine::Task<RankBrackets> FetchAsync() override;
  static RankBrackets Brackets();
  static Engine::Ref<Engine::Sprite> IconFor(std::int32_t kind, const RankRewardIconSet& icons);
  static void ResetStatics();
};

class RankRewardTable final : public Engine::Behaviour {
  ENGINE_COMPONENT(RankRewardTable, Engine::Behaviour)
  ENGINE_FIELDS(showHide_, emptyPlaceholder_, content_, rowPrefab_, cellPrefab_, icons_)
  ENGINE_INVOKABLE(Close)

 public:
  struct Cell {
    Engine::Ref<Engine::GameObject> object;
    Engine::Ref<Engine::RectTransform> rect;
    Engine::Ref<Engine::RectTransform> iconRect;
    Engine::Ref<Engine::RectTransform> labelRect;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Text> label;
    std::int32_t kind = 0;
    std::int32_t style = 0;
    std::int32_t line = 0;
    float x = 0.0f;
    float width = 0.0f;
    float measured = 0.0f;
  };

  struct Row {
    Engine::Ref<Engine::GameObject> object;
    Engine::Ref<Engine::Image> background;
    Engine::Ref<Engine::Image> medal;
    Engine::Ref<Engine::Image> glow;
    Engine::Ref<Engine::Image> badge;
    Engine::Ref<Engine::Text> rangeText;
    Engine::Ref<Engine::Text> medalText;
    Engine::Ref<Engine::RectTransform> rect;
    Engine::Ref<Engine::RectTransform> rankColumn;
    Engine::Ref<Engine::RectTransform> cells;
    std::vector<Cell> cellList;
    std::int32_t used = 0;
    bool topThree = false;
  };

  static constexpr std::size_t kStyleColumns = 6;

  // Fetches from the source (the sample source when none is set) and shows the answer, unless
  // a later Open started meanwhile.
  void Open();
  void Close();
  void SetData(const RankBrackets* brackets);

  const std::shared_ptr<RankRewardSource>& Source() const { return source_; }
  void SetSource(std::shared_ptr<RankRewardSource> source) { source_ = std::move(source); }

  static std::int32_t StyleOf(std::int32_t kind);
  static bool IsTopThree(const RankBracket& bracket);
  static std::string RangeText(const RankBracket& bracket);
  static std::string CellLabel(const RankReward& reward);

  // What the layout decided, for the screen's tests and the benchmark.
  const std::vector<std::unique_ptr<Row>>& ShownRows() const { return shown_; }
  std::size_t PooledRowCount() const { return pool_.size(); }
  const std::array<float, kStyleColumns>& ColumnWidths() const { return columnWidths_; }
  float RankColumnWidth() const { return rankColumnWidth_; }
  bool OneLine() const { return oneLine_; }
  bool GlowRunning() const { return glow_.IsActive(); }
  const Row* GlowRow() const { return glowRow_; }

  void Relayout();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnRectTransformDimensionsChange() override;

 private:
  Engine::Task<void> OpenAsync();
  Engine::Task<void> ApplySpecialIconAsync();
  void ApplySpecialIcon(const Engine::Ref<Engine::Sprite>& sprite);
  void ClearRows();
  void HidePooledRows();
  bool HasReferences() const;
  void ShowPlaceholder(bool show);
  Row& TakeRow();
  Cell& TakeCell(Row& row);
  void BuildRow(const RankBracket& bracket, std::int32_t index);
  void StyleRow(Row& row, const RankBracket& bracket, bool topThree, std::int32_t index);
  void LayoutCell(Cell& cell, const RankReward& reward);
  void ComputeColumnWidths();
  void LayoutRow(Row& row, bool oneLine, float available, float labelStart);
  void StartGlow();
  void KillGlow();
  void ScheduleRelayout();
  Engine::Coroutine RelayoutNextFrame();
  void RemeasureCells();
  Engine::Ref<Engine::Sprite> IconOf(std::int32_t kind) const;

  Engine::Ref<AnimatedShowHide> showHide_;
  Engine::Ref<Engine::GameObject> emptyPlaceholder_;
  Engine::Ref<Engine::RectTransform> content_;
  Engine::Ref<Engine::GameObject> rowPrefab_;
  Engine::Ref<Engine::GameObject> cellPrefab_;
  RankRewardIconSet icons_;

  std::vector<std::unique_ptr<Row>> shown_;
  std::vector<std::unique_ptr<Row>> pool_;
  std::shared_ptr<RankRewardSource> source_;
  GenerationCounter openGeneration_;
  std::array<float, kStyleColumns> columnWidths_{};
  std::array<float, kStyleColumns> columnPositions_{};
  float rankColumnWidth_ = 200.0f;
  bool oneLine_ = false;
  Engine::Tween glow_;
  const Row* glowRow_ = nullptr;
  Engine::CoroutineHandle relayout_;
};

}  // namespace Tarv::UI
