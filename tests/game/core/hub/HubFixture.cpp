/*
 * Journals what the hub sends by giving scene objects a component that answers the same message
 * names, and readies a runtime in which the game scene can load. A test builds the fixture, loads
 * the scene, puts journals on the objects it cares about, steps frames and takes the entries. The
 * entries and the hero's slot pointer are static, shared by all journals in the process, so the
 * fixture clears them both before and after a test.
 */
#include "tests/game/core/hub/HubFixture.h"

#include <stdexcept>
#include <utility>

#include "game/combat/enemies/EnemySpawnPoint.h"
#include "game/core/LinkGameComponents.h"
#include "game/services/progress/AchievementsManager.h"
#include "game/services/progress/ChallengeManager.h"
#include "platform/engine/content/Content.h"
#include "platform/engine/core/Runtime.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/Transform.h"

namespace hub_test {

namespace {

// Gives a null argument a printable name, so a message sent with no object still leaves a readable
// entry.
std::string NameOf(const engine::Object* object) {
  return object != nullptr ? object->name() : std::string("none");
}

}  // namespace

// Messages arrive by name, so a handler that is not listed here is not reached and leaves no
// entry. A new handler needs a row as well as a method.
void Journal::DeclareMessages(engine::MessageTable& table) {
  table.Add({
      {"LoadWorldsXML", &Journal::LoadWorldsXML},
      {"Initialize", &Journal::Initialize},
      {"SetEnemiesPrefabs2", &Journal::SetEnemiesPrefabs2},
      {"PrepareSurvival", &Journal::PrepareSurvival},
      {"DeactivateEnemy", &Journal::DeactivateEnemy},
      {"Init", &Journal::Init},
      {"ShowItemStore", &Journal::ShowItemStore},
      {"ShowItemStoreAndSnapToGold", &Journal::ShowItemStoreAndSnapToGold},
      {"ShowSlots", &Journal::ShowSlots},
      {"ShowTutorial", &Journal::ShowTutorial},
      {"IsEndLevel", &Journal::IsEndLevel},
      {"EnemiesReceiver", &Journal::EnemiesReceiver},
      {"BossReceiver", &Journal::BossReceiver},
      {"SetSpawnPoint", &Journal::SetSpawnPoint},
      {"EnemyReuse", &Journal::EnemyReuse},
      {"PlayerWayPoint", &Journal::PlayerWayPoint},
      {"SetPortalClosed", &Journal::SetPortalClosed},
      {"ResumeGame", &Journal::ResumeGame},
  });
}

// The sender's target comes first, as in "ItemSlots: ShowSlots 1", which tells apart equal
// messages sent to different objects.
void Journal::Note(const std::string& text) {
  entries.push_back(gameObject()->name() + ": " + text);
}

void Journal::DeactivateEnemy(engine::GameObject* enemy) {
  Note("DeactivateEnemy " + NameOf(enemy));
}

void Journal::EnemiesReceiver(Globals::Slots& slots) {
  // Keeps the address, not a copy, so a test can check which array was handed over. It may be read
  // just as long as that array lives.
  heroSlots = &slots;
  Note("EnemiesReceiver");
}

void Journal::BossReceiver(engine::GameObject* boss) {
  Note("BossReceiver " + NameOf(boss));
}

void Journal::SetSpawnPoint(EnemySpawnPoint* point) {
  // The argument is a component, so it is tested before its object is asked for; null is noted as
  // "none".
  Note("SetSpawnPoint " + NameOf(point != nullptr ? point->gameObject() : nullptr));
}

void Journal::EnemyReuse(EnemySpawnPoint* point) {
  Note("EnemyReuse " + NameOf(point != nullptr ? point->gameObject() : nullptr));
}

void Journal::PlayerWayPoint(engine::Transform* point) {
  Note("PlayerWayPoint " + NameOf(point != nullptr ? point->gameObject() : nullptr));
}

HubFixture::HubFixture() {
  LinkGameComponents();
  Journal::entries.clear();
  Journal::heroSlots = nullptr;
  engine::Content::RegisterProjectScenes();
  PlayEvents::SetClient(&events_);
  // The wallet reports to these; the boot scene makes them and they outlive it.
  engine::GameObject* achievements = engine::GameObject::Create("Achievements");
  achievements->AddComponent<AchievementsManager>()->Initialize();
  // Scenes are loaded in Single mode, which drops the objects of the scene before, so both
  // managers must be marked to survive it.
  engine::Object::DontDestroyOnLoad(achievements);
  engine::GameObject* challenges = engine::GameObject::Create("ChallengeManager");
  challenges->AddComponent<ChallengeManager>();
  engine::Object::DontDestroyOnLoad(challenges);
}

HubFixture::~HubFixture() {
  // events_ is a member and dies right after this body, so the client pointer must be taken back
  // first.
  PlayEvents::SetClient(nullptr);
  Journal::entries.clear();
  Journal::heroSlots = nullptr;
}

void HubFixture::LoadGameScene() {
  runtime().LoadSceneNow("dungeon 1", engine::LoadSceneMode::Single);
  // hub() dereferences the instance without a test, so a scene without a hub has to stop here.
  if (!Globals::m_instance) throw std::runtime_error("the game scene has no hub");
}

engine::GameObject& HubFixture::Object(const std::string& path) {
  // Without a slash, find gives npos and substr returns the whole path, so a bare name is matched
  // against the roots. With "UI Root (2D)/PauseMenu/Grid" the root is "UI Root (2D)" and the rest
  // is searched below it. If several roots share the name, the search goes on to the next one when
  // the path is not found.
  const size_t slash = path.find('/');
  const std::string rootName = path.substr(0, slash);
  for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
    if (root->name() != rootName) continue;
    if (slash == std::string::npos) return *root;
    if (engine::Transform* found = root->transform()->Find(path.substr(slash + 1))) {
      return *found->gameObject();
    }
  }
  throw std::runtime_error("no scene object \"" + path + "\"");
}

Journal& HubFixture::Watch(const std::string& path) {
  return *Object(path).AddComponent<Journal>();
}

std::vector<std::string> HubFixture::TakeEntries() {
  // Hands the list over and leaves an empty one, so two calls in a row never return the same
  // entry.
  return std::exchange(Journal::entries, {});
}

}  // namespace hub_test
