// `dungeon services`: what the meta-game services hold in the player's folder,
// and the platform's side of a purchase, a promotion or a sign-in played on the
// virtual clock.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/OptionValues.h"
#include "game/core/Constants.h"
#include "game/core/Profile.h"
#include "game/services/progress/AchievementsManager.h"
#include "game/services/shop/IAP.h"
#include "game/services/shop/PromoIAP.h"
#include "game/ui/controls/UIPlayer.h"
#include "game/ui/popup/PopUpManager.h"
#include "platform/base/Format.h"
#include "platform/engine/content/ContentFile.h"
#include "platform/engine/content/ObjectTreeBuilder.h"
#include "platform/engine/content/Resources.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Runtime.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/services/FakeWebTransport.h"
#include "platform/services/WebRequestService.h"
#include "platform/services/gameservices/GameServicesClient.h"
#include "platform/services/store/LocalStore.h"

namespace app {
namespace {

using engine::PlayerPrefs;

// Waits are given in seconds and divided by this: 30 seconds come to about 1800 steps.
constexpr double kFrame = 1.0 / 60.0;

// Holds the arguments of both buy and promo; each reads only its own fields. The answer "ok"
// scripts nothing and leaves the store to its default.
struct Choice {
  std::string product;
  std::string answer = "ok";
  double delay = 0.0;
  bool tamper = false;
  std::string promoId;
  std::string file;
};

// The boot scene's service objects, built alone: the shop over the local store,
// the counters, the promotions, and a popup whose every change is printed.
class Stage {
 public:
  // By now the members are initialized, so the runtime exists and the transport is ready to be
  // handed over. The transport and the store go in before the boot objects are built, so those
  // objects do not start out with others.
  Stage() {
    engine::Debug::SetEcho(false);
    engine::Debug::StartCapture();
    services::WebRequestService::Current().set_transport(std::move(transport_));
    auto local = std::make_unique<services::LocalStore>();
    // The service takes ownership in the next line; this plain pointer stays behind so that a
    // command can script the store's answers.
    store = local.get();
    services::StoreService::Install(std::move(local));
    if (engine::GameObject* original = engine::Resources::Load("Prefabs/PopUp")) {
      engine::Instantiate(*original)->set_name("PopUp");
    }
    BuildBootObjects(
        {"AchievementsManager", "ChallengeManager", "IABAndroidManager", "Analytics", "PromoIAP"});
    // The instance is missing when the boot scene could not be read, and the stage then goes on
    // without it.
    if (AchievementsManager* achievements = AchievementsManager::instance.get()) {
      achievements->Initialize();
    }
    // Two frames pass before a command acts, and what they show or log is printed like the rest.
    Step(2);
  }

  // Whatever a command changed is written when its stage goes, on every return path. This body
  // runs before the members are destroyed, so the runtime is still there.
  ~Stage() { PlayerPrefs::Save(); }

  // Prints after each single frame rather than once at the end, so that a popup which is replaced
  // a frame later is still seen.
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) {
      runtime_.Step(kFrame);
      Print();
    }
  }

  // Has to stay declared above transport_, whose initializer sets it. Members are initialized in
  // order of declaration, so lower down this nullptr would overwrite the pointer.
  services::FakeWebTransport* web = nullptr;
  services::LocalStore* store = nullptr;

 private:
  // Builds just the named top-level objects of the boot scene, in the scene's order and not in
  // that of the names. A name the scene lacks is passed over.
  void BuildBootObjects(const std::vector<std::string>& names) {
    const std::optional<engine::Json> scene = engine::ContentFile::Read("scenes/boot.json");
    if (!scene || !scene->contains("objects")) return;
    engine::GameObject* holder = engine::GameObject::Create("services");
    // Under a switched-off holder the new objects are not active in the hierarchy while their
    // references to each other are still open.
    holder->SetActive(false);
    engine::ObjectTreeBuilder builder("scenes/boot.json");
    std::vector<engine::GameObject*> built;
    for (const engine::Json& object : (*scene)["objects"]) {
      const std::string name = object.value("name", "");
      for (const std::string& wanted : names) {
        if (name == wanted) built.push_back(&builder.Build(object, *holder));
      }
    }
    // Done once after the loop, because an object may refer to one that is built later.
    builder.ResolveReferences();
    // Moving the objects to the root takes them out from under the inactive holder, now that their
    // references are resolved.
    for (engine::GameObject* object : built) object->transform()->SetParent(nullptr, false);
  }

