/*
 * Checks how messages sent by name find their handlers and hand over arguments. Component classes
 * declare a table from names to member functions, and their handlers write what they hear to a
 * shared list that the tests compare, along with the error log. Sends go to one object, down to
 * its descendants or up to its ancestors, and handlers run inside the send call; a coroutine
 * handler runs only as far as its first wait. The list is global, so the fixture empties it before
 * each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/core/Transform.h"
#include "tests/support/RuntimeFixture.h"

namespace engine_test {
namespace {

using engine::GameObject;
using engine::SendMessageOptions;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::vector<std::string> g_heard;

struct DamageInfo {
  float damage = 0.0f;
};

// Offers one handler for each way of taking an argument: none, const reference, value, mutable
// reference, object pointer, and a coroutine.
class Receiver : public engine::Behaviour {
  ENGINE_COMPONENT(Receiver, engine::Behaviour)

 public:
  // The key is the name a sender uses, and the member function's signature decides which argument
  // types the handler accepts.
  static void DeclareMessages(engine::MessageTable& table) {
    table.Add({
        {"Ping", &Receiver::Ping},
        {"Hit", &Receiver::Hit},
        {"Heal", &Receiver::Heal},
        {"Count", &Receiver::Count},
        {"Keep", &Receiver::Keep},
        {"Spawn", &Receiver::Spawn},
        {"Target", &Receiver::Target},
    });
  }
  void Ping() { g_heard.push_back(name() + ".Ping"); }
  void Hit(const DamageInfo& info) {
    // The cast to int keeps the text short: std::to_string on the float 12 would give "12.000000".
    g_heard.push_back(name() + ".Hit " + std::to_string(static_cast<int>(info.damage)));
  }
  void Heal(float amount) {
    g_heard.push_back(name() + ".Heal " + std::to_string(static_cast<int>(amount)));
  }
  void Count(int& counter) { ++counter; }
  // Stores the address and not a copy, so the pointer is valid only while the sender's vector
  // exists.
  void Keep(std::vector<int>& shared) { kept = &shared; }
  // The count is taken by value because the coroutine outlives the send, and a reference to the
  // argument could dangle after the first wait.
  engine::Routine Spawn(int waves) {
    g_heard.push_back(name() + ".Spawn begins " + std::to_string(waves));
    co_await engine::NextFrame{};
    g_heard.push_back(name() + ".Spawn resumes");
  }
  void Target(engine::Behaviour* target) {
    g_heard.push_back(name() + ".Target " + (target != nullptr ? target->name() : "none"));
  }
  std::vector<int>* kept = nullptr;
};

// A derived class answers its base's messages and adds its own.
class Boss : public Receiver {
  ENGINE_COMPONENT(Boss, Receiver)

 public:
  // Lists just the added message; those of the base class are still answered through its own
  // table.
  static void DeclareMessages(engine::MessageTable& table) { table.Add({{"Roar", &Boss::Roar}}); }
  void Roar() { g_heard.push_back(name() + ".Roar"); }
};

// Has no handlers, so that sends must pass over it without an error.
class Deaf : public engine::Behaviour {
  ENGINE_COMPONENT(Deaf, engine::Behaviour)
};

class Messages : public testing_support::RuntimeFixture {
 protected:
  Messages() { g_heard.clear(); }
};

TEST_F(Messages, ReachEveryAnsweringComponentOfTheObjectInOrder) {
  GameObject* go = GameObject::Create("hub");
  go->AddComponent<Receiver>();
  go->AddComponent<Deaf>();
  // "Ping" is heard twice, first from the Receiver and then from the Boss through its base. "Roar"
  // is answered by the Boss alone, and one answer is enough for no error to be logged.
  go->AddComponent<Boss>();
  go->SendMessage("Ping");
  go->SendMessage("Roar");
  EXPECT_THAT(g_heard, ElementsAre("hub.Ping", "hub.Ping", "hub.Roar"));
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(Messages, RequiredOrOptionalWhenNothingAnswers) {
  // The first three fields are the setup of one send, the last two what it must leave behind.
  struct Case {
    bool active;
    bool enabled;
    SendMessageOptions options;
    std::vector<std::string> heard;
    std::vector<std::string> errors;
  };
  const std::vector<Case> cases = {
      {true, true, SendMessageOptions::RequireReceiver, {"x.Ping"}, {}},
      // Disabled behaviours still answer.
      {true, false, SendMessageOptions::RequireReceiver, {"x.Ping"}, {}},
      // Inactive objects do not.
      {false, true, SendMessageOptions::RequireReceiver, {}, {"SendMessage Ping has no receiver!"}},
      {false, true, SendMessageOptions::DontRequireReceiver, {}, {}},
  };
  for (const Case& c : cases) {
    g_heard.clear();
    // Clears the errors of the case before, since each case compares the whole error list.
    ClearLog();
    GameObject* go = GameObject::Create("x");
    go->AddComponent<Receiver>()->set_enabled(c.enabled);
    go->SetActive(c.active);
    go->SendMessage("Ping", c.options);
    EXPECT_EQ(g_heard, c.heard);
    EXPECT_EQ(Errors(), c.errors);
    engine::Object::DestroyImmediate(go);
  }
}

TEST_F(Messages, AnUnknownNameIsAnErrorOnlyWhenRequired) {
  GameObject* go = GameObject::Create("x");
  go->AddComponent<Receiver>();
  go->SendMessage("Nothing", SendMessageOptions::DontRequireReceiver);
  EXPECT_THAT(Errors(), IsEmpty());
  go->SendMessage("Nothing");
  EXPECT_THAT(Errors(), ElementsAre("SendMessage Nothing has no receiver!"));
}

TEST_F(Messages, ArgumentsArePassedByValueOrByReference) {
  GameObject* go = GameObject::Create("x");
  auto* receiver = go->AddComponent<Receiver>();
  go->SendMessage("Hit", DamageInfo{12.0f});
  go->SendMessage("Heal", 3.0f);
  int counter = 0;
  // Passed as a variable, so the handler's increments reach this counter: two sends leave it at 2.
  go->SendMessage("Count", counter);
  go->SendMessage("Count", counter);
  std::vector<int> enemies{1, 2};
  go->SendMessage("Keep", enemies);
  // Added after the send, yet seen through the stored pointer: the size becomes 3.
  enemies.push_back(3);
  EXPECT_THAT(g_heard, ElementsAre("x.Hit 12", "x.Heal 3"));
  EXPECT_EQ(counter, 2);
  // Ends the test on a mismatch, because the next line dereferences the pointer, which is null
  // until "Keep" arrives.
  ASSERT_EQ(receiver->kept, &enemies);  // shared, not copied
  EXPECT_EQ(receiver->kept->size(), 3u);
}

TEST_F(Messages, AHandlerWithoutAParameterIgnoresTheArgument) {
  GameObject* go = GameObject::Create("x");
  go->AddComponent<Receiver>();
  go->SendMessage("Ping", 42);
  EXPECT_THAT(g_heard, ElementsAre("x.Ping"));
}

TEST_F(Messages, AnArgumentOfTheWrongTypeSkipsThatHandlerWithAnError) {
  GameObject* go = GameObject::Create("x");
  go->AddComponent<Receiver>();
  // With two receivers, each send is refused twice, giving four errors. The int 3 is not converted
  // to float, and a handler refusing its argument does not count as a missing receiver, so that
  // error is absent.
  go->AddComponent<Receiver>();
  go->SendMessage("Heal", 3);  // an int where a float is taken
  go->SendMessage("Heal");
  EXPECT_THAT(g_heard, IsEmpty());
  EXPECT_THAT(Errors(),
              ElementsAre("Failed to call function Heal of class Receiver: it does not take an "
                          "argument of type int",
                          "Failed to call function Heal of class Receiver: it does not take an "
                          "argument of type int",
                          "Failed to call function Heal of class Receiver: it needs an argument",
                          "Failed to call function Heal of class Receiver: it needs an argument"));
}

TEST_F(Messages, ObjectPointersReachHandlersTakingARelatedClass) {
  GameObject* go = GameObject::Create("x");
  go->AddComponent<Receiver>();
  auto* boss = GameObject::Create("boss")->AddComponent<Boss>();
  go->SendMessage("Target", boss);  // a Boss* where a Behaviour* is taken
  // The pointer's static type is Component, which is wider than the handler's Behaviour. It is
  // accepted because the object it points to really is a Behaviour.
  go->SendMessage("Target", static_cast<engine::Component*>(boss));
  go->SendMessage("Target", nullptr);
  // This is the one send that fails, which accounts for the single error and for only three
  // entries heard.
  go->SendMessage("Target", go);  // a GameObject is no behaviour
  EXPECT_THAT(g_heard, ElementsAre("x.Target boss", "x.Target boss", "x.Target none"));
  EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(Messages, ARoutineHandlerRunsToItsFirstWaitInsideTheSend) {
  GameObject* go = GameObject::Create("x");
  go->AddComponent<Receiver>();
  // The send returns at the coroutine's first wait; the rest runs in the next frame.
  go->SendMessage("Spawn", 3);
  EXPECT_THAT(g_heard, ElementsAre("x.Spawn begins 3"));
  StepFrames(1);
  EXPECT_THAT(g_heard, ElementsAre("x.Spawn begins 3", "x.Spawn resumes"));
}

TEST_F(Messages, BroadcastReachesActiveDescendantsAndUpwardsReachesAncestors) {
  GameObject* root = GameObject::Create("root");
  root->AddComponent<Receiver>();
  GameObject* on = GameObject::Create("on");
  on->transform()->SetParent(root->transform());
  on->AddComponent<Receiver>();
  GameObject* off = GameObject::Create("off");
  off->transform()->SetParent(root->transform());
  off->AddComponent<Receiver>();
  // Inactive, so the broadcast passes over it, although its parent is active.
  off->SetActive(false);
  GameObject* leaf = GameObject::Create("leaf");
  leaf->transform()->SetParent(on->transform());
  leaf->AddComponent<Receiver>();

  root->BroadcastMessage("Ping");
  EXPECT_THAT(g_heard, ElementsAre("root.Ping", "on.Ping", "leaf.Ping"));
  g_heard.clear();
  // Starts at the sender's own object and climbs one parent at a time, the reverse of the
  // broadcast order here.
  leaf->SendMessageUpwards("Ping");
  EXPECT_THAT(g_heard, ElementsAre("leaf.Ping", "on.Ping", "root.Ping"));
}

TEST_F(Messages, TheStartHookIsAMessage) {
  class Starter : public engine::Behaviour {
    ENGINE_COMPONENT(Starter, engine::Behaviour)

   public:
    void Start() override { g_heard.push_back("started"); }
  };
  GameObject* go = GameObject::Create("x");
  go->AddComponent<Starter>();
  // Start is reachable by name without a declared table. The send calls it at once and does not
  // use up the engine's own call, which follows in the first frame, hence two entries.
  go->SendMessage("Start");
  StepFrames(1);
  EXPECT_THAT(g_heard, ElementsAre("started", "started"));
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(Messages, AnExceptionInAHandlerIsLoggedAndTheSenderGoesOn) {
  class Thrower : public engine::Behaviour {
    ENGINE_COMPONENT(Thrower, engine::Behaviour)

   public:
    static void DeclareMessages(engine::MessageTable& table) {
      table.Add({{"Ping", &Thrower::Ping}});
    }
    void Ping() { throw std::runtime_error("bad data"); }
  };
  GameObject* go = GameObject::Create("x");
  // Added before the Receiver, so its exception comes first and the Receiver hears "Ping" only if
  // the send carries on past it.
  go->AddComponent<Thrower>();
  go->AddComponent<Receiver>();
  go->SendMessage("Ping");
  EXPECT_THAT(g_heard, ElementsAre("x.Ping"));
  EXPECT_THAT(Errors(), ElementsAre("Thrower.Ping: bad data"));
}

}  // namespace
}  // namespace engine_test
