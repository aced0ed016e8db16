#pragma once
// RewardListDialog: what an action granted, one reward cell per line in a grid, on a panel
// sized by the number of lines (up to 2: 550 x 450; 3: 720 x 450; 4: 960 x 450; 5 to 8:
// 960 x 680; 9 or more: 960 x 920), with the kit's pop-in. ShowAsync completes when the
// cells are built and the pop-in started, not when the dialog closes. A showing started
// while an earlier one still awaits a definition supersedes it: the earlier one adds no
// further cell, sizes nothing and pops nothing in (a generation counter).
// Owned by: its GameObject (made by the popup registry). Thread: main thread.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Tarv.Services/RewardDisplayEntry.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiEvent.h"

namespace Tarv::UI {

class RewardListDialog : public Engine::Behaviour {
  ENGINE_COMPONENT(RewardListDialog, Engine::Behaviour)
  ENGINE_FIELDS(cellPrefab_, grid_, panel_, onClose_)
  ENGINE_INVOKABLE(Close, CloseAndNotify)

 public:
  RewardListDialog() = default;

  struct Size {
    float width;
    float height;
  };
  static Size SizeFor(std::size_t lines);

  static Engine::Task<void> ShowAsync(Engine::Ref<RewardListDialog> dialog,
                                      std::vector<Services::RewardDisplayEntry> lines,
                                      std::function<void()> onClosed);

  void SetSortingOrder(std::int32_t order);
  void SetSorting(std::string layerName, std::int32_t order);
  void Close();
  void CloseAndNotify();
  void Clear();
  void SetDefaultSize() { SetPanelSize(SizeFor(0)); }
  void SetSizeFor3() { SetPanelSize(SizeFor(3)); }
  void SetSizeFor4() { SetPanelSize(SizeFor(4)); }
  void SetSizeFor5To8() { SetPanelSize(SizeFor(5)); }
  void SetSizeFor9Plus() { SetPanelSize(SizeFor(9)); }

  const std::vector<Engine::Ref<Engine::GameObject>>& Spawned() const { return spawned_; }
  const Engine::Ref<Engine::GameObject>& Panel() const { return panel_; }
  const Engine::Ref<Engine::Canvas>& DialogCanvas() const { return canvas_; }
  void SetCellPrefab(Engine::Ref<Engine::GameObject> prefab) { cellPrefab_ = std::move(prefab); }
  Engine::UiEvent& OnClose() { return onClose_; }
  // The four kinds shown by kind (no definition is loaded for them).
  static bool IsCurrencyKind(std::string_view kind);

 protected:
  void Awake() override;

 private:
  void SetPanelSize(Size size);

  Engine::Ref<Engine::GameObject> cellPrefab_;
  Engine::Ref<Engine::GameObject> grid_;
  Engine::Ref<Engine::GameObject> panel_;
  Engine::UiEvent onClose_;
  Engine::Ref<Engine::Canvas> canvas_;
  std::vector<Engine::Ref<Engine::GameObject>> spawned_;
  std::function<void()> onClosed_;
  std::uint64_t generation_ = 0;
};

}  // namespace Tarv::UI
