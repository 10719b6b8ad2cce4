/*
 * Moves the item shop's row of cards so that a chosen card comes to a fixed place. Awake measures
 * five category cards and keeps their targets by index, while the gold and gem cards are measured
 * again at each snap. Category snaps start the spring at once through SnapTo. An opening sequence
 * instead goes through SnapWithDelay, which lets the clock run during its wait, and OnDisable
 * settles the clock if that wait is cut short.
 */
#include "game/ui/store/StoreScroll.h"

#include "game/core/Constants.h"
#include "game/ui/store/Store.h"
#include "platform/base/Enum.h"
#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/Require.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/widgets/SpringPanel.h"

ENGINE_REGISTER_COMPONENT(StoreScroll);

namespace {

constexpr float kSnapY = -240.0f;
constexpr float kSnapZ = -47.86f;

// The first gold card goes by another name when IAP_VERSION is NONE, the same setting that makes
// Awake hide iapCards.
const char* GoldCardName() {
  return Constants::IAP_VERSION == Constants::IAP_VERSIONS::NONE ? "04GoldForGems01" : "04Gold01";
}

engine::GameObject* Card(const std::string& name) {
  return engine::Require(engine::GameObject::Find(name), name.c_str());
}

}  // namespace

void StoreScroll::DeclareFields(engine::FieldTable& fields) {
  fields.Add("hardness", &StoreScroll::hardness);
  fields.Add("snapSequentialItemsPositions", &StoreScroll::snapSequentialItemsPositions);
  fields.Add("iapCards", &StoreScroll::iapCards);
}

void StoreScroll::Awake() {
  panel = GetComponent<UIScrollView>();
  TakePosition(2, "000Consumable01");
  TakePosition(3, "000Material01");
  TakePosition(4, "02Accessory01");
  TakePosition(5, "00Weapon00");
  TakePosition(6, "01Armor01");
  if (Constants::IAP_VERSION == Constants::IAP_VERSIONS::NONE) {
    for (const engine::Ref<engine::GameObject>& card : iapCards) {
      if (engine::GameObject* found = card.get()) found->SetActive(false);
    }
  }
}

// The panel moves opposite to the card: a card at local x 300 gives 5 - 300 = -295. Only x varies
// between targets.
engine::Vector3 StoreScroll::TargetOf(const engine::GameObject* card) {
  return engine::Vector3(5.0f - card->transform()->localPosition().x, kSnapY, kSnapZ);
}

// Stores and returns the x, so a caller can refresh and use it in one step. The index is not
// checked and must stay below 7.
float StoreScroll::TakePosition(size_t index, const std::string& cardName) {
  snapPositions[index] = TargetOf(Card(cardName)).x;
  return snapPositions[index];
}

void StoreScroll::SnapTo(const engine::Vector3& target) {
  position = target;
  SpringPanel::Begin(gameObject(), target, hardness);
}

void StoreScroll::SnapToGold() {
  SnapTo(engine::Vector3(TakePosition(0, GoldCardName()), kSnapY, kSnapZ));
}

void StoreScroll::SnapToGem() {
  SnapTo(engine::Vector3(TakePosition(1, "05Gems01"), kSnapY, kSnapZ));
}

void StoreScroll::SnapToPotions() {
  SnapTo(engine::Vector3(snapPositions[2], kSnapY, kSnapZ));
}

void StoreScroll::SnapToElements() {
  SnapTo(engine::Vector3(snapPositions[3], kSnapY, kSnapZ));
}

void StoreScroll::SnapToPermanentItems() {
  SnapTo(engine::Vector3(snapPositions[4], kSnapY, kSnapZ));
}

void StoreScroll::SnapToWeapons() {
  SnapTo(engine::Vector3(snapPositions[5], kSnapY, kSnapZ));
}

void StoreScroll::SnapToArmor() {
  SnapTo(engine::Vector3(snapPositions[6], kSnapY, kSnapZ));
}

// The saved index is the step to show now, and the next one is stored straight away. From the
// store the steps run 0 to 5: at 5, 5 + 1 exceeds 5 and 0 is saved. From the game they alternate
// between 0 and 1.
void StoreScroll::SnapToSequence(bool fromGame) {
  const SEQUENCES sequence = fromGame ? SEQUENCES::fromGame : SEQUENCES::fromStore;
  const int32_t max = static_cast<int32_t>(sequence);
  const std::string key = std::string(fromGame ? "fromGame" : "fromStore") + "Sequence";
  const int32_t index = engine::PlayerPrefs::GetInt(key, 0);
  engine::PlayerPrefs::SetInt(key, index + 1 > max ? 0 : index + 1);
  // An index set from outside the sequence snaps nowhere; the key has moved on.
  if (index < 0 || index >= static_cast<int32_t>(snapSequentialItemsPositions.size())) return;
  const engine::GameObject* card =
      engine::Require(snapSequentialItemsPositions[static_cast<size_t>(index)].get(),
                      "snapSequentialItemsPositions");
  position = TargetOf(card);
  StartCoroutine("SnapWithDelay", SnapWithDelay(position, fromGame ? 0.0f : 0.25f));
}

engine::Routine StoreScroll::SnapWithDelay(engine::Vector3 target, float delay) {
  snapping_ = true;
  engine::Time::set_timeScale(1.0f);
  co_await engine::WaitForSeconds{delay};
  // Nothing suspends after the wait, so the flag falls and the clock stops in one run, and
  // OnDisable has to act only while the wait lasts.
  snapping_ = false;
  SpringPanel::Begin(gameObject(), target, hardness);
  engine::Time::set_timeScale(0.0f);
}

void StoreScroll::OnDisable() {
  if (!snapping_) return;
  snapping_ = false;
  // Hidden mid-wait: the routine ends here without stopping the clock. The
  // store still open (its other shop shown) stays paused; a store the hub's
  // resume closed keeps the running clock the resume set.
  const engine::Transform* at = transform();
  // The search starts at this object itself and ends null when no ancestor has a Store, in which
  // case the clock is left alone.
  for (; at != nullptr; at = at->parent()) {
    if (at->gameObject()->GetComponent<Store>() != nullptr) break;
  }
  if (at != nullptr && at->gameObject()->activeInHierarchy()) engine::Time::set_timeScale(0.0f);
}
