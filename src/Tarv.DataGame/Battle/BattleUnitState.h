#pragma once
// BattleUnitState: the part of the battle unit contract every kind of unit keeps the same way,
// as plain stored values: the id the battle gave it, its slot index, the two pending flags, the
// completion callback and the two extra values. The party unit, the enemy unit and the
// summoned unit derive from it instead of BattleUnit, so these live in one place.
// Owned by: the unit that derives from it. Thread: main thread.

#include <cstdint>
#include <string>
#include <utility>

#include "Tarv.DataGame/Battle/BattleUnit.h"

namespace Tarv::DataGame {

class BattleUnitState : public BattleUnit {
 public:
  std::string GetId() const override { return id_; }
  void SetId(std::string id) override { id_ = std::move(id); }
  bool GetPendingFlagA() const override { return pendingFlagA_; }
  void SetPendingFlagA(bool value) override { pendingFlagA_ = value; }
  bool GetPendingFlagB() const override { return pendingFlagB_; }
  void SetPendingFlagB(bool value) override { pendingFlagB_ = value; }
  CompletionCallback GetCompletionCallback() const override { return completionCallback_; }
  void SetCompletionCallback(CompletionCallback callback) override {
    completionCallback_ = std::move(callback);
  }
  std::int32_t GetSlotIndex() const override { return slotIndex_; }
  void SetSlotIndex(std::int32_t index) override { slotIndex_ = index; }
  std::int32_t GetExtraValueA() const override { return extraValueA_; }
  void SetExtraValueA(std::int32_t value) override { extraValueA_ = value; }
  std::int32_t GetExtraValueB() const override { return extraValueB_; }
  void SetExtraValueB(std::int32_t value) override { extraValueB_ = value; }

 protected:
  BattleUnitState() = default;

  std::string id_;
  std::int32_t slotIndex_ = 0;
  bool pendingFlagA_ = false;
  bool pendingFlagB_ = false;
  CompletionCallback completionCallback_;
  std::int32_t extraValueA_ = 0;
  std::int32_t extraValueB_ = 0;
};

}  // namespace Tarv::DataGame
