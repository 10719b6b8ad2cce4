/*
 * Checks base::Event by adding listeners, calling the event and comparing the ordered log they
 * leave behind. The fixture points g_log at its own log_ before a test body runs, the listeners
 * append to it, and Take() hands over the lines and empties the log for the next step. Listener's
 * own methods write the object's name, so the log tells which object ran as well as which method.
 * The last test uses no fixture and gathers its results in local variables.
 */
#include "platform/base/Event.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Free functions and lambdas without captures cannot reach the fixture, so they log through this
// pointer. It is null outside a running EventTest, and calling one of them then would dereference
// null.
std::vector<std::string>* g_log = nullptr;

class Listener {
 public:
  explicit Listener(std::string name) : name_(std::move(name)) {}
  virtual ~Listener() = default;
  void OnValue(int value) { g_log->push_back(name_ + ".OnValue(" + std::to_string(value) + ")"); }
  void OnOther(int value) { g_log->push_back(name_ + ".OnOther(" + std::to_string(value) + ")"); }
  virtual void OnVirtual(int value) {
    g_log->push_back(name_ + ".Base(" + std::to_string(value) + ")");
  }

 private:
  std::string name_;
};

class Derived : public Listener {
 public:
  using Listener::Listener;
  // Leaves out the name, so an override's "Derived(5)" cannot be mistaken for the base version's
  // "d.Base(5)".
  void OnVirtual(int value) override { g_log->push_back("Derived(" + std::to_string(value) + ")"); }
};

void FreeListener(int value) {
  g_log->push_back("Free(" + std::to_string(value) + ")");
}
void OtherFreeListener(int value) {
  g_log->push_back("OtherFree(" + std::to_string(value) + ")");
}

class EventTest : public ::testing::Test {
 protected:
  void SetUp() override { g_log = &log_; }
  void TearDown() override { g_log = nullptr; }
  std::vector<std::string> Take() { return std::exchange(log_, {}); }

  std::vector<std::string> log_;
  base::Event<int> event_;
  Listener a_{"a"};
  Listener b_{"b"};
};

using Log = std::vector<std::string>;

TEST_F(EventTest, CallsListenersInOrderOfAddition) {
  event_.Add(&b_, &Listener::OnValue);
  event_.Add(&FreeListener);
  event_.Add([](int v) { g_log->push_back("lambda(" + std::to_string(v) + ")"); });
  event_.Add(&a_, &Listener::OnValue);
  EXPECT_EQ(event_.size(), 4u);
  event_(3);
  EXPECT_EQ(Take(), (Log{"b.OnValue(3)", "Free(3)", "lambda(3)", "a.OnValue(3)"}));
}

TEST_F(EventTest, OneRemovalUndoesOneAdditionTheLastOne) {
  event_.Add(&a_, &Listener::OnValue);
  event_.Add(&b_, &Listener::OnValue);
  event_.Add(&a_, &Listener::OnValue);
  event_.Add(&FreeListener);
  event_.Add(&FreeListener);
  event_(1);
  EXPECT_EQ(Take(), (Log{"a.OnValue(1)", "b.OnValue(1)", "a.OnValue(1)", "Free(1)", "Free(1)"}));

  // Of a, b, a the later a goes, which leaves a, b. Had the first one gone, the next log would
  // read b, a.
  EXPECT_TRUE(event_.Remove(&a_, &Listener::OnValue));
  EXPECT_TRUE(event_.Remove(&FreeListener));
  event_(2);
  EXPECT_EQ(Take(), (Log{"a.OnValue(2)", "b.OnValue(2)", "Free(2)"}));

  EXPECT_TRUE(event_.Remove(&a_, &Listener::OnValue));
  EXPECT_FALSE(event_.Remove(&a_, &Listener::OnValue));
  EXPECT_TRUE(event_.Remove(&FreeListener));
  EXPECT_FALSE(event_.Remove(&FreeListener));
  event_(3);
  EXPECT_EQ(Take(), (Log{"b.OnValue(3)"}));
}

TEST_F(EventTest, IdentityIsTheOwnerAndTheMember) {
  event_.Add(&a_, &Listener::OnValue);
  event_.Add(&a_, &Listener::OnOther);
  event_.Add(&b_, &Listener::OnValue);
  event_.Add(&OtherFreeListener);
  // Nothing matches these: another member, another owner, another function.
  EXPECT_FALSE(event_.Remove(&b_, &Listener::OnOther));
  EXPECT_FALSE(event_.Remove(&FreeListener));
  // Same type and same member as a listener in the list, but another object, so it must not match.
  Listener c("c");
  EXPECT_FALSE(event_.Remove(&c, &Listener::OnValue));

  EXPECT_TRUE(event_.Remove(&a_, &Listener::OnOther));
  event_(4);
  EXPECT_EQ(Take(), (Log{"a.OnValue(4)", "b.OnValue(4)", "OtherFree(4)"}));
}

TEST_F(EventTest, VirtualMembersCallTheOverrideAndRemoveByTheSamePointer) {
  Derived d("d");
  // The member pointer names the base method, yet a call through it dispatches virtually and lands
  // in Derived.
  event_.Add(&d, &Listener::OnVirtual);
  event_(5);
  EXPECT_EQ(Take(), (Log{"Derived(5)"}));
  Listener* asBase = &d;
  EXPECT_TRUE(event_.Remove(asBase, &Listener::OnVirtual));
  EXPECT_TRUE(event_.empty());
}