  void Print() {
    // No popup counts as empty text. Closing one therefore prints nothing but resets the memory,
    // and the same popup opened again is printed a second time.
    const auto view = UIPlayer::Popup();
    const std::string shown = view ? UIPlayer::Describe(*view) : std::string();
    if (shown != lastPopup_ && !shown.empty()) std::printf("popup: %s\n", shown.c_str());
    lastPopup_ = shown;
    for (const engine::LogEntry& entry : engine::Debug::Captured()) {
      // Plain information is dropped; warnings and errors are shown.
      if (entry.level != engine::LogLevel::Info) std::printf("log: %s\n", entry.text.c_str());
    }
    engine::Debug::ClearCaptured();
  }

  // The pointer is noted before the constructor moves the transport into the web service, which
  // owns it from then on.
  std::unique_ptr<services::FakeWebTransport> transport_ = [this] {
    auto made = std::make_unique<services::FakeWebTransport>();
    web = made.get();
    return made;
  }();
  engine::Runtime runtime_;
  std::string lastPopup_;
};

// Counts the credits the shop makes while it lives.
struct Credits {
  // The handler keeps this object's address, so the object must stay where it was made. Without a
  // shop nothing is hooked up and the count remains zero, which the commands report as failure.
  explicit Credits(IAP* shop) : shop_(shop) {
    if (shop_ != nullptr) {
      key_ = shop_->onPurchased.Add([this](const std::string& id) {
        ++count;
        std::printf("credited %s: gold %d, gems %d\n", id.c_str(), Profile::gold(), Profile::gem());
      });
    }
  }
  ~Credits() {
    // The shop may have gone or been replaced during the run. Comparing the pointers first avoids
    // reaching into one that is no longer the current shop.
    if (shop_ != nullptr && IAP::instance.get() == shop_) shop_->onPurchased.Remove(key_);
  }
  int count = 0;

 private:
  IAP* shop_;
  base::Event<std::string>::Key key_;
};

// The packs are numbered 01 to 06: "kx_gold_pack_06" is known, "kx_gold_pack_07" is not.
bool Registered(const std::string& product) {
  for (int i = 1; i <= 6; ++i) {
    if (product == "kx_gold_pack_0" + std::to_string(i)) return true;
    if (product == "kx_gems_pack_0" + std::to_string(i)) return true;
  }
  return product == "kx_starter_pack" || product == "kx_promo_01";
}

// Arms the goods as the offer of that product does, then buys it.
void Offer(const std::string& product) {
  // Product names count from one and the items from zero, so "kx_gold_pack_03" buys item 2.
  for (int32_t i = 0; i < 6; ++i) {
    if (product == "kx_gold_pack_0" + std::to_string(i + 1)) {
      Profile::BuyIAPItem(ItemCost::CURRENCY_TYPE::Gold, i, "");
      return;
    }
    if (product == "kx_gems_pack_0" + std::to_string(i + 1)) {
      Profile::BuyIAPItem(ItemCost::CURRENCY_TYPE::Gem, i, "");
      return;
    }
  }
  if (product == "kx_starter_pack") {
    Profile::BuyStarterPack();
    return;
  }
  // Of the registered products only "kx_promo_01" gets this far; it goes straight to the shop.
  if (IAP* shop = IAP::instance.get()) shop->BuyProduct(product);
}

