/*
 * Runs the game's popup as placed from its template and plays it like a user: a test shows it,
 * presses its buttons by path, and reads back the visible widgets, texts and trace. Confirm and
 * cancel actions are sent to a listener that writes what it receives to a shared list. Later tests
 * cover the purchase wait, which must run on real time while the game is paused, and the
 * replacement of the popup when a scene loads. All of them go through the one popup that the
 * static instance refers to.
 */
#include "game/ui/popup/PopUpManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/ui/controls/BackButtonHandler.h"
#include "game/ui/popup/ButtonAction.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/UIButtonMessage.h"
#include "platform/widgets/UISprite.h"
#include "tests/support/UIFixture.h"

namespace game_test {
namespace {

using engine::GameObject;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Buttons = PopUpManager::PopUpButtons;
using View = UIPlayer::PopupView;

// One list for the whole program, created on first use; the fixture's constructor empties it, so
// entries do not leak between tests.
std::vector<std::string>& Heard() {
  static std::vector<std::string> heard;
  return heard;
}

// Answers the popup's actions; "Again" shows a popup of its own.
class Listener : public engine::Behaviour {
  ENGINE_COMPONENT(Listener, engine::Behaviour)

 public:
  static void DeclareMessages(engine::MessageTable& table) {
    table.Add({{"Plain", &Listener::Plain},
               {"Number", &Listener::Number},
               {"Text", &Listener::Text},
               {"Again", &Listener::Again}});
  }
  void Plain() { Heard().push_back("plain"); }
  // Takes its argument by reference and zeroes it on purpose, so a second send of the same action
  // reveals whether the stored value was changed.
  void Number(int& value) {
    Heard().push_back("number " + std::to_string(value));
    value = 0;
  }
  void Text(std::string value) { Heard().push_back("text " + value); }
  void Again() {
    Heard().push_back("again");
    PopUpManager::instance->Show("Next", "Shown by the receiver", Buttons::YES, nullptr, nullptr,
                                 0.0f);
  }
};

// The scene's popup, placed from its template, with the back key.
class PopUpTest : public testing_support::UIFixture {
 protected:
  PopUpTest() {
    Heard().clear();
    Place("Prefabs/PopUp");
    // A borrowed pointer, good while this popup lives. Tests that destroy it or load another scene
    // go back to PopUpManager::instance afterwards.
    popup = PopUpManager::instance.get();
    GameObject::Create("Back")->AddComponent<BackButtonHandler>();
    listener = GameObject::Create("Listener");
    listener->AddComponent<Listener>();
  }

  // Builds an action without an argument; tests that need one construct the ButtonAction
  // themselves.
  std::shared_ptr<ButtonAction> To(const std::string& method) {
    return std::make_shared<ButtonAction>(listener, method);
  }

