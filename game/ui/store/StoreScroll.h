#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/math/Vector3.h"
#include "platform/widgets/UIScrollView.h"

// The item shop's scroll view ("01PanelItems"): springs the row of cards to a
// category, or to the next card of an opening sequence.
class StoreScroll : public engine::Behaviour {
  ENGINE_COMPONENT(StoreScroll, engine::Behaviour)

 public:
  // The highest index of each opening sequence; the name prefixes its saved key.
  enum class SEQUENCES : int32_t { fromGame = 1, fromStore = 5 };

  static void DeclareFields(engine::FieldTable& fields);

  engine::Ref<UIScrollView> panel;
  float hardness = 5.0f;
  std::array<float, 7> snapPositions{};
  // Six cards.
  std::vector<engine::Ref<engine::GameObject>> snapSequentialItemsPositions;
  std::vector<engine::Ref<engine::GameObject>> iapCards;
  engine::Vector3 position = engine::Vector3::zero();

  void SnapToGold();
  void SnapToGem();
  void SnapToPotions();
  void SnapToElements();
  void SnapToPermanentItems();
  void SnapToWeapons();
  void SnapToArmor();
  void SnapToSequence(bool fromGame);
  // Runs the clock for its wait, springs to the target, then stops the clock.
  engine::Routine SnapWithDelay(engine::Vector3 target, float delay);

  // Whether the delayed snap is waiting.
  bool snapping() const { return snapping_; }

  void Awake() override;
  void OnDisable() override;

 private:
  static engine::Vector3 TargetOf(const engine::GameObject* card);
  float TakePosition(size_t index, const std::string& cardName);
  void SnapTo(const engine::Vector3& target);

  bool snapping_ = false;
};
