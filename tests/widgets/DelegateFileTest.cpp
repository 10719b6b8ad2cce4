/*
 * Checks how an EventDelegate is read from content JSON, written back to it and rejected when it
 * is malformed. The first test loads a content file, instantiates it and drives a button and a
 * tween in the copy, so the bindings are proved by calling them. The others call WriteContent and
 * ReadContent directly, with a hand-built FieldReader standing in for the file loader. Recorder
 * receives the calls in the loaded copy.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/content/Resources.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/widgets/EventDelegate.h"
#include "platform/widgets/TweenAlpha.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/Widgets.h"
#include "tests/support/RuntimeFixture.h"
#include "tests/widgets/Recorder.h"

// Loading "Tests/delegates" has to yield a Recorder on the object "receiver", so the type must be
// known to the component registry. The macro sits at global scope and therefore needs the
// qualified name.
ENGINE_REGISTER_COMPONENT(widgets_test::Recorder);

namespace widgets_test {
namespace {

using engine::GameObject;
using engine::Json;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class DelegateFileTest : public testing_support::RuntimeFixture {
 protected:
  // The result of Find is dereferenced directly, so path must name an object that exists below
  // root.
  static GameObject* Child(GameObject* root, const std::string& path) {
    return root->transform()->Find(path)->gameObject();
  }
};

TEST_F(DelegateFileTest, ClickListsAndFinishedCallsComeFromTheFileAndPointIntoACopy) {
  GameObject* original = engine::Resources::Load("Tests/delegates");
  ASSERT_NE(original, nullptr);
  ASSERT_THAT(Errors(), IsEmpty());
  GameObject* copy = engine::Instantiate(*original);
  auto* recorder = Child(copy, "receiver")->GetComponent<Recorder>();
  GameObject* button = Child(copy, "button");

  const std::vector<EventDelegate>& clicks = button->GetComponent<UIButton>()->onClick;
  ASSERT_EQ(clicks.size(), 2u);
  // The target must be the copy's Recorder. If instantiating kept the original's pointers, the
  // click would be recorded in the wrong object and this comparison would fail.
  EXPECT_EQ(clicks[0].target.get(), recorder);
  EXPECT_EQ(clicks[1].methodName, "Ping");
  Widgets::Click(button);
  EXPECT_THAT(recorder->selected, ElementsAre(button));
  EXPECT_EQ(recorder->pings, 1);

  auto* tween = Child(copy, "tween")->GetComponent<TweenAlpha>();
  tween->PlayForward();
  // The finished call is expected once the tween has run out, so this wait has to be longer than
  // the tween's duration.
  StepSeconds(0.6);
  EXPECT_THAT(recorder->finished, ElementsAre(tween));
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(DelegateFileTest, ADelegateIsWrittenAsItsTargetAndMethod) {
  GameObject* go = GameObject::Create("r");
  auto* recorder = go->AddComponent<Recorder>();
  EXPECT_EQ(EventDelegate::WriteContent(EventDelegate(recorder, "Ping")),
            (Json{{"target", {{"instanceID", recorder->GetInstanceID()}}}, {"method", "Ping"}}));
  // A delegate made from a lambda has no target and method name to write down, so it becomes JSON
  // null.
  EXPECT_EQ(EventDelegate::WriteContent(EventDelegate([] {})), Json(nullptr));
}

// One faulty delegate value and a piece of the message it must cause. The error is matched as a
// substring, since the full text also names the file and object.
struct BadDelegate {
  const char* json;
  const char* error;
};

TEST_F(DelegateFileTest, AFaultyDelegateNamesTheFileFieldAndFault) {
  // "holder" has a Recorder and "plain" has no such component, which separates an unknown object
  // from a known one that cannot answer the method.
  GameObject* holder = GameObject::Create("holder");
  holder->AddComponent<Recorder>();
  GameObject* plain = GameObject::Create("plain");
  const BadDelegate cases[] = {
      {R"("Ping")", "expected {\"target\", \"method\"}, found a text"},
      {R"({"target": "holder"})", "a delegate needs a target and a method"},
      {R"({"target": "holder", "method": "Ping", "arg": 1})", "a delegate has no \"arg\""},
      {R"({"target": "holder", "method": 3})", "\"method\" must be a text"},
      {R"({"target": "plain", "method": "Ping"})",
       "the object \"plain\" has no component answering \"Ping\""},
      {R"({"target": "holder", "method": "Ping", "component": "UIButton"})",
       "the object \"holder\" has no UIButton"},
      {R"({"target": "holder", "method": "Pong", "component": "Recorder"})",
       "Recorder has no method \"Pong\""},
      {R"({"target": "nowhere", "method": "Ping"})", "no object \"nowhere\" in the file"},
  };
  for (const BadDelegate& c : cases) {
    SCOPED_TRACE(c.json);
    engine::FieldReader reader;
    reader.file = "Tests/file.json";
    reader.object = "root";
    reader.field = "onClick[0]";
    reader.findObject = [&](const std::string& path) -> GameObject* {
      if (path == "holder") return holder;
      if (path == "plain") return plain;
      return nullptr;
    };
    // Declared outside the try block so that it can still be checked after the exception: a failed
    // read must leave the delegate invalid.
    EventDelegate read;
    try {
      EventDelegate::ReadContent(read, Json::parse(c.json), reader);
      // Work that ReadContent puts off is run here, still inside the try block, so a fault counts
      // whether it surfaces while reading or while resolving.
      for (const auto& resolve : reader.deferred) resolve();
      ADD_FAILURE() << "no error";
    } catch (const engine::ContentError& error) {
      EXPECT_THAT(error.what(), HasSubstr("\"Tests/file.json\": object \"root\""));
      EXPECT_THAT(error.what(), HasSubstr(c.error));
    }
    EXPECT_FALSE(read.isValid());
  }
}

}  // namespace
}  // namespace widgets_test
