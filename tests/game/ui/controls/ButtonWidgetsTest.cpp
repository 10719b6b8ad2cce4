/*
 * Checks the button scripts by building one object at a time, sending it messages or touch events,
 * and reading back colour, collider, sprite or received calls. Fields are set before the first
 * frame or before activation, because the scripts read them when they start. The tint tests then
 * let 0.3 seconds pass before comparing colours. A recording component with a static list stands
 * in for the game objects that message buttons address.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/controls/Button.h"
#include "game/ui/controls/ButtonCallFunc.h"
#include "game/ui/controls/LabelDebugger.h"
#include "game/ui/controls/UIButtonExtended.h"
#include "game/ui/controls/UIButtonMessageExtended.h"
#include "game/ui/controls/UIButtonState.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/media/Light.h"
#include "platform/engine/media/Material.h"
#include "platform/engine/media/Renderer.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/Widgets.h"
#include "tests/support/RuntimeFixture.h"

namespace game_test {
namespace {

using engine::Color;
using engine::GameObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The three colours differ from each other, so a colour alone tells which state the button ended
// in.
const Color kNormal(1.0f, 0.8f, 0.6f, 1.0f);
const Color kDisabled(0.3f, 0.3f, 0.3f, 1.0f);
const Color kLocked(0.1f, 0.1f, 0.1f, 1.0f);

// Remembers what the buttons send it.
class Heard : public engine::Behaviour {
  ENGINE_COMPONENT(Heard, engine::Behaviour)

 public:
  static void DeclareMessages(engine::MessageTable& table) {
    table.Add({{"Cast", &Heard::Cast}, {"CastFrom", &Heard::CastFrom}});
  }
  void Cast() { calls.push_back(gameObject()->name()); }
  void CastFrom(engine::GameObject* from) {
    // Both names are kept, so a test can check the receiver and the sender passed as argument: "a
    // from btn".
    calls.push_back(gameObject()->name() + " from " + from->name());
  }
  // Shared by all receivers, in order of arrival; cleared by the fixture's constructor and again
  // inside tests that count calls more than once.
  static inline std::vector<std::string> calls;
};

class ButtonWidgetsTest : public testing_support::RuntimeFixture {
 protected:
  ButtonWidgetsTest() { Heard::calls.clear(); }

  // A skill button: a sprite of the normal colour with a collider.
  UIButtonExtended* MakeExtended(bool unlocked, bool enabled) {
    GameObject* go = GameObject::Create("skill");
    go->AddComponent<UISprite>()->set_color(kNormal);
    go->AddComponent<engine::BoxCollider>();
    // The sprite and collider are added first, so both are present by the time the button starts
    // on the next frame.
    auto* button = go->AddComponent<UIButtonExtended>();
    button->IsUnlocked = unlocked;
    button->IsEnabled = enabled;
    button->disabledColor = kDisabled;
    button->lockedColor = kLocked;
    return button;
  }
  static Color ColorOf(const engine::Component* c) { return c->GetComponent<UISprite>()->color(); }
};

struct ExtendedCase {
  const char* name;
  bool unlocked;
  bool enabled;
  std::vector<std::string> messages;  // "Lock", "Unlock", "Enable+" or "Enable-"
  // Expected isEnabled() of the button, which is a separate matter from its IsEnabled field.
  bool collider;
  Color color;
};

TEST_F(ButtonWidgetsTest, LockingUnlockingAndEnablingSetTheColliderAndTheColour) {
  // Colour and collider do not change together. Lock recolours at once but leaves the collider on,
  // so "lock an enabled button" ends locked in colour yet still enabled. A following Enable+ then
  // turns the collider off, because enabling a locked button is refused.
  const ExtendedCase cases[] = {
      {"unlocked and enabled", true, true, {}, true, kNormal},
      {"unlocked, not enabled", true, false, {}, false, kDisabled},
      {"locked at start", false, true, {}, false, kLocked},
      {"enable a locked button", false, false, {"Enable+"}, false, kLocked},
      {"unlock then disable", false, false, {"Unlock", "Enable-"}, false, kDisabled},
      {"unlock then enable", false, false, {"Unlock", "Enable+"}, true, kNormal},
      // Unlocking recolours at once but leaves the collider to the next Enable.
      {"unlock alone", false, false, {"Unlock"}, false, kNormal},
      {"lock an enabled button", true, true, {"Lock"}, true, kLocked},
      {"lock then enable", true, true, {"Lock", "Enable+"}, false, kLocked},
      {"enable then lock", true, false, {"Enable+", "Lock"}, true, kLocked},
  };
  for (const ExtendedCase& c : cases) {
    SCOPED_TRACE(c.name);
    UIButtonExtended* button = MakeExtended(c.unlocked, c.enabled);
    StepFrames(1);
    for (const std::string& m : c.messages) {
      if (m == "Enable+" || m == "Enable-") {
        // The comparison supplies the argument: "Enable+" sends true and "Enable-" sends false.
        button->gameObject()->SendMessage("Enable", m == "Enable+");
      } else {
        button->gameObject()->SendMessage(m);
      }
    }
    // Colours are compared exactly, so the wait has to outlast the tint; a shorter one could catch
    // a blend of two colours.
    StepSeconds(0.3);
    EXPECT_EQ(button->isEnabled(), c.collider);
    EXPECT_EQ(ColorOf(button), c.color);
    // This applies to "locked at start", which asks for IsEnabled = true: starting locked has to
    // clear the field itself, not just the collider.
    if (!c.unlocked && c.messages.empty()) {
      EXPECT_FALSE(button->IsEnabled);
    }
    // Each case builds a fresh "skill" object, so no lock state carries over to the next.
    engine::Object::DestroyImmediate(button->gameObject());
  }
}

TEST_F(ButtonWidgetsTest, LockingIsLogged) {
  UIButtonExtended* button = MakeExtended(true, true);
  StepFrames(1);
  button->Lock();
  // The matcher wants exactly one entry, so a second log line would fail the test as well.
  EXPECT_THAT(Logged(), ElementsAre("Lock button extended: skill"));
}

TEST_F(ButtonWidgetsTest, PressAndHoverTintAndTheHeldFlagFollowsTheTouch) {
  UIButtonExtended* button = MakeExtended(true, true);
  // The pressed colour is set by hand to differ from the normal one, while the hover colour is
  // left at the button's default.
  button->pressed = Color(0.5f, 0.5f, 0.5f, 1.0f);
  StepFrames(1);
  Widgets::Press(button->gameObject());
  StepSeconds(0.3);
  EXPECT_TRUE(button->isClicked());
  EXPECT_EQ(ColorOf(button), button->pressed);
  // The release is followed by a full wait, so the hover tint below starts from the settled normal
  // colour and not from the pressed one.
  Widgets::Release(button->gameObject());
  StepSeconds(0.3);
  EXPECT_FALSE(button->isClicked());
  EXPECT_EQ(ColorOf(button), kNormal);
  Widgets::Hover(button->gameObject());
  StepSeconds(0.3);
  EXPECT_EQ(ColorOf(button), button->hover);
}

TEST_F(ButtonWidgetsTest, TheNormalColourComesFromAWidgetARendererOrALight) {
  GameObject* lit = GameObject::Create("lit");
  lit->AddComponent<engine::Light>()->set_color(kNormal);
  // No sprite here: the button has to take its normal colour from the light. IsUnlocked and
  // lockedColor are left alone, so the grey expected below comes from their defaults.
  auto* byLight = lit->AddComponent<UIButtonExtended>();
  GameObject* drawn = GameObject::Create("drawn");
  drawn->AddComponent<engine::Renderer>()->material()->set_color(kDisabled);
  auto* byRenderer = drawn->AddComponent<UIButtonExtended>();
  StepSeconds(0.3);
  // The stored normal colour is checked after the locked tint has been applied, which shows that
  // the button read it before painting over it.
  EXPECT_EQ(byLight->defaultColor(), kNormal);
  EXPECT_EQ(byRenderer->defaultColor(), kDisabled);
  // Locked, both tint their own kind of colour.
  EXPECT_EQ(lit->GetComponent<engine::Light>()->color(), Color::grey());
  EXPECT_EQ(drawn->GetComponent<engine::Renderer>()->material()->color(), Color::grey());
  // Having found something to tint, the button stays switched on, unlike the bare one in the next
  // test.
  EXPECT_TRUE(byLight->enabled());
}

TEST_F(ButtonWidgetsTest, WithNothingToTintTheButtonSwitchesOffButStillReportsTheTouch) {
  GameObject* go = GameObject::Create("bare");
  go->AddComponent<engine::BoxCollider>();
  auto* button = go->AddComponent<UIButtonExtended>();
  button->IsUnlocked = true;
  button->IsEnabled = true;
  StepFrames(1);
  // The component switches itself off even though unlocked and enabled were both requested.
  EXPECT_FALSE(button->enabled());
  // The handlers are called directly on the disabled component: the held flag must still be set,
  // and the missing widget must not cause an error.
  button->OnHover(true);
  button->OnPress(true);
  EXPECT_TRUE(button->isClicked());
  EXPECT_THAT(Errors(), IsEmpty());
}

// --- Message buttons ------------------------------------------------------------

struct TriggerCase {
  UIButtonMessageExtended::Trigger trigger;
  const char* touch;
};

TEST_F(ButtonWidgetsTest, AMessageButtonSendsOnItsTriggerOnly) {
  using T = UIButtonMessageExtended::Trigger;
  const char* touches[] = {"press", "release", "over", "out", "click", "double"};
  // Each trigger is paired with the one touch that should fire it. Every button gets all six
  // touches, which makes 36 combinations with 6 expected calls.
  const TriggerCase cases[] = {{T::OnPress, "press"},    {T::OnRelease, "release"},
                               {T::OnMouseOver, "over"}, {T::OnMouseOut, "out"},
                               {T::OnClick, "click"},    {T::OnDoubleClick, "double"}};
  GameObject* receiver = GameObject::Create("receiver");
  receiver->AddComponent<Heard>();
  for (const TriggerCase& c : cases) {
    auto* button = GameObject::Create("btn")->AddComponent<UIButtonMessageExtended>();
    // Buttons from earlier rounds stay in the scene and share this receiver, but the touches are
    // delivered straight to the current button, so they add no calls.
    button->target = receiver;
    button->functionName = "Cast";
    button->trigger = c.trigger;
    StepFrames(1);
    for (const char* touch : touches) {
      Heard::calls.clear();
      const std::string t = touch;
      if (t == "press") button->OnPress(true);
      if (t == "release") button->OnPress(false);
      if (t == "over") button->OnHover(true);
      if (t == "out") button->OnHover(false);
      if (t == "click") button->OnClick();
      if (t == "double") button->OnDoubleClick();
      // Exactly one call is wanted on a match, so a button that sent twice would fail too. The
      // message names the button's trigger first, then the touch.
      EXPECT_EQ(Heard::calls.size(), t == c.touch ? 1u : 0u) << c.touch << " button, " << touch;
    }
  }
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(ButtonWidgetsTest, IncludingChildrenReachesEveryActiveOneWithTheButtonsObject) {
  GameObject* root = GameObject::Create("skills");
  root->AddComponent<Heard>();
  for (const char* name : {"a", "b", "off"}) {
    GameObject* child = GameObject::Create(name);
    child->transform()->SetParent(root->transform());
    child->AddComponent<Heard>();
    // Switched off after its receiver is added, so the child could hear the message were it
    // active; its absence below is due to the inactive state.
    if (std::string(name) == "off") child->SetActive(false);
  }
  auto* button = GameObject::Create("btn")->AddComponent<UIButtonMessageExtended>();
  button->target = root;
  button->functionName = "CastFrom";
  button->includeChildren = true;
  // Sent by name instead of calling Send directly, which also checks that the button declares
  // "Send" as a message. The back key's test buttons answer the same name.
  button->gameObject()->SendMessage("Send");
  // The target itself comes first, then its active children in the order they were attached.
  EXPECT_THAT(Heard::calls, ElementsAre("skills from btn", "a from btn", "b from btn"));

  Heard::calls.clear();
  // With no function name there is nothing to call, and Send must return without reaching a
  // receiver.
  button->functionName.clear();
  button->Send();
  EXPECT_THAT(Heard::calls, IsEmpty());
}

TEST_F(ButtonWidgetsTest, WithoutATargetTheMessageGoesToTheButtonOrTheHero) {
  GameObject* hero = GameObject::Create("hero");
  // The hero is found by this tag, not by the object's name.
  hero->set_tag("Player");
  hero->AddComponent<Heard>();
  GameObject* own = GameObject::Create("own");
  own->AddComponent<Heard>();
  auto* plain = own->AddComponent<UIButtonMessageExtended>();
  plain->functionName = "Cast";
  auto* toHero = GameObject::Create("toHero")->AddComponent<UIButtonMessageExtended>();
  toHero->functionName = "Cast";
  // Both buttons lack a target; this flag alone decides between the tagged hero and the button's
  // own object.
  toHero->isTargetPlayer = true;
  StepFrames(1);
  plain->Send();
  toHero->Send();
  // Without children, no argument: the receiver is told no sender.
  EXPECT_THAT(Heard::calls, ElementsAre("own", "hero"));
  // The fallback is stored in the target field, so it can be seen after the send.
  EXPECT_EQ(plain->target.get(), own);
}

// --- Two-state buttons -----------------------------------------------------------

TEST_F(ButtonWidgetsTest, AStateButtonSwitchesItsSpriteAndItsButtonOnlyWhenAsked) {
  for (const bool setButton : {false, true}) {
    SCOPED_TRACE(setButton ? "with the button" : "sprite only");
    GameObject* go = GameObject::Create("mode");
    // Kept inactive while the fields are filled, so the switch made on creation happens at
    // SetActive(true) and already sees the sprite names and isEnabled = false.
    go->SetActive(false);
    GameObject* art = GameObject::Create("art");
    // The sprite sits on a child and is not assigned to the state button, which has to find it and
    // fill its background field.
    art->transform()->SetParent(go->transform());
    auto* sprite = art->AddComponent<UISprite>();
    auto* uiButton = go->AddComponent<UIButton>();
    auto* state = go->AddComponent<UIButtonState>();
    state->spriteEnabled = "btn_on";
    state->spriteDisabled = "btn_off";
    state->isEnabled = false;
    state->m_setUIButton = setButton;
    go->SetActive(true);

    // The switch on creation changes the sprite alone.
    EXPECT_EQ(sprite->spriteName(), "btn_off");
    EXPECT_TRUE(uiButton->isEnabled());
    EXPECT_EQ(state->background.get(), sprite);
    EXPECT_EQ(state->m_button.get(), uiButton);

    // The value equals the one already held, yet the call must still do its work: this is the
    // first time the UIButton may be touched.
    state->SetEnable(false);
    // With m_setUIButton false the UIButton stays enabled, and with it true the UIButton goes off,
    // hence the negation.
    EXPECT_EQ(uiButton->isEnabled(), !setButton);
    state->SetEnable(true);
    EXPECT_EQ(sprite->spriteName(), "btn_on");
    EXPECT_TRUE(uiButton->isEnabled());
    EXPECT_TRUE(state->isEnabled);
  }
}

// --- Debug labels and older scripts ------------------------------------------------

TEST_F(ButtonWidgetsTest, ADebugLabelWaitsBehindUntilItsKindOfValueComes) {
  struct Case {
    LabelDebugger::Type type;
    const char* shown;
  };
  const Case cases[] = {{LabelDebugger::Type::seed, "Seed: 42"},
                        {LabelDebugger::Type::gold, "Gold ganho: 42"},
                        {LabelDebugger::Type::enemies, "Enemies killed: 3/9"}};
  for (const Case& c : cases) {
    // A new object for each type, filled while inactive so the label's type is known before the
    // script starts.
    GameObject* go = GameObject::Create("LabelDebugger");
    go->SetActive(false);
    auto* label = go->AddComponent<UILabel>();
    go->AddComponent<LabelDebugger>()->type = c.type;
    go->SetActive(true);
    EXPECT_EQ(label->depth(), -1000);
    // Every label gets both kinds of value. Seed and gold take the number and must not let the
    // later text replace it; enemies takes the text "3/9".
    go->SendMessage("Init", 42);
    go->SendMessage("Init", std::string("3/9"));
    EXPECT_EQ(label->depth(), 1000);
    EXPECT_EQ(label->text(), c.shown);
    // Hiding works by depth alone: the label drops back to -1000 and is not switched off.
    go->SendMessage("Deactivate");
    EXPECT_EQ(label->depth(), -1000);
  }
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(ButtonWidgetsTest, OlderButtonsTintTheirPictureAndKeepItsAlpha) {
  GameObject* go = GameObject::Create("old");
  go->AddComponent<engine::Image>()->set_color(Color(1, 1, 1, 0.5f));
  auto* old = go->AddComponent<Button>();
  // Both older scripts sit on one object and tint the same picture, so the second part starts from
  // the colour the first part left.
  auto* skill = go->AddComponent<ButtonCallFunc>();
  StepFrames(1);
  // Three channels are passed; the fourth must come from the picture, so 0.5 survives.
  old->SetColor(0.2f, 0.4f, 0.6f);
  EXPECT_EQ(go->GetComponent<engine::Image>()->color(), Color(0.2f, 0.4f, 0.6f, 0.5f));

  go->SendMessage("Enable", false);  // locked: nothing
  EXPECT_EQ(go->GetComponent<engine::Image>()->color(), Color(0.2f, 0.4f, 0.6f, 0.5f));
  go->SendMessage("Unlock");
  // The same message as before the unlock, so the difference in result is due to the lock alone.
  go->SendMessage("Enable", false);
  // About 0.118 in each colour channel, again with the picture's alpha of 0.5 left untouched.
  const float dim = 30.0f / 255.0f;
  EXPECT_EQ(go->GetComponent<engine::Image>()->color(), Color(dim, dim, dim, 0.5f));
  EXPECT_TRUE(skill->isUnlocked);
  EXPECT_FALSE(skill->isEnabled);
}

}  // namespace
}  // namespace game_test
