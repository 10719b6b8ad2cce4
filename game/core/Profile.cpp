/*
 * Holds the player's balances in class-wide variables and mirrors them in the preference store.
 * Gold and gems are read by LoadInventory on first use, behind `loaded`; the stones have their own
 * guard, `materialRead`. A payment runs from Charge through CheckCurrency, which either raises the
 * "not enough" popup or lets the Subtract calls lower the balance, report the spending, clamp at 0
 * and save. The purchase calls at the end only arm the shop with amounts and start the buy; no
 * balance changes in them.
 */
#include "game/core/Profile.h"

#include "game/core/Constants.h"
#include "game/services/analytics/Flurry.h"
#include "game/services/events/PlayEvents.h"
#include "game/services/progress/AchievementsManager.h"
#include "game/services/progress/ChallengeManager.h"
#include "game/services/shop/IAP.h"
#include "game/ui/popup/PopUpManager.h"
#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Require.h"
#include "platform/engine/core/Statics.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/widgets/Localization.h"

// All its state is the class's own, so a file sets none of it; a scene carries
// the component for the reads its creation makes.
ENGINE_REGISTER_COMPONENT(Profile);

namespace {

using engine::PlayerPrefs;
using Currency = ItemCost::CURRENCY_TYPE;
using Material = ItemForgeCost::UPGRADE_MATERIAL;

// Whether the stone counts have been read in this run. A profile component
// reads them when it is created; a gain or spending before that must not save
// the zeros they start at over the saved counts.
bool materialRead = false;

// Both read guards are cleared along with the values they guard, so the next use reads the store
// again instead of trusting the zeros set here.
const engine::StaticsRegistration kReset{"Profile", [] {
                                           Profile::m_gold = 0;
                                           Profile::m_gem = 0;
                                           Profile::m_material = {};
                                           Profile::m_currentWeapon = 0;
                                           Profile::m_currentArmor = 0;
                                           Profile::m_currentShield = 0;
                                           Profile::m_currentHelmet = 0;
                                           Profile::m_lastWeapon = 0;
                                           Profile::m_lastArmor = 0;
                                           Profile::m_statPoints = 0;
                                           Profile::m_levelHasStarted = false;
                                           Profile::loaded = false;
                                           materialRead = false;
                                         }};

void ReadMaterial() {
  // One key per stone, the base name with the index appended: "material0", "material1" and
  // "material2". The position in the array is thus part of the save format, and reordering the
  // stones would swap saved counts.
  for (size_t i = 0; i < Profile::m_material.size(); ++i) {
    Profile::m_material[i] =
        PlayerPrefs::GetInt(Profile::PLAYERPREF_MATERIAL_BASE + std::to_string(i), 0);
  }
  materialRead = true;
}

// Balances wrap as the saved 32-bit integers would, rather than overflow.
int32_t Plus(int32_t a, int32_t b) {
  // Signed overflow is undefined in C++, so the sum is taken on unsigned values: 2147483647 plus 1
  // gives -2147483648.
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
int32_t Minus(int32_t a, int32_t b) {
  // The result may be negative, as 3 minus 5 gives -2; callers that need a floor of 0 apply it
  // themselves.
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

// A colour outside the three throws std::out_of_range rather than reach past
// the counts.
int32_t& Stones(Material material) {
  if (!materialRead) ReadMaterial();
  // A negative value turns into a huge index in the cast, so at() rejects it as well as one that
  // is too large.
  return Profile::m_material.at(static_cast<size_t>(static_cast<int32_t>(material)));
}

AchievementsManager& Achievements() {
  return *engine::Require(AchievementsManager::instance.get(), "AchievementsManager.instance");
}

ChallengeManager& Challenges() {
  return *engine::Require(ChallengeManager::instance.get(), "ChallengeManager.instance");
}

PopUpManager& PopUp() {
  return *engine::Require(PopUpManager::instance.get(), "PopUpManager.instance");
}

int32_t Balance(Currency currency) {
  switch (currency) {
    case Currency::Gold:
      return Profile::m_gold;
    case Currency::Gem:
      return Profile::m_gem;
  }
  // A value that is neither gold nor gems counts as an empty balance.
  return 0;
}

Profile::POPUP_TYPE PopUpTypeOf(Currency currency) {
  // Everything but gems falls to the gold popup.
  return currency == Currency::Gem ? Profile::POPUP_TYPE::Gem : Profile::POPUP_TYPE::Gold;
}

}  // namespace

// The stored indexes replace those in memory. The setters change memory only, so a newly equipped
// item has to be in the store before the next profile component is created, or the old one comes
// back.
void Profile::Awake() {
  m_currentWeapon = PlayerPrefs::GetInt(PLAYERPREF_WEAPON, 0);
  m_currentArmor = PlayerPrefs::GetInt(PLAYERPREF_ARMOR, 0);
  m_currentShield = PlayerPrefs::GetInt(PLAYERPREF_SHIELD, 0);
  m_currentHelmet = PlayerPrefs::GetInt(PLAYERPREF_HELMET, 0);
  // Starting level with the current gear means that an unforced PlayEventsInventory reports only
  // what changes after this point.
  m_lastWeapon = m_currentWeapon;
  m_lastArmor = m_currentArmor;
  m_statPoints = PlayerPrefs::GetInt(PLAYERPREF_STATPOINTS, 0);
  ReadMaterial();
}

std::array<int32_t, 3>& Profile::material() {
  if (!materialRead) ReadMaterial();
  return m_material;
}

int32_t Profile::gold() {
  if (!loaded) LoadInventory();
  return m_gold;
}

int32_t Profile::gem() {
  if (!loaded) LoadInventory();
  return m_gem;
}

void Profile::LoadInventory() {
  if (loaded) return;
  // Set before the two calls below, because SetGold and SetGem call LoadInventory themselves; with
  // the flag still clear they would recurse without end.
  loaded = true;
  // The start amount applies only when the key is missing. A player who spent everything has a
  // saved 0 and keeps it.
  SetGold(PlayerPrefs::GetInt(PLAYERPREF_GOLD, Constants::START_GOLD_AMOUNT));
  SetGem(PlayerPrefs::GetInt(PLAYERPREF_GEM, Constants::START_GEM_AMOUNT));
}

int32_t Profile::SetGold(int32_t x) {
  LoadInventory();
  m_gold = x;
  SaveGold();
  return m_gold;
}

int32_t Profile::SetGem(int32_t x) {
  LoadInventory();
  m_gem = x;
  SaveGem();
  return m_gem;
}

// With two arguments the flag is `source`, not `save`: AddGold(50, false) still saves and only
// leaves out the game-service event.
int32_t Profile::AddGold(int32_t x, bool source) {
  return AddGold(x, true, source);
}

int32_t Profile::AddGold(int32_t x, bool save, bool source) {
  // Keeps zero and negative amounts away from the achievement and challenge counters below, which
  // are meant to total gold collected.
  if (x <= 0) return m_gold;
  LoadInventory();
  m_gold = Plus(m_gold, x);
  // `source` governs this event alone; the achievement and the challenge count the gold either
  // way.
  if (source) PlayEvents::IncrementEvent(PlayEvents::eventGoldSource, x);
  Achievements().AddToKey("GoldColectCount", x, true, true);
  Challenges().AddCount(x, static_cast<int32_t>(ChallengeManager::ChallengeType::GoldCollected));
  // With `save` false the gain stays in memory until some later call reaches SaveGold, which
  // writes the whole balance and so includes it.
  if (save) SaveGold();
  return m_gold;
}

int32_t Profile::AddGem(int32_t x, bool source) {
  return AddGem(x, true, source);
}

int32_t Profile::AddGem(int32_t x, bool save, bool source) {
  // There is no early exit as in AddGold, so even an amount of 0 loads the balances and, with
  // `save`, writes them.
  LoadInventory();
  m_gem = Plus(m_gem, x);
  if (source) PlayEvents::IncrementEvent(PlayEvents::eventGemSource, x);
  if (save) SaveGem();
  return m_gem;
}

int32_t Profile::SubtractGold(int32_t x) {
  LoadInventory();
  // With 30 gold and a spending of 50 the balance becomes -20, the event and the achievement get
  // the full 50, and the clamp then stores 0. Charge checks the price first, so the clamp matters
  // mainly to direct callers.
  m_gold = Minus(m_gold, x);
  PlayEvents::IncrementEvent(PlayEvents::eventGoldSink, x);
  Achievements().AddToKey("GoldSpentCount", x, true, true);
  if (m_gold < 0) m_gold = 0;
  SaveGold();
  return m_gold;
}

int32_t Profile::SubtractGem(int32_t x) {
  LoadInventory();
  m_gem = Minus(m_gem, x);
  PlayEvents::IncrementEvent(PlayEvents::eventGemSink, x);
  // The clamp has to come before SaveGem, or a negative balance would reach the store.
  if (m_gem < 0) m_gem = 0;
  SaveGem();
  return m_gem;
}

// Writes m_gold as it stands and does not load it. Called before LoadInventory has run, it would
// put the initial 0 over the saved balance.
void Profile::SaveGold() {
  PlayerPrefs::SetInt(PLAYERPREF_GOLD, m_gold);
  PlayerPrefs::Save();
}

void Profile::SaveGem() {
  PlayerPrefs::SetInt(PLAYERPREF_GEM, m_gem);
  PlayerPrefs::Save();
}

int32_t Profile::AddMaterial(Material material, int32_t x) {
  // A reference into m_material, so the change below lands in the array that SaveMaterial writes
  // out.
  int32_t& count = Stones(material);
  count = Plus(count, x);
  SaveMaterial();
  return count;
}

int32_t Profile::SetMaterial(Material material, int32_t x) {
  int32_t& count = Stones(material);
  // Changes memory only. The count reaches the store with the next SaveMaterial, and until then a
  // new profile component would read the old one back.
  count = x;
  return count;
}

int32_t Profile::SubtractMaterial(Material material, int32_t x) {
  int32_t& count = Stones(material);
  count = Minus(count, x);
  Achievements().AddToKey("UpgradeGearCount", 1, true, true);
  if (count < 0) count = 0;
  SaveMaterial();
  return count;
}

void Profile::SaveMaterial() {
  if (!materialRead) ReadMaterial();
  for (size_t i = 0; i < m_material.size(); ++i) {
    PlayerPrefs::SetInt(PLAYERPREF_MATERIAL_BASE + std::to_string(i), m_material[i]);
  }
  PlayerPrefs::Save();
}

bool Profile::CheckCurrency(const ItemCost& itemCost, bool showPopUp) {
  LoadInventory();
  const int32_t balance = Balance(itemCost.currency);
  // With the cheat switch on, every price passes here and no popup appears.
  if constexpr (Constants::CHEATS_ON) {
    engine::Debug::Log("CHEATSON NO CHARGE| real Cost: ItemCost");
    return true;
  }
  if (balance < itemCost.cost) {
    // The popup gets the shortfall: a price of 120 against a balance of 80 passes 40. A balance
    // equal to the price is enough and never gets here.
    if (showPopUp) {
      ShowNotEnoughPopUp(PopUpTypeOf(itemCost.currency), Minus(itemCost.cost, balance));
    }
    return false;
  }
  return true;
}

bool Profile::CheckCurrency(const ItemForgeCost& itemForgeCost, bool showPopUp) {
  LoadInventory();
  POPUP_TYPE type;
  // Currency is tested before stones, so a player short of both sees the currency popup. `type`
  // has no initial value, but each path that reaches the popup has set it.
  if (Balance(itemForgeCost.currency) < itemForgeCost.currencyCost) {
    type = PopUpTypeOf(itemForgeCost.currency);
  } else if (Stones(itemForgeCost.material) >= itemForgeCost.materialCost) {
    return true;
  } else {
    type = POPUP_TYPE::ForgeStone;
  }
  if (showPopUp) ShowNotEnoughPopUp(type, 0);
  return false;
}

bool Profile::Charge(const ItemCost& itemCost) {
  LoadInventory();
  // Asks for the popup, so callers need not explain a refusal to the player themselves.
  if (!CheckCurrency(itemCost, true)) return false;
  if (itemCost.currency == Currency::Gold) {
    SubtractGold(itemCost.cost);
  } else if (itemCost.currency == Currency::Gem) {
    SubtractGem(itemCost.cost);
  }
  return true;
}

bool Profile::Charge(const ItemForgeCost& itemForgeCost) {
  LoadInventory();
  if (!CheckCurrency(itemForgeCost, true)) return false;
  if (itemForgeCost.currency == Currency::Gold) {
    SubtractGold(itemForgeCost.currencyCost);
  } else if (itemForgeCost.currency == Currency::Gem) {
    SubtractGem(itemForgeCost.currencyCost);
  }
  // Currency and stones were both checked before anything was taken, so a forge price is never
  // half paid. This call also counts the gear upgrade for the achievements, so it must run just
  // once per upgrade.
  SubtractMaterial(itemForgeCost.material, itemForgeCost.materialCost);
  return true;
}

void Profile::ShowNotEnoughPopUp(POPUP_TYPE type, int32_t missing) {
  // A scene without the shop offers no real-money purchases: the plain
  // message is shown there.
  const bool iapOffered = Constants::IAP_VERSION != Constants::IAP_VERSIONS::NONE &&
                          IAP::instance && IAP::instance->unlocked();
  // Forge stones have no purchase popup and always go on to the plain message below.
  if (iapOffered && type == POPUP_TYPE::Gold) {
    PopUp().ShowBuyGoldIap(Localization::Get("STR_GOLD_NOT_ENOUGH_TITLE"),
                           Localization::Get("STR_GOLD_NOT_ENOUGH"), nullptr, nullptr, missing);
    return;
  }
  if (iapOffered && type == POPUP_TYPE::Gem) {
    PopUp().ShowBuyGemIap(Localization::Get("STR_GEM_NOT_ENOUGH_TITLE"),
                          Localization::Get("STR_GEM_NOT_ENOUGH"), nullptr, nullptr, missing);
    return;
  }
  const char* title = nullptr;
  const char* message = nullptr;
  switch (type) {
    case POPUP_TYPE::Gold:
      title = "STR_GOLD_NOT_ENOUGH_TITLE";
      message = "STR_GOLD_GET_MORE";
      break;
    case POPUP_TYPE::Gem:
      title = "STR_GEM_NOT_ENOUGH_TITLE";
      message = "STR_GEM_GET_MORE";
      break;
    case POPUP_TYPE::ForgeStone:
      title = "STR_MAT_NOT_ENOUGH_TITLE";
      message = "STR_MAT_BUY_MORE";
      break;
  }
  // A type outside the three leaves both keys null, and nothing is shown.
  if (title == nullptr) return;
  PopUp().Show(Localization::Get(title), Localization::Get(message),
               PopUpManager::PopUpButtons::YES, nullptr, nullptr, 0.0f);
}

void Profile::AddStatPoints(int32_t i) {
  m_statPoints = Plus(m_statPoints, i);
  SaveStatPoints();
}

void Profile::RemoveStatPoints(int32_t i) {
  m_statPoints = Minus(m_statPoints, i);
  SaveStatPoints();
}

void Profile::SaveStatPoints() {
  PlayerPrefs::SetInt(PLAYERPREF_STATPOINTS, m_statPoints);
  PlayerPrefs::Save();
}

void Profile::AddLevelStatPoints(int32_t dungeon, const std::string& world, int32_t stars) {
  // The 0 is a fixed part of the key, not padding: dungeon 2 gives "level_02_world_" and dungeon
  // 12 gives "level_012_world_", each followed by the world.
  const std::string key = "level_0" + std::to_string(dungeon) + "_world_" + world;
  // Three stars against one saved add 2 points. If the caller stored the new stars first, the
  // difference would be 0 and the points would be lost.
  AddStatPoints(Minus(stars, PlayerPrefs::GetInt(key, 0)));
}

void Profile::PlayEventsInventory(bool force) {
  // 2 and 0: armour and weapon among the item kinds.
  if (m_currentArmor != m_lastArmor || force) {
    PlayEvents::IncrementItemEvent(2, m_currentArmor, PlayEvents::EVENT_USE, 1);
  }
  if (force || m_currentWeapon != m_lastWeapon) {
    PlayEvents::IncrementItemEvent(0, m_currentWeapon, PlayEvents::EVENT_USE, 1);
  }
  // Updated only after both comparisons, and also after a forced report, so the same gear is not
  // reported again by the next unforced call.
  m_lastWeapon = m_currentWeapon;
  m_lastArmor = m_currentArmor;
}

void Profile::BuyIAPItem(Currency currency, int32_t IAPIndex, const std::string& productID) {
  IAP* shop = IAP::instance.get();
  // Leaves before the analytics too, so a click without a shop is not logged.
  if (shop == nullptr) return;
  shop->ResetProducts();
  // An index outside the six packs throws std::out_of_range.
  const size_t pack = static_cast<size_t>(IAPIndex);
  if (currency == Currency::Gem) {
    // The amount is set before BuyProduct, so it is already in place when the purchase starts. In
    // a version other than REGULAR the amount is set but no purchase starts here.
    shop->gemAmount = Constants::IAP_GEM_PACK_VALUE.at(pack);
    if (Constants::IAP_VERSION == Constants::IAP_VERSIONS::REGULAR) {
      shop->BuyProduct(shop->m_productsGemRegular.at(pack));
    }
  } else if (currency == Currency::Gold) {
    shop->goldAmount = Constants::IAP_GOLD_PACK_VALUE.at(pack);
    if (Constants::IAP_VERSION == Constants::IAP_VERSIONS::REGULAR) {
      shop->BuyProduct(shop->m_productsGoldRegular.at(pack));
    }
  }
  // Without a product id only the logging is skipped; the purchase above has already been
  // requested.
  if (productID.empty()) return;
  Flurry* holder = Flurry::instance.get();
  // A Flurry component on the "Analytics" object takes precedence; the shared instance is the
  // fallback when the object or its component is absent.
  if (engine::GameObject* analytics = engine::GameObject::Find("Analytics")) {
    if (Flurry* own = analytics->GetComponent<Flurry>()) holder = own;
  }
  if (holder == nullptr) return;
  holder->AddData(Constants::EVENTLOG_IAP_CLICK, productID);
  holder->SendData(Constants::EVENTLOG_PURCHASE);
}

void Profile::BuyStarterPack() {
  // A saved 1 marks the starter pack as owned and makes this call do nothing. The flag is only
  // read here, not written.
  if (PlayerPrefs::GetInt(Constants::IAP_STARTERPACK_SAVE, 0) == 1) return;
  IAP* shop = IAP::instance.get();
  if (shop == nullptr) return;
  shop->ResetProducts();
  // Gold and gems are assigned, so a second entry of either would replace the first, while the
  // other ids are collected one by one.
  for (const PromoProduct& entry : Constants::IAP_STARTERPACK) {
    if (entry.id == "gold") {
      shop->goldAmount = entry.qt;
    } else if (entry.id == "gem") {
      shop->gemAmount = entry.qt;
    } else {
      shop->consumables.push_back(entry);
    }
  }
  // Bought last, once the whole contents are on the shop.
  shop->BuyProduct(shop->starterPackProduct);
}