int Buy(const CLI::App& command, const Choice& choice) {
  // Checked before the stage is built, so a mistyped product neither starts a runtime nor writes
  // the save.
  if (!Registered(choice.product)) {
    return CommandLine::UsageError(command, "no product \"" + choice.product + "\"");
  }
  Stage stage;
  using Answer = services::LocalStore::Answer;
  // Tampering wins over --answer when both are given.
  if (choice.tamper) {
    stage.store->Script(Answer::Tampered);
  } else if (choice.answer == "cancel") {
    stage.store->Script(Answer::Cancelled);
  } else if (choice.answer == "fail") {
    stage.store->Script(Answer::Declined);
  } else if (choice.answer == "none") {
    stage.store->Script(Answer::Silent);
  }
  stage.store->SetAnswerDelay(choice.delay);
  // Made after the stage, which brings the shop up, and before the offer, so that no credit is
  // missed. Being declared later it is also destroyed first, while the runtime still exists.
  Credits credits(IAP::instance.get());
  Offer(choice.product);
  // The store's delay is added to a fixed 30 seconds, so a late answer still leaves time for the
  // credit: a delay of 5 gives about 2100 frames.
  stage.Step(static_cast<int>((choice.delay + 30.0) / kFrame));
  // Success means that something was credited, so a cancelled, declined or silent purchase exits
  // with 1.
  return credits.count > 0 ? 0 : 1;
}

int Promo(const Choice& choice) {
  std::ifstream in(choice.file, std::ios::binary);
  // An unreadable file ends the command before any stage exists, with 2 to tell it from a
  // promotion that was not credited.
  if (!in) {
    std::fprintf(stderr, "dungeon services: cannot read \"%s\"\n", choice.file.c_str());
    return 2;
  }
  std::stringstream text;
  text << in.rdbuf();
  Stage stage;
  const std::string url = base::Format(Constants::PROMO_URL(), choice.promoId);
  // The answer is laid out before the purchase asks for it, under the address built from the same
  // id.
  stage.web->AnswerOk(url, text.str());
  Credits credits(IAP::instance.get());
  if (PromoIAP* promo = PromoIAP::instance.get()) promo->Purchase(choice.promoId);
  stage.Step(static_cast<int>(30.0 / kFrame));
  return credits.count > 0 ? 0 : 1;
}

int SignInOrOut(bool in) {
  Stage stage;
  services::GameServicesClient& client = services::GameServicesClient::Current();
  if (in) {
    client.Authenticate();
  } else {
    client.SignOut();
  }
  // Gives the client three frames to settle before its state is read. The outcome is only printed;
  // the exit code is 0 either way.
  stage.Step(3);
  std::printf("signed in: %s\n", client.IsSignedIn() ? "yes" : "no");
  return 0;
}

