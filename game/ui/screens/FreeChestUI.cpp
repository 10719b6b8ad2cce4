#include "game/ui/screens/FreeChestUI.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <utility>

#include "game/core/Constants.h"
#include "game/core/Profile.h"
#include "game/core/items/FreeChestDropData.h"
#include "game/core/items/IconDictionary.h"
#include "game/core/items/LootMath.h"
#include "game/core/items/StoreItem.h"
#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/services/analytics/GameAnalytics.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITweener.h"
#include "utility/data/GameDataManager.h"
#include "utility/timers/GameTimer.h"
#include "utility/timers/GameTimerManager.h"

ENGINE_REGISTER_COMPONENT(FreeChestUI);

namespace {

const std::string kTimerId = "freeChest";

// An amount from `min` (inclusive) to `max` (exclusive); `min` when the two are equal.
int32_t RollAmount(const FreeChestDropData::FreeChestDrop& row, bool doubled) {
  const int32_t n =
      engine::Random::Range(static_cast<int32_t>(row.min), static_cast<int32_t>(row.max));
  return doubled ? n * 2 : n;
}

void ReportSource(const std::string& currency, int32_t amount) {
  services::GameAnalytics::Current().NewResourceEvent(services::ResourceFlowType::Source, currency,
                                                      static_cast<float>(amount), "FreeChest",
                                                      currency);
}

}  // namespace

void FreeChestUI::DeclareFields(engine::FieldTable& fields) {
  fields.Add("m_chestAnimator", &FreeChestUI::m_chestAnimator);
  fields.Add("m_tapLabel", &FreeChestUI::m_tapLabel);
  fields.Add("m_rewardTweens", &FreeChestUI::m_rewardTweens);
  fields.Add("m_rewardLabel", &FreeChestUI::m_rewardLabel);
  fields.Add("m_double", &FreeChestUI::m_double);
  fields.Add("m_rewardCounterLabel", &FreeChestUI::m_rewardCounterLabel);
  fields.Add("m_rewardSprite", &FreeChestUI::m_rewardSprite);
  fields.Add("m_clips", &FreeChestUI::m_clips);
}

void FreeChestUI::DeclareMessages(engine::MessageTable& table) {
  table.Add({
      {"OpenChest", &FreeChestUI::OpenChest},
      {"OnRewardTweenEnd", &FreeChestUI::OnRewardTweenEnd},
  });
}

void FreeChestUI::Awake() {
  InitSinglenton(false);
  if (m_tapLabel) m_tapLabel->set_text(Localization::Get("STR_TAP_TO_OPEN"));
  m_source = GetComponent<engine::AudioSource>();
  if (m_source && !m_clips.empty()) {
    m_source->set_clip(std::make_shared<const engine::AudioClip>(m_clips[0]));
  }
  gameObject()->SetActive(false);
  if (m_double) m_double->set_text(Localization::Get("STR_DOUBLEREWARDS"));
}

engine::GameObject* FreeChestUI::DoubleButton() const {
  if (!m_double) return nullptr;
  engine::Transform* parent = m_double->transform()->parent();
  return parent != nullptr ? parent->gameObject() : nullptr;
}

void FreeChestUI::Display(bool visible) {
  Brumel::Game::GameTimerManager* timers = Brumel::Game::GameTimerManager::instance();
  m_timer = timers != nullptr ? timers->GetTimer(kTimerId) : nullptr;
  if (visible == m_inScreen || !m_timer) return;
  if (visible && m_timer->value() <= 0) return;

  m_inScreen = visible;
  gameObject()->SetActive(visible);
  if (m_chestAnimator) m_chestAnimator->Play("idle");
  if (!visible) {
    for (size_t i = 0; i < 2 && i < m_rewardTweens.size(); ++i) {
      if (m_rewardTweens[i]) m_rewardTweens[i]->ResetToBeginning();
    }
    m_opening = false;
    return;
  }
  if (m_tapLabel) m_tapLabel->gameObject()->SetActive(true);
  if (engine::GameObject* button = DoubleButton()) button->SetActive(Constants::ADS_BUTTON);
  if (m_rewardLabel) m_rewardLabel->set_alpha(0.0f);
  if (m_rewardCounterLabel) m_rewardCounterLabel->set_text("");
  m_opened = false;
  videoWatched = false;
}