TEST_F(EventTest, FunctionObjectsAreRemovedByTheirKey) {
  const auto first =
      event_.Add([](int v) { g_log->push_back("first(" + std::to_string(v) + ")"); });
  const auto second =
      event_.Add([](int v) { g_log->push_back("second(" + std::to_string(v) + ")"); });
  EXPECT_FALSE(first == second);
  EXPECT_TRUE(event_.Remove(first));
  EXPECT_FALSE(event_.Remove(first));
  event_(6);
  EXPECT_EQ(Take(), (Log{"second(6)"}));

  // An empty function adds nothing, and its key removes nothing.
  const auto none = event_.Add(base::Event<int>::Function());
  EXPECT_EQ(event_.size(), 1u);
  EXPECT_FALSE(event_.Remove(none));
}

TEST_F(EventTest, ACallRunsOverTheListenersItStartedWith) {
  // Declared before the lambda because the lambda captures it by reference. The real key is
  // assigned when Add returns, before the event is first called.
  base::Event<int>::Key self{};
  self = event_.Add([&](int v) {
    g_log->push_back("self(" + std::to_string(v) + ")");
    event_.Remove(self);
  });
  event_.Add([&](int v) {
    g_log->push_back("remover(" + std::to_string(v) + ")");
    event_.Remove(&b_, &Listener::OnValue);
    event_.Add(&a_, &Listener::OnValue);
  });
  event_.Add(&b_, &Listener::OnValue);

  // b was removed during the call and still runs in it; a was added during
  // it and does not.
  event_(1);
  EXPECT_EQ(Take(), (Log{"self(1)", "remover(1)", "b.OnValue(1)"}));
  event_(2);
  // The first call left remover and a. In this one remover finds no b to remove and adds a once
  // more, so a runs once here and the list ends as remover, a, a: size 3.
  EXPECT_EQ(Take(), (Log{"remover(2)", "a.OnValue(2)"}));
  EXPECT_EQ(event_.size(), 3u);
}

TEST_F(EventTest, ClearDuringACallEmptiesTheEventForLaterCalls) {
  event_.Add([&](int) { event_.Clear(); });
  event_.Add(&a_, &Listener::OnValue);
  event_(7);
  EXPECT_EQ(Take(), (Log{"a.OnValue(7)"}));
  EXPECT_TRUE(event_.empty());
  event_(8);
  EXPECT_TRUE(Take().empty());
}

TEST_F(EventTest, AnExceptionEndsTheCallAndReachesTheCaller) {
  event_.Add(&a_, &Listener::OnValue);
  // b comes after the thrower and never runs. The throw takes no listener off the list, so the
  // size stays 3.
  event_.Add([](int) { throw std::runtime_error("boom"); });
  event_.Add(&b_, &Listener::OnValue);
  EXPECT_THROW(event_(9), std::runtime_error);
  EXPECT_EQ(Take(), (Log{"a.OnValue(9)"}));
  EXPECT_EQ(event_.size(), 3u);
}

TEST_F(EventTest, NullListenersAreRefused) {
  Listener* nobody = nullptr;
  // Either form of Add must throw before it changes the list, or the final empty() check would
  // fail.
  EXPECT_THROW(event_.Add(nobody, &Listener::OnValue), std::invalid_argument);
  void (*nothing)(int) = nullptr;
  EXPECT_THROW(event_.Add(nothing), std::invalid_argument);
  EXPECT_TRUE(event_.empty());
}

TEST_F(EventTest, CopiesAreIndependentAndKeysWorkInBoth) {
  const auto key = event_.Add([](int v) { g_log->push_back("shared(" + std::to_string(v) + ")"); });
  event_.Add(&a_, &Listener::OnValue);
  base::Event<int> copy = event_;
  // Takes the lambda out of the copy alone: copy(1) logs only a, while event_(2) still logs shared
  // and then a.
  EXPECT_TRUE(copy.Remove(key));
  copy(1);
  event_(2);
  EXPECT_EQ(Take(), (Log{"a.OnValue(1)", "shared(2)", "a.OnValue(2)"}));

  base::Event<int> moved = std::move(copy);
  EXPECT_EQ(moved.size(), 1u);
  // A moved-from event is empty and usable.
  EXPECT_TRUE(copy.empty());
  copy.Add(&b_, &Listener::OnValue);
  copy(3);
  EXPECT_EQ(Take(), (Log{"b.OnValue(3)"}));
}

// Outside the fixture g_log is null, so these listeners write to captured locals instead.
TEST(Event, PassesSeveralArguments) {
  base::Event<const std::string&, int> event;
  std::string seen;
  event.Add([&](const std::string& text, int count) { seen += text + std::to_string(count); });
  event("x", 2);
  event("y", 3);
  EXPECT_EQ(seen, "x2y3");

  base::Event<> bare;
  int calls = 0;
  bare.Add([&] { ++calls; });
  bare();
  EXPECT_EQ(calls, 1);
}

}  // namespace
