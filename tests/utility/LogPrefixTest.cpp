/*
 * Checks the class prefix that starts a log line: the simple class name, enclosed as asked, and
 * wrapped in a colour tag when running in the editor. A colour comes from the attribute a class
 * declares for itself, either its own value or the default of its kind; a class without one keeps
 * a plain name. The small classes below cover these cases, and hand-built TypeInfo values cover
 * names and kinds that they do not.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/core/Application.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/TypeInfo.h"
#include "tests/support/RuntimeFixture.h"
#include "utility/BrumelClass.h"
#include "utility/DebugU.h"
#include "utility/EnclosingType.h"
#include "utility/GeneralClassType.h"
#include "utility/ObjectExtensions.h"

namespace utility_test {
namespace {

using Brumel::DebugU;
using Brumel::EnclosingType;
using Brumel::ObjectExtensions;
using Brumel::Internal::BrumelClass;
using Brumel::Internal::GeneralClassType;
using Brumel::Internal::NotImplementedError;
using engine::Application;
using engine::TypeInfo;

// Has a name but no attribute, so its prefix stays uncoloured in the editor.
class Unmarked {
  BRUMEL_TYPE_NAME(Unmarked)
};

class Controller {
  BRUMEL_CLASS(Controller, StaticController)
  BRUMEL_TYPE_NAME(Controller)
};

// Inherits its base's attribute and name in C++ terms, but carries neither.
class DerivedController : public Controller {
  BRUMEL_TYPE_NAME(DerivedController)
};

// Has an attribute, but of the kind Unclassified, so the presence of an attribute is not enough to
// decide on colouring.
class Unclassed {
  BRUMEL_CLASS(Unclassed, Unclassified)
  BRUMEL_TYPE_NAME(Unclassed)
};

// Brings its own colour, which replaces the default of its kind. The top three bytes of 0x336699FF
// become #336699 and the last, the alpha, is dropped.
class Tinted {
  BRUMEL_CLASS_COLOR(Tinted, StaticManager, 0x336699FFu)
  BRUMEL_TYPE_NAME(Tinted)
};

class Gauge : public engine::Behaviour {
  ENGINE_COMPONENT(Gauge, engine::Behaviour)
  BRUMEL_CLASS(Gauge, InstantiatedController)
};

// Declares no attribute of its own, so it must not take over the colour of Gauge.
class SubGauge : public Gauge {
  ENGINE_COMPONENT(SubGauge, Gauge)
};

class LogPrefix : public testing_support::RuntimeFixture {};

TEST_F(LogPrefix, EnclosesTheNameAsAskedAndLeavesItBareForNoneOrUnknownValues) {
  struct Case {
    int enclosing;
    std::string device;
    std::string editor;
  };
  const std::vector<Case> cases = {
      {0, "DebugU", "<color=#A082FF>DebugU</color>"},
      {1, "[DebugU]", "[<color=#A082FF>DebugU</color>]"},
      {2, "(DebugU)", "(<color=#A082FF>DebugU</color>)"},
      {3, "{DebugU}", "{<color=#A082FF>DebugU</color>}"},
      {4, "<DebugU>", "<<color=#A082FF>DebugU</color>>"},
      {5, "DebugU", "<color=#A082FF>DebugU</color>"},
      {-1, "DebugU", "<color=#A082FF>DebugU</color>"},
  };
  for (const Case& c : cases) {
    // The cast lets 5 and -1 through as values outside the known ones; both must give the bare
    // name, as 0 does.
    const auto enclosing = static_cast<EnclosingType>(c.enclosing);
    Application::set_isEditor(false);
    EXPECT_EQ(ObjectExtensions::GetClassLogPrefix<DebugU>(enclosing), c.device) << c.enclosing;
    // The flag changes between two calls for the same class, so a prefix kept from the first call
    // would fail the second check.
    Application::set_isEditor(true);
    EXPECT_EQ(ObjectExtensions::GetClassLogPrefix<DebugU>(enclosing), c.editor) << c.enclosing;
  }
}

TEST_F(LogPrefix, TheEditorColoursOnlyAClassThatDeclaresAKindItself) {
  Application::set_isEditor(true);
  EXPECT_EQ(ObjectExtensions::GetClassLogPrefix<Controller>(EnclosingType::Brackets),
            "[<color=#FFCD22>Controller</color>]");
  EXPECT_EQ(ObjectExtensions::GetClassLogPrefix<DerivedController>(EnclosingType::Brackets),
            "[DerivedController]");
  EXPECT_EQ(ObjectExtensions::GetClassLogPrefix<Unmarked>(EnclosingType::Brackets), "[Unmarked]");
  // Unclassified has no colour of its own; reading one would throw.
  EXPECT_EQ(ObjectExtensions::GetClassLogPrefix<Unclassed>(EnclosingType::Brackets), "[Unclassed]");
  EXPECT_EQ(ObjectExtensions::GetClassLogPrefix<Tinted>(EnclosingType::None),
            "<color=#336699>Tinted</color>");
}

TEST_F(LogPrefix, ComponentsAreNamedAndColouredByTheirRunTimeClass) {
  engine::GameObject* go = engine::GameObject::Create("Dial");
  // The references are of the base type, so the name and colour can only come from the object's
  // run-time class.
  const engine::Component& gauge = *go->AddComponent<Gauge>();
  const engine::Component& sub = *go->AddComponent<SubGauge>();
  EXPECT_EQ(ObjectExtensions::GetObjectClassLogPrefix(sub, EnclosingType::Brackets), "[SubGauge]");
  Application::set_isEditor(true);
  EXPECT_EQ(ObjectExtensions::GetObjectClassLogPrefix(gauge, EnclosingType::Brackets),
            "[<color=#FFCD22>Gauge</color>]");
  EXPECT_EQ(ObjectExtensions::GetObjectClassLogPrefix(sub, EnclosingType::Brackets), "[SubGauge]");
  EXPECT_EQ(ObjectExtensions::GetClassLogPrefix<Gauge>(EnclosingType::None),
            "<color=#FFCD22>Gauge</color>");
}

TEST_F(LogPrefix, UsesTheSimpleNameWithoutNamespaceOrTemplateArguments) {
  // Namespaces are dropped, so Brumel::Game::GameTimer gives GameTimer, and so is the template
  // argument, which leaves Singleton.
  const TypeInfo qualified("Brumel::Game::GameTimer", nullptr, std::nullopt, nullptr);
  const TypeInfo generic("Singleton<GameTimerManager>", nullptr, std::nullopt, nullptr);
  EXPECT_EQ(ObjectExtensions::GetClassLogPrefix(qualified, EnclosingType::Brackets), "[GameTimer]");
  EXPECT_EQ(ObjectExtensions::GetClassLogPrefix(generic, EnclosingType::Brackets), "[Singleton]");
}

TEST_F(LogPrefix, AKindWithoutADefaultColourFailsInTheEditorUnlessItHasItsOwnColour) {
  const TypeInfo odd("Odd", nullptr, TypeInfo::ClassAttribute{16, std::nullopt}, nullptr);
  const TypeInfo oddTinted("OddTinted", nullptr, TypeInfo::ClassAttribute{16, 0x01ABFF80u},
                           nullptr);
  // On a device no colour is needed, so a kind without a default does not throw until the editor
  // flag is set.
  EXPECT_EQ(ObjectExtensions::GetClassLogPrefix(odd, EnclosingType::Brackets), "[Odd]");
  Application::set_isEditor(true);
  EXPECT_THROW(ObjectExtensions::GetClassLogPrefix(odd, EnclosingType::Brackets),
               NotImplementedError);
  // The class's own colour makes the default unnecessary, so nothing throws; 0x01ABFF80 gives
  // 01ABFF without its alpha.
  EXPECT_EQ(ObjectExtensions::GetClassLogPrefix(oddTinted, EnclosingType::Brackets),
            "[<color=#01ABFF>OddTinted</color>]");
}

TEST(BrumelClassColour, EachKindHasItsDefaultColourAndOthersHaveNone) {
  struct Case {
    int kind;
    std::optional<engine::Color32> colour;
  };
  // 3 is 1 and 2 together and 192 is 64 and 128: each part has a colour alone, but the combined
  // value has none, so kinds are matched whole and not bit by bit.
  const std::vector<Case> cases = {
      {1, engine::Color32{128, 199, 79, 255}},
      {2, engine::Color32{128, 199, 79, 255}},
      {4, engine::Color32{255, 205, 34, 255}},
      {8, engine::Color32{255, 205, 34, 255}},
      {64, engine::Color32{160, 130, 255, 255}},
      {256, engine::Color32{160, 130, 255, 255}},
      {128, engine::Color32{184, 215, 255, 255}},
      {0, std::nullopt},
      {16, std::nullopt},
      {3, std::nullopt},
      {192, std::nullopt},
  };
  for (const Case& c : cases) {
    const BrumelClass attribute(static_cast<GeneralClassType>(c.kind));
    EXPECT_FALSE(attribute.customColor.has_value());
    if (c.colour) {
      EXPECT_EQ(attribute.defaultLogColor(), *c.colour) << "kind " << c.kind;
    } else {
      EXPECT_THROW(attribute.defaultLogColor(), NotImplementedError) << "kind " << c.kind;
    }
  }
}

}  // namespace
}  // namespace utility_test