// Works from the saved files alone. It builds no Stage, whose end would write the save, so looking
// leaves the state as it was.
int Status() {
  const std::string& folder = engine::Application::persistentDataPath();
  std::vector<PlayerPrefs::Entry> entries;
  std::string error;
  if (!PlayerPrefs::ReadSaved(folder, entries, error)) {
    std::fprintf(stderr, "dungeon services: %s\n", error.c_str());
    return 1;
  }
  // An entry that is missing or is not an integer gives the fallback, so a fresh save prints
  // zeros.
  const auto value = [&entries](const std::string& key, int64_t fallback) -> int64_t {
    for (const auto& entry : entries) {
      if (entry.key == key && entry.type == PlayerPrefs::Type::Int) return std::stoll(entry.value);
    }
    return fallback;
  };
  nlohmann::json account = nlohmann::json::object();
  {
    std::ifstream in(folder + "/gameservices.json", std::ios::binary);
    // Parsing without exceptions yields a discarded value for broken text. That is not an object,
    // so the next line turns it into an empty account, which reads as signed out.
    if (in) account = nlohmann::json::parse(in, nullptr, false);
    if (!account.is_object()) account = nlohmann::json::object();
  }
  std::printf("signed in: %s\n", account.value("signedIn", false) ? "yes" : "no");
  // The order matters: the position of a key picks its row in ACHIEVEMENTS_STEPS.
  const std::array<std::string, 9> keys = {
      "MonsterKillCount",    "GoldColectCount",   "GoldSpentCount",
      "UpgradeGearCount",    "UpgradeSkillCount", "PotionsUsedCount",
      "ScrollRuneUsedCount", "ThreeStarsCount",   "TotalStarsCount"};
  for (size_t i = 0; i < keys.size(); ++i) {
    const std::string base = Constants::ACHIEVEMENTS_KEY_TAG + keys[i];
    const int64_t step = value(base + ".step", 0);
    const auto& targets = Constants::ACHIEVEMENTS_STEPS.at(i);
    // The step is the index of the target being worked on: step 3 shows the fourth target. At step
    // 10 none is left and a dash is printed, as for a value out of range.
    const std::string next =
        step >= 0 && step < 10 ? std::to_string(targets.at(static_cast<size_t>(step))) : "-";
    std::printf("%-20s %lld  step %lld/10  next %s  sent %lld\n", keys[i].c_str(),
                static_cast<long long>(value(base, 0)), static_cast<long long>(step), next.c_str(),
                static_cast<long long>(value(base + ".incremented", 0)));
  }
  std::printf("challenge: state %lld, kind %lld, %lld/%lld, tier %lld\n",
              static_cast<long long>(value("Challenge.state", 0)),
              static_cast<long long>(value("Challenge.type", 0)),
              static_cast<long long>(value("Challenge.counter", 0)),
              static_cast<long long>(value("Challenge.target", 0)),
              static_cast<long long>(value("Challenge.tier", 0)));
  if (account.contains("events") && account["events"].is_object()) {
    for (const auto& [id, count] : account["events"].items()) {
      if (count.is_number() && count.get<int64_t>() != 0) {
        std::printf("event %s: %lld\n", id.c_str(), static_cast<long long>(count.get<int64_t>()));
      }
    }
  }
  for (const auto& entry : entries) {
    if (entry.key.starts_with("IAP.credited.")) {
      // 13 is the length of "IAP.credited.", so what remains is the transaction's own id.
      std::printf("credited transaction %s\n", entry.key.substr(13).c_str());
    } else if (entry.key.ends_with("_QT")) {
      std::printf("stock %s: %s\n", entry.key.c_str(), entry.value.c_str());
    }
  }
  return 0;
}

const CommandLine::Registration kRegistration{
    "services", "the meta-game services' saved state; buy, promo, sign-in, sign-out play them",
    [](CLI::App& command) -> CommandLine::Runner {
      auto choice = std::make_shared<Choice>();
      CLI::App* buy = command.add_subcommand("buy", "buy a product from the local store");
      buy->add_option("PRODUCT", choice->product, "the product's key")->required();
      buy->add_option("--answer", choice->answer, "how the store answers")
          ->check(CLI::IsMember({"ok", "cancel", "fail", "none"}));
      buy->add_option("--delay", choice->delay, "real seconds before the store answers")
          ->check(CLI::Range(0.0, 600.0));
      buy->add_flag("--tamper", choice->tamper, "one byte of the signed purchase data changed");
      CLI::App* promo = command.add_subcommand("promo", "buy a promotion whose file is FILE");
      promo->add_option("ID", choice->promoId, "the promotion id")->required();
      promo->add_option("FILE", choice->file, "the file as fetched")->required();
      CLI::App* signIn = command.add_subcommand("sign-in", "sign in to the game services");
      CLI::App* signOut = command.add_subcommand("sign-out", "sign out of the game services");
      // The choice is shared because the parser fills it after this lambda has returned. The
      // subcommands belong to the command, which must outlive the runner.
      return [choice, &command, buy, promo, signIn, signOut]() -> int {
        if (buy->parsed()) return Buy(*buy, *choice);
        if (promo->parsed()) return Promo(*choice);
        if (signIn->parsed()) return SignInOrOut(true);
        if (signOut->parsed()) return SignInOrOut(false);
        (void)command;
        // Reached when no subcommand was given: plain "services" prints the saved state.
        return Status();
      };
    }};

}  // namespace
}  // namespace app