void FreeChestUI::OpenChest() {
  if (!m_timer) return;
  if (!m_opened && !m_opening && m_timer->value() >= 1) {
    // The table is read before the chest is spent, so a missing table
    // costs the player nothing and leaves the screen to close.
    const FreeChestDropData* table = nullptr;
    try {
      table = Brumel::Game::GameDataManager::GetDataBase<FreeChestDropData>();
    } catch (const std::exception& error) {
      engine::Debug::LogError(error.what(), this);
      return;
    }
    m_opening = true;
    m_rewardInTween = true;
    m_timer->Add(-1);
    m_rolledDoubled = videoWatched;
    Roll(*table, m_rolledDoubled);
    engine::PlayerPrefs::Save();
    if (engine::GameObject* button = DoubleButton()) button->SetActive(false);
    if (m_tapLabel) m_tapLabel->gameObject()->SetActive(false);
    engine::Ref<FreeChestUI> self = this;
    StartCoroutine(PlayAnimation(m_chestAnimator.get(), "open", [self] {
      if (self) self->OnOpened();
    }));
    return;
  }
  if (m_rewardInTween) return;
  if (!NextReward()) {
    Display(false);
    m_rewards.clear();
  }
}

void FreeChestUI::OnOpened() {
  if (engine::GameObject* hub = engine::GameObject::Find("_Main Camera")) {
    hub->SendMessage("UpdateGoldUI");
  }
  m_dropIndex = 0;
  m_opened = true;
  // With nothing rolled no reveal runs, and the next tap must close the screen.
  if (!NextReward()) m_rewardInTween = false;
}

void FreeChestUI::Roll(const FreeChestDropData& table, bool doubled) {
  m_rewards.clear();
  int32_t given = 0;
  int32_t fruitless = 0;
  for (size_t i = 0; given < table.amount; ++i) {
    const bool rewarded = i < 2 ? RollCurrency(table, i, doubled) : RollItem(table, doubled);
    if (rewarded) {
      ++given;
      fruitless = 0;
    } else if (i >= 2 && ++fruitless >= kMaxFruitlessPasses) {
      engine::Debug::LogWarning("FreeChestUI: " + table.name() + " gave no reward in " +
                                    std::to_string(kMaxFruitlessPasses) + " passes; " +
                                    std::to_string(given) + " of " + std::to_string(table.amount) +
                                    " given",
                                this);
      return;
    }
  }
}

bool FreeChestUI::RollCurrency(const FreeChestDropData& table, size_t row, bool doubled) {
  if (row >= table.data.size()) return false;
  const FreeChestDropData::FreeChestDrop& drop = table.data[row];
  std::vector<float> weights = {static_cast<float>(drop.rate),
                                static_cast<float>(std::clamp(100 - drop.rate, 0, 100))};
  if (Loot::LootMath::GetDropRate(1000, weights) != 0) return false;
  const int32_t n = RollAmount(drop, doubled);
  if (row == 0) {
    m_rewards["gold"] = n;
    Profile::AddGold(n, true, false);
    ReportSource("Gold", n);
  } else {
    m_rewards["gem"] = n;
    Profile::AddGem(n, true, false);
    ReportSource("Gem", n);
  }
  return true;
}