  PopUpManager* popup = nullptr;
  GameObject* listener = nullptr;
};

TEST_F(PopUpTest, ThePlacedTemplateIsTheScenesPopupAndStartsHidden) {
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(PopUpManager::GetInstance(), popup);
  EXPECT_EQ(popup->gameObject()->name(), "PopUp");
  EXPECT_FALSE(popup->inScreen);
  EXPECT_FALSE(Popup().has_value());

  // Destroying the popup must also clear the static reference, or later callers would hold an
  // object that is gone.
  engine::Object::DestroyImmediate(popup->gameObject());
  EXPECT_EQ(PopUpManager::instance.get(), nullptr);
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(PopUpTest, TheTemplateBindsEveryWidgetAndItsButtonsToTheHandlers) {
  // Walks the class's own field table, so a field added there is checked without a change here. An
  // unbound one is written out as a JSON null.
  for (const engine::FieldTable::Field& field : PopUpManager::StaticType().fields().fields()) {
    // This field holds the number of the offered pack, not a widget reference.
    if (field.name == "iapPack") continue;
    EXPECT_NE(field.write(popup), engine::Json(nullptr)) << field.name << " is not bound";
  }
  // Handlers are bound by name as text, which the compiler cannot check. Two buttons share
  // "Confirm" because a button set shows either the left or the centred one.
  const std::pair<const char*, const char*> bindings[] = {
      {"ButtonConfirm", "Confirm"},
      {"ButtonConfirmCenter", "Confirm"},
      {"ButtonCancel", "Dismiss"},
      {"ButtonBuyGold", "BuyGold"},
      {"ButtonBuyGems", "BuyGems"},
      {"ChallengeBox/ButtonOK", "Confirm"},
      {"StarterPackBox/ButtonBuy", "BuyStarterPack"},
      {"StarterPackBox/ButtonClose", "Dismiss"},
  };
  for (const auto& [path, handler] : bindings) {
    const GameObject* button = UIPlayer::Find(std::string("PopUp/") + path);
    ASSERT_NE(button, nullptr) << path;
    const auto* message = button->GetComponent<UIButtonMessage>();
    ASSERT_NE(message, nullptr) << path;
    EXPECT_EQ(message->target.get(), popup->gameObject()) << path;
    EXPECT_EQ(message->functionName, handler) << path;
  }
}

TEST_F(PopUpTest, EveryTextThePopupLooksUpIsInEachLanguage) {
  for (const char* language : {"English", "French", "Japanese", "Portuguese"}) {
    Localization::set_language(language);
    // Confirms that the language was accepted; otherwise the key checks below could pass against
    // the previous one.
    EXPECT_EQ(Localization::language(), language);
    for (const char* key :
         {"STR_STARTERPACK_TITLE", "STR_STARTERPACK_MESSAGE", "STR_REVIEW_TITLE",
          "STR_REVIEW_MESSAGE", "STR_REVIEW_YESNO_TITLE", "STR_REVIEW_YES_MESSAGE",
          "STR_REVIEW_NO_MESSAGE", "STR_IAP_TITLE", "STR_IAP_PROCESSING", "STR_IAP_SUCCESS_TITLE",
          "STR_IAP_SUCCESS", "STR_IAP_FAIL_TITLE", "STR_IAP_FAIL"}) {
      EXPECT_TRUE(Localization::Exists(key)) << key << " in " << language;
    }
  }
}

struct SetCase {
  // The raw number of the button set, converted to the enum when shown.
  int32_t set;
  std::vector<std::string> visible;
};

TEST_F(PopUpTest, EachButtonSetShowsItsWidgetsAndNothingElse) {
  const std::vector<std::string> pair = {"confirmationButton", "cancelButton"};
  const std::vector<std::string> centre = {"confirmationButtonCenter"};
  // The lists are compared in order. Set 6 has no widgets at all, and so offers no button to close
  // it with.
  const SetCase cases[] = {
      {0, pair},
      {1, centre},
      {2, pair},
      {3, {"cancelButton", "buyGoldButton"}},
      {4, {"cancelButton", "buyGemsButton"}},
      {5, {"confirmationButton", "cancelButton", "freeGemsButton"}},
      {6, {}},
      {7, {"challengeBox", "challengeObjectiveLabel"}},
      {8, {"challengeBox"}},
      {9, {"starterPackBox"}},
      {10, {"confirmationButton", "cancelButton", "ratingHero"}},
      {11, centre},
      {12, centre},
      {13, pair},
  };
  // The same popup is reused without hiding it in between, so a widget left over from the previous
  // set shows up as an extra. After set 5, for example, set 6 must have dropped all three buttons.
  for (const SetCase& c : cases) {
    SCOPED_TRACE("set " + std::to_string(c.set));
    popup->Show("Title", "Message", static_cast<Buttons>(c.set), nullptr, nullptr, 0.0f);
    const auto view = Popup();
    ASSERT_TRUE(view.has_value());
    EXPECT_EQ(view->title, "Title");
    EXPECT_EQ(view->message, "Message");
    EXPECT_THAT(view->visible, ElementsAreArray(c.visible));
  }
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(PopUpTest, TheDailyBonusHidesTheObjectiveAChallengeShowed) {
  popup->ShowChallengeMessage("Challenge", "Kill", Buttons::CHALLENGE, nullptr, "Kill 5", 300, 4);
  EXPECT_EQ(Text("PopUp/ChallengeBox/Objective"), "Kill 5");
  EXPECT_EQ(Text("PopUp/ChallengeBox/Reward"), "300");
  // The empty objective and the bonus set follow directly on the challenge, so its objective label
  // has to be hidden actively.
  popup->ShowChallengeMessage("Bonus", "Day 2", Buttons::DAILY_BONUS, nullptr, "", 50, 7);

  EXPECT_THAT(Popup()->visible, ElementsAre("challengeBox"));
  EXPECT_FALSE(Shown("PopUp/ChallengeBox/Objective"));
  // Kind 7 is none of the five: the gem icon of the challenge stays.
  EXPECT_EQ(popup->challengeRewardIcon->spriteName(), "icon_gem");
}

TEST_F(PopUpTest, ChallengeRewardIconsByKind) {
  // The position in this list is the reward kind, from 0 to 4.
  const char* sprites[] = {"icon_coin", "Spinel Crystal01", "Spinel Crystal04", "Spinel Crystal03",
                           "icon_gem"};
  for (int32_t kind = 0; kind < 5; ++kind) {
    popup->ShowChallengeMessage("t", "m", Buttons::CHALLENGE, nullptr, "o", 1, kind);
    EXPECT_EQ(popup->challengeRewardIcon->spriteName(), sprites[kind]) << "kind " << kind;
  }
}

struct PackOffer {
  bool gems;
  int32_t missing;
  // The pack number expected in iapPack after the offer.
  int32_t pack;
  const char* label;
};

// One popup in turn: a missing amount no pack covers keeps the previous offer.
TEST_F(PopUpTest, TheSmallestPackThatCoversTheMissingAmountIsOffered) {
  // The order of the rows matters. A pack equal to the amount is enough: 2000 gives pack 0 and
  // 130000 gives pack 5. No pack covers 200000, so pack 1 from the 5000 row stays, and 651 gems
  // likewise keep pack 0 from the row before.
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
    // Number and label are checked together, since a kept offer must keep both.
    EXPECT_EQ(popup->iapPack, offer.pack);
    EXPECT_EQ(Popup()->amount, offer.label);
  }
}

TEST_F(PopUpTest, ConfirmWithoutAnActionOnlyHides) {
  popup->Show("t", "m", Buttons::YES, nullptr, nullptr, 0.0f);
  ASSERT_TRUE(Press("PopUp/ButtonConfirmCenter"));
  EXPECT_FALSE(Popup().has_value());
  // With no action set, confirming closes the popup without sending and without reporting an
  // error.
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(PopUpTest, ConfirmAndCancelHideThenSendTheirOwnAction) {
  popup->Show("t", "m", Buttons::GOLD, std::make_shared<ButtonAction>(listener, "Number", 7),
              std::make_shared<ButtonAction>(listener, "Text", "no"), 0.0f);
  ASSERT_TRUE(Press("PopUp/ButtonConfirm"));
  EXPECT_FALSE(Popup().has_value());

  // Actions are kept until the next Show: the same popup again sends the same.
  popup->gameObject()->SetActive(true);
  popup->inScreen = true;
  ASSERT_TRUE(Press("PopUp/ButtonConfirm"));
  popup->Show("t", "m", Buttons::GOLD, To("Plain"),
              std::make_shared<ButtonAction>(listener, "Text", "no"), 0.0f);
  ASSERT_TRUE(Press("PopUp/ButtonCancel"));

  // The second "number 7" also shows that the zeroing in the receiver did not reach the stored
  // argument. Each press sends its own action and not the other one.
  EXPECT_THAT(Heard(), ElementsAre("number 7", "number 7", "text no"));
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(PopUpTest, AReceiverMayShowTheNextPopup) {
  // The press has to hide the popup before it sends the action. In the opposite order, the popup
  // opened by the receiver would be closed by the same press.
  popup->Show("t", "m", Buttons::YES, To("Again"), nullptr, 0.0f);
  ASSERT_TRUE(Press("PopUp/ButtonConfirmCenter"));

  EXPECT_THAT(Heard(), ElementsAre("again"));
  ASSERT_TRUE(Popup().has_value());
  EXPECT_EQ(Popup()->title, "Next");
  // The new popup was shown without an action, and the old one must not be put back once its send
  // returns.
  EXPECT_EQ(PopUpManager::action, nullptr);
}

TEST_F(PopUpTest, AnActionWhoseTargetIsGoneSendsNothingAndNamesTheMethod) {
  popup->Show("t", "m", Buttons::GOLD, To("Plain"), To("Text"), 0.0f);
  // The actions outlive their target here, so the press finds them set but pointing at a destroyed
  // object.
  engine::Object::DestroyImmediate(listener);
  ASSERT_TRUE(Press("PopUp/ButtonConfirm"));

  EXPECT_FALSE(Popup().has_value());
  EXPECT_THAT(Heard(), IsEmpty());
  // The popup still closes, and the single error quotes the method that could not be delivered.
  EXPECT_THAT(Errors(), ElementsAre(HasSubstr("\"Plain\"")));
}

TEST_F(PopUpTest, TheReviewIsAskedOnceAndItsAnswersLeadToTheHub) {
  GameObject* hub = GameObject::Create("_Main Camera");
  // Review answers are addressed to the object with this name. The listener on it lets the message
  // arrive without providing a handler for it.
  hub->AddComponent<Listener>();
  popup->ShowReview();
  EXPECT_EQ(Popup()->title, Localization::Get("STR_REVIEW_TITLE"));

  // The answer replaces the content; the popup never closes in between.
  ASSERT_TRUE(Press("PopUp/ButtonConfirm"));
  ASSERT_TRUE(Popup().has_value());
  EXPECT_EQ(*Popup(), (View{Localization::Get("STR_REVIEW_YESNO_TITLE"),
                            Localization::Get("STR_REVIEW_YES_MESSAGE"),
                            {"confirmationButtonCenter"},
                            {}}));
  // The answer's popup uses the centred button, and pressing it sends the message on.
  ASSERT_TRUE(Press("PopUp/ButtonConfirmCenter"));
  EXPECT_FALSE(Popup().has_value());
  // The error is the evidence wanted here: it shows that "ReviewYes" was sent.
  EXPECT_THAT(Errors(), ElementsAre(HasSubstr("ReviewYes")));  // the listener has no such handler

  // A second request must do nothing, because the first one has been recorded.
  popup->ShowReview();
  EXPECT_FALSE(Popup().has_value());
  engine::PlayerPrefs::Close();
  // The fallback of 0 differs from the expected 1, so a missing entry would fail the check.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("ShowReview", 0), 1);
}

TEST_F(PopUpTest, CancellingTheReviewAsksForFeedback) {
  popup->ShowReview();
  ASSERT_TRUE(Press("PopUp/ButtonCancel"));
  // Cancelling leads to a second popup as well, so the popup is still open and only its text has
  // changed.
  EXPECT_EQ(Popup()->message, Localization::Get("STR_REVIEW_NO_MESSAGE"));
}

TEST_F(PopUpTest, TheReviewNeedsARatingPicture) {
  // The picture is destroyed while the popup still has a field for it, which makes ShowReview
  // throw.
  engine::Object::DestroyImmediate(popup->ratingHero.get());
  EXPECT_THROW(popup->ShowReview(), std::exception);
  // A popup of another kind must still work after the failed call and must not carry over widgets
  // from it.
  popup->Show("t", "m", Buttons::YES, nullptr, nullptr, 0.0f);
  EXPECT_THAT(Popup()->visible, ElementsAre("confirmationButtonCenter"));
}

TEST_F(PopUpTest, PressesOutsideTheOpenPopupDoNotLand) {
  GameObject* button = GameObject::Create("Behind");
  button->AddComponent<UISprite>();
  button->AddComponent<engine::BoxCollider>();
  // An empty answer means the press would land. Checked before the popup opens, so the refusal
  // below is due to the popup and not to the button's setup.
  EXPECT_EQ(UIPlayer::WhyNotPressable("Behind"), "");
  popup->Show("t", "m", Buttons::YES, nullptr, nullptr, 0.0f);

  EXPECT_EQ(UIPlayer::WhyNotPressable("Behind"), "under the active PopUp");
  // The YES set shows just the centred button, so the cancel button exists but is inactive.
  EXPECT_EQ(UIPlayer::WhyNotPressable("PopUp/ButtonCancel"), "inactive in the hierarchy");
  EXPECT_EQ(UIPlayer::WhyNotPressable("PopUp/Nothing"), "not found");
  EXPECT_EQ(UIPlayer::WhyNotPressable("PopUp/Title"), "no enabled collider or button");
  // Press reports a failed press as a test failure of its own; the macro catches it and compares
  // its text, so this test can pass.
  EXPECT_NONFATAL_FAILURE(Press("Behind"), "\"Behind\": under the active PopUp");
}

TEST_F(PopUpTest, TheTraceTellsEachPopupAndPressInTurn) {
  // Each trace line starts with the frame count and the elapsed time, here 2 frames and 0.033
  // seconds. All three events fall in the same frame, and the press is noted before the hiding it
  // causes.
  StepFrames(2);
  popup->Show("Title", "Message", Buttons::GOLD, nullptr, nullptr, 0.0f);
  Press("PopUp/ButtonCancel");
  EXPECT_THAT(trace(),
              ElementsAre("2 0.033s popup Title | Message | confirmationButton, cancelButton",
                          "2 0.033s press PopUp/ButtonCancel", "2 0.033s popup hidden"));
  // The popup is now closed, so the same press is refused, and the refusal is added to the trace
  // too.
  EXPECT_NONFATAL_FAILURE(Press("PopUp/ButtonCancel"),
                          "\"PopUp/ButtonCancel\": inactive in the hierarchy");
  EXPECT_THAT(
      trace().back(),
      ::testing::EndsWith("press PopUp/ButtonCancel: could not land: inactive in the hierarchy"));
}

// --- The purchase wait -----------------------------------------------------

class PurchaseWaitTest : public PopUpTest {
 protected:
  PurchaseWaitTest() {
    // Paused before the wait begins, so a time-out counted in game time would not elapse.
    engine::Time::set_timeScale(0.0f);
    popup->BuyProductPopup();
  }
  static std::string Failed() { return Localization::Get("STR_IAP_FAIL_TITLE"); }
};

TEST_F(PurchaseWaitTest, FailsAfterTwentyFiveRealSecondsWhilePaused) {
  EXPECT_EQ(
      *Popup(),
      (View{Localization::Get("STR_IAP_TITLE"), Localization::Get("STR_IAP_PROCESSING"), {}, {}}));
  // Brackets the time-out: at 24.9 seconds the wait still shows, and within another 0.2 seconds
  // the failure must have replaced it.
  StepSeconds(24.9);
  EXPECT_EQ(Popup()->title, Localization::Get("STR_IAP_TITLE"));
  EXPECT_TRUE(StepUntil([] { return UIPlayer::Popup()->title == Failed(); }, 0.2));
  // The whole view is compared, because the wait has no buttons and the failure has to bring one
  // to close it with.
  EXPECT_EQ(*Popup(),
            (View{Failed(), Localization::Get("STR_IAP_FAIL"), {"confirmationButtonCenter"}, {}}));
}

TEST_F(PurchaseWaitTest, ASuccessBeforeTheTimeOutEndsTheWait) {
  // The purchase messages have an object of this name to go to, as in the review test.
  GameObject* hub = GameObject::Create("_Main Camera");
  StepSeconds(10.0);
  popup->PurchasedSucessPopup();
  (void)hub;
  // This reaches 40 seconds in all, well past the 25-second limit, so a time-out still running
  // would have replaced the success text.
  StepSeconds(30.0);
  EXPECT_EQ(Popup()->title, Localization::Get("STR_IAP_SUCCESS_TITLE"));
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(PurchaseWaitTest, TheBackKeyClosesTheWaitAndNoFailureFollows) {
  StepSeconds(5.0);
  // The wait has no button, which leaves the back key as the way out used here.
  Back();
  EXPECT_FALSE(Popup().has_value());
  // At 35 seconds the limit has passed; a time-out not ended by the closing would have reopened
  // the popup with the failure.
  StepSeconds(30.0);
  EXPECT_FALSE(Popup().has_value());
}

// --- One popup per scene ------------------------------------------------------

TEST_F(PopUpTest, AfterASceneLoadTheInstanceIsTheNewScenesPopup) {
  // The new scene places its own popup from the same template, so there are two candidates for the
  // instance during the change.
  engine::SceneManager::RegisterScene("next", [] { Place("Prefabs/PopUp"); });
  engine::SceneManager::LoadScene("next");
  StepFrames(1);

  ASSERT_NE(PopUpManager::instance.get(), nullptr);
  // The old pointer serves as an address to compare with and is not followed, since its popup
  // belongs to the scene that was left.
  EXPECT_NE(PopUpManager::instance.get(), popup);
  EXPECT_EQ(PopUpManager::instance->gameObject()->scene().name(), "next");
  EXPECT_FALSE(PopUpManager::instance->inScreen);
}

TEST_F(PopUpTest, AButtonActionCarriesOneArgumentAndKeepsItsOwn) {
  const ButtonAction plain(listener, "Plain");
  const ButtonAction number(listener, "Number", 7);
  ButtonAction text;
  // Init on a default-made action must give the same result as the constructor with arguments.
  text.Init(listener, "Text", "hello");
  for (const ButtonAction* a :
       std::initializer_list<const ButtonAction*>{&plain, &number, &number, &text}) {
    a->Send();
  }

  // A handler that changes its argument does not change the kept one.
  EXPECT_THAT(Heard(), ElementsAre("plain", "number 7", "number 7", "text hello"));
  // An action made without an argument stores an empty value, which can be told apart from a
  // stored 0.
  EXPECT_FALSE(plain.parameters.has_value());
  ASSERT_NE(number.parameters.As<int>(), nullptr);
  EXPECT_EQ(*number.parameters.As<int>(), 7);
  // Asking for another type yields null and not a converted value, so the caller has to name the
  // exact type that was stored.
  EXPECT_EQ(number.parameters.As<float>(), nullptr);
  EXPECT_THAT(Errors(), IsEmpty());
}

}  // namespace
}  // namespace game_test
