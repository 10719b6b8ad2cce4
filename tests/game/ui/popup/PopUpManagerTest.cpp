#include "game/ui/popup/PopUpManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/ui/popup/ButtonAction.h"
#include "platform/engine/core/GameObject.h"
#include "tests/support/RuntimeFixture.h"

namespace game_test {
namespace {

using engine::GameObject;
using Buttons = PopUpManager::PopUpButtons;

class PopUpTest : public testing_support::RuntimeFixture {
 protected:
  PopUpTest() : popup(GameObject::Create("PopUp")->AddComponent<PopUpManager>()) {}
  PopUpManager* popup;
};

TEST_F(PopUpTest, ItIsTheScenesPopupAndStartsHidden) {
  EXPECT_EQ(PopUpManager::instance.get(), popup);
  EXPECT_EQ(PopUpManager::GetInstance(), popup);
  EXPECT_FALSE(popup->inScreen);
  EXPECT_FALSE(popup->gameObject()->activeSelf());

  engine::Object::DestroyImmediate(popup->gameObject());
  EXPECT_EQ(PopUpManager::instance.get(), nullptr);
}

TEST_F(PopUpTest, AShowReplacesWhatShowedUntilItHides) {
  auto confirm = std::make_shared<ButtonAction>(popup->gameObject(), "First");
  popup->Show("Title", "Message", Buttons::GOLD, confirm, confirm, 0.0f);
  popup->Show("T", "M", Buttons::YES, nullptr, nullptr, 3.0f);

  EXPECT_TRUE(popup->inScreen);
  EXPECT_TRUE(popup->gameObject()->activeSelf());
  EXPECT_EQ(popup->shownTitle(), "T");
  EXPECT_EQ(popup->shownMessage(), "M");
  EXPECT_EQ(popup->shownButtons(), Buttons::YES);
  EXPECT_EQ(PopUpManager::action, nullptr);
  EXPECT_EQ(popup->actionCancel, nullptr);
  EXPECT_EQ(popup->timeout, 3.0f);

  popup->Hide();
  EXPECT_FALSE(popup->inScreen);
  EXPECT_FALSE(popup->gameObject()->activeSelf());
  EXPECT_EQ(popup->timeout, 0.0f);
}

struct PackOffer {
  bool gems;
  int32_t missing;
  int32_t pack;
  const char* label;
};

// One popup in turn: a missing amount no pack covers keeps the previous offer.
TEST_F(PopUpTest, TheSmallestPackThatCoversTheMissingAmountIsOffered) {
  const PackOffer offers[] = {
      {false, 1, 0, "+ 2000"},      {false, 2000, 0, "+ 2000"},     {false, 5000, 1, "+ 5250"},
      {false, 200000, 1, "+ 5250"}, {false, 130000, 5, "+ 130000"}, {true, 56, 3, "+ 115"},
      {true, 0, 0, "+ 10"},         {true, 651, 0, "+ 10"},
  };
  for (const PackOffer& offer : offers) {
    if (offer.gems) {
      popup->ShowBuyGemIap("t", "m", nullptr, nullptr, offer.missing);
    } else {
      popup->ShowBuyGoldIap("t", "m", nullptr, nullptr, offer.missing);
    }
    SCOPED_TRACE(std::string(offer.gems ? "gems " : "gold ") + std::to_string(offer.missing));
    EXPECT_EQ(popup->iapPack, offer.pack);
    EXPECT_EQ(popup->shownButtons(), offer.gems ? Buttons::BUYGEMS : Buttons::BUYGOLD);
    EXPECT_EQ(popup->shownPackLabel(), offer.label);
  }
}

std::vector<std::string>& Heard() {
  static std::vector<std::string> heard;
  return heard;
}

class Listener : public engine::Behaviour {
  ENGINE_COMPONENT(Listener, engine::Behaviour)

 public:
  static void DeclareMessages(engine::MessageTable& table) {
    table.Add(
        {{"Plain", &Listener::Plain}, {"Number", &Listener::Number}, {"Text", &Listener::Text}});
  }
  void Plain() { Heard().push_back("plain"); }
  void Number(int& value) {
    Heard().push_back("number " + std::to_string(value));
    value = 0;
  }
  void Text(std::string value) { Heard().push_back("text " + value); }
};

TEST_F(PopUpTest, AButtonActionSendsItsMessageWithItsOneArgument) {
  Heard().clear();
  GameObject* target = GameObject::Create("Target");
  target->AddComponent<Listener>();
  const ButtonAction plain(target, "Plain");
  const ButtonAction number(target, "Number", 7);
  ButtonAction text;
  text.Init(target, "Text", "hello");

  for (const ButtonAction* a :
       std::initializer_list<const ButtonAction*>{&plain, &number, &number, &text}) {
    a->parameters.Send(*a->target, a->method, engine::SendMessageOptions::RequireReceiver);
  }

  // A handler that changes its argument does not change the kept one.
  EXPECT_THAT(Heard(), ::testing::ElementsAre("plain", "number 7", "number 7", "text hello"));
  EXPECT_FALSE(plain.parameters.has_value());
  ASSERT_NE(number.parameters.As<int>(), nullptr);
  EXPECT_EQ(*number.parameters.As<int>(), 7);
  EXPECT_EQ(number.parameters.As<float>(), nullptr);
  EXPECT_THAT(Errors(), ::testing::IsEmpty());
}

}  // namespace
}  // namespace game_test