bool FreeChestUI::RollItem(const FreeChestDropData& table, bool doubled) {
  // Without item rows, or with a pick that lands on none, the pass gives nothing.
  if (table.data.size() <= 2) return false;
  std::vector<float> weights;
  for (size_t r = 2; r < table.data.size(); ++r)
    weights.push_back(static_cast<float>(table.data[r].rate));
  const int32_t k = Loot::LootMath::GetDropRate(1000, weights);
  if (k < 0 || static_cast<size_t>(k) + 2 >= table.data.size()) return false;
  const FreeChestDropData::FreeChestDrop& drop = table.data[static_cast<size_t>(k) + 2];
  if (drop.type != 1) return false;
  StoreItem* item = StoreItem::GetItem(drop.id);
  if (item == nullptr) return false;

  const int32_t q = RollAmount(drop, doubled);
  m_rewards[drop.id] += q;
  if (item->type == StoreItem::ItemType::ForgeStone) {
    Profile::AddMaterial(item->forgeStoneType, q);
    Profile::SaveMaterial();
  } else if (item->type == StoreItem::ItemType::Consumable) {
    // No upper bound here: a chest may give more than the store sells.
    engine::PlayerPrefs::SetInt(item->itemQtKey(),
                                engine::PlayerPrefs::GetInt(item->itemQtKey(), 0) + q);
  }
  item->UpdateQtLabels();
  return true;
}

bool FreeChestUI::NextReward() {
  if (m_dropIndex >= m_rewards.size()) return false;
  if (m_source) m_source->Play();
  m_rewardInTween = true;
  for (const auto& tween : m_rewardTweens) {
    if (!tween) continue;
    tween->ResetToBeginning();
    tween->PlayForward();
  }
  if (m_rewardCounterLabel) {
    m_rewardCounterLabel->set_text(
        std::to_string(static_cast<int32_t>(m_rewards.size()) - m_dropIndex - 1) + "x");
  }
  if (m_rewardLabel) m_rewardLabel->set_alpha(0.0f);
  const auto& [key, amount] = *std::next(m_rewards.begin(), m_dropIndex);

  std::string amountText = std::to_string(amount);
  if (m_rolledDoubled) {
    const std::string half = std::to_string(amount / 2);
    amountText = key == "gold" ? half + " [00ff00](+" + half + ")[-]"
                               : half + " [00ff00] (+" + half + ")[-]";
  }
  std::string sprite;
  std::string name;
  if (key == "gold") {
    sprite = "icon_coin";
    name = Localization::Get("STR_IAP_GOLD_GENERAL");
  } else if (key == "gem") {
    sprite = "icon_gem";
    name = Localization::Get("STR_IAP_GEMS_GENERAL");
  } else {
    const auto icon = IconDictionary::consumableID_IconsDct.find(key);
    if (icon != IconDictionary::consumableID_IconsDct.end()) {
      sprite = icon->second;
    } else {
      engine::Debug::LogError("FreeChestUI: no icon for \"" + key + "\"", this);
    }
    StoreItem* item = StoreItem::GetItem(key);
    if (item != nullptr && item->itemNameTarget) name = item->itemNameTarget->text();
  }
  if (m_rewardSprite && !sprite.empty()) m_rewardSprite->set_spriteName(sprite);
  if (m_rewardLabel) m_rewardLabel->set_text("+" + amountText + "  " + name);
  ++m_dropIndex;
  return true;
}

void FreeChestUI::OnRewardTweenEnd() {
  m_rewardInTween = false;
  if (m_rewardLabel) m_rewardLabel->set_alpha(1.0f);
}

engine::Routine FreeChestUI::PlayAnimation(engine::Animator* anim, std::string name,
                                           std::function<void()> completion) {
  engine::Ref<engine::Animator> animator = anim;
  if (!animator) {
    // Without the chest's animation the rewards still show.
    engine::Debug::LogError("FreeChestUI: m_chestAnimator is missing", this);
    if (completion) completion();
    co_return;
  }
  animator->Play(name);
  co_await engine::NextFrame{};
  while (animator && !animator->GetCurrentAnimatorStateInfo(0).IsName(name)) {
    co_await engine::NextFrame{};
  }
  while (animator && animator->GetCurrentAnimatorStateInfo(0).normalizedTime < 1.0f) {
    co_await engine::NextFrame{};
  }
  if (completion && animator && !animator->IsInTransition(0)) completion();
}
