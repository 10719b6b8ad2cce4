/*
 * Loads one shipped template that holds the engine components and checks that the values in its
 * file reach the live objects. Most tests call Kit() for a fresh copy in the scene, pick a named
 * child with Child() and read the component on it. One test goes through a table of children and
 * their expected fields; the others use the loaded parts: a ray against the box, a clip that fires
 * its event, and materials shared between copies. Errors() is the second witness, since a field
 * that fails to load is expected to show up in the log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/Resources.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/LinkEngineComponents.h"
#include "platform/engine/core/Message.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/media/Animation.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/media/AudioListener.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/engine/media/Camera.h"
#include "platform/engine/media/Light.h"
#include "platform/engine/media/ParticleSystem.h"
#include "platform/engine/media/Renderer.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/RaycastHit.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"
#include "tests/support/RuntimeFixture.h"

namespace component_fields_test {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Hears the clip events of the shipped animation.
class HitListener : public engine::Behaviour {
  ENGINE_COMPONENT(HitListener, engine::Behaviour)

 public:
  // Ties the name "Hit", which the clip's event carries as text, to the method. Without this entry
  // the event would have no receiver here.
  static void DeclareMessages(engine::MessageTable& table) {
    table.Add({{"Hit", &HitListener::Hit}});
  }
  void Hit(int value) { hits.push_back(value); }
  // Arguments in order of arrival, so a test sees both how often the event came and what it
  // carried.
  std::vector<int> hits;
};

class ComponentFields : public testing_support::RuntimeFixture {
 protected:
  // Runs before the body of each test, so the component types are linked in before the template is
  // loaded and its classes are looked up by name.
  ComponentFields() { engine::LinkEngineComponents(); }

  // The shipped template with every engine component, copied into the scene so
  // that its behaviours wake.
  GameObject* Kit() {
    // Returns the template itself, not a scene object. Changes to it can show in later copies, so
    // tests that want a scene object take the copy made below.
    GameObject* kit = engine::Resources::Load("Tests/engine_components");
    // EXPECT is used because ASSERT can only leave a function that returns void. The explicit null
    // return below stops the copy instead, and callers assert on the result.
    EXPECT_NE(kit, nullptr);
    EXPECT_THAT(Errors(), IsEmpty());
    if (kit == nullptr) return nullptr;
    return engine::Instantiate(*kit, Vector3::zero(), engine::Quaternion::identity());
  }

  // Gives null for a missing child rather than failing, so the caller decides how to report it.
  static GameObject* Child(GameObject& root, const std::string& name) {
    engine::Transform* found = root.transform()->Find(name);
    return found != nullptr ? found->gameObject() : nullptr;
  }
};

TEST_F(ComponentFields, TheRegistryNamesEveryEngineComponent) {
  for (const char* name :
       {"BoxCollider", "SphereCollider", "CapsuleCollider", "CharacterController", "Rigidbody",
        "Animation", "Animator", "AudioSource", "AudioListener", "ParticleSystem", "Renderer",
        "Light", "Camera"}) {
    SCOPED_TRACE(name);
    const engine::ComponentRegistry::Entry* entry = engine::ComponentRegistry::Find(name);
    // Ends the test at the first missing name, since the lines below read through the entry.
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->type->name(), name);
    // A name must lead to one type; an ambiguous entry could not tell a content file which class
    // it means.
    EXPECT_FALSE(entry->ambiguous);
  }
}

// Pairs the name of a child in the template with the checks for it. An ASSERT inside a check
// returns from that function only, so the loop still goes on to the next child.
struct FieldCase {
  const char* object;
  std::function<void(GameObject&)> check;
};

// Floats are compared exactly on purpose: a number such as 0.4 in the file must become the same
// float as the literal 0.4f.
TEST_F(ComponentFields, EveryKindArrivesWithItsValues) {
  const std::vector<FieldCase> cases = {
      {"box",
       [](GameObject& go) {
         const auto* box = go.GetComponent<engine::BoxCollider>();
         ASSERT_NE(box, nullptr);
         EXPECT_TRUE(box->isTrigger());
         EXPECT_EQ(box->center(), Vector3(0, 1, 0));
         // Three different lengths, so swapped axes would be noticed. The raycast test below works
         // out its distances from this size and centre.
         EXPECT_EQ(box->size(), Vector3(2, 3, 4));
       }},
      {"sphere",
       [](GameObject& go) {
         const auto* sphere = go.GetComponent<engine::SphereCollider>();
         ASSERT_NE(sphere, nullptr);
         EXPECT_FALSE(sphere->isTrigger());
         EXPECT_EQ(sphere->center(), Vector3(0, 1, 0));
         EXPECT_EQ(sphere->radius(), 1.5f);
       }},
      {"capsule",
       [](GameObject& go) {
         const auto* capsule = go.GetComponent<engine::CapsuleCollider>();
         ASSERT_NE(capsule, nullptr);
         EXPECT_EQ(capsule->radius(), 0.25f);
         EXPECT_EQ(capsule->height(), 3.0f);
         EXPECT_EQ(capsule->direction(), 2);
       }},
      {"controller",
       [](GameObject& go) {
         const auto* controller = go.GetComponent<engine::CharacterController>();
         ASSERT_NE(controller, nullptr);
         EXPECT_EQ(controller->center(), Vector3(0, 0.9f, 0));
         EXPECT_EQ(controller->radius(), 0.4f);
         EXPECT_EQ(controller->height(), 1.8f);
       }},
      {"body",
       [](GameObject& go) {
         const auto* body = go.GetComponent<engine::Rigidbody>();
         ASSERT_NE(body, nullptr);
         EXPECT_EQ(body->mass(), 2.5f);
         EXPECT_EQ(body->drag(), 0.5f);
         EXPECT_EQ(body->angularDrag(), 0.25f);
         EXPECT_FALSE(body->useGravity());
         EXPECT_TRUE(body->isKinematic());
       }},
      {"animation",
       [](GameObject& go) {
         const auto* animation = go.GetComponent<engine::Animation>();
         ASSERT_NE(animation, nullptr);
         EXPECT_EQ(animation->wrapMode(), engine::WrapMode::Loop);
         // Asserted before the states are looked up by name: the two clips are "attack" and
         // "idle".
         ASSERT_EQ(animation->GetClipCount(), 2);
         const engine::AnimationState* attack = animation->GetState("attack");
         ASSERT_NE(attack, nullptr);
         EXPECT_EQ(attack->length(), 0.8f);
         // The clip has a wrap mode of its own, Once, beside the component's Loop; loading must
         // not let one overwrite the other.
         EXPECT_EQ(attack->clip()->wrapMode, engine::WrapMode::Once);
         // Guards the index below, which would read past the end if the event were lost.
         ASSERT_EQ(attack->clip()->events.size(), 1u);
         const engine::AnimationEvent& hit = attack->clip()->events[0];
         // Half way through the 0.8 s clip. The event test further down steps past this time and
         // expects the argument 3.
         EXPECT_EQ(hit.time, 0.4f);
         EXPECT_EQ(hit.functionName, "Hit");
         EXPECT_EQ(hit.argument, engine::AnimationEventArgument::Int);
         // The value that belongs to the Int kind checked above; HitListener receives it as its
         // int.
         EXPECT_EQ(hit.intParameter, 3);
         ASSERT_NE(animation->GetState("idle"), nullptr);
         EXPECT_EQ(animation->GetState("idle")->length(), 2.0f);
       }},
      {"animator",
       [](GameObject& go) {
         const auto* animator = go.GetComponent<engine::Animator>();
         ASSERT_NE(animator, nullptr);
         EXPECT_EQ(animator->speed(), 1.5f);
         ASSERT_NE(animator->runtimeAnimatorController(), nullptr);
         EXPECT_EQ(animator->runtimeAnimatorController()->name, "hero");
         EXPECT_EQ(animator->layerCount(), 1);
         // No step has run since the copy was made, so the animator must already be in its
         // starting state when it wakes.
         const engine::AnimatorStateInfo current = animator->GetCurrentAnimatorStateInfo(0);
         EXPECT_TRUE(current.IsName("Run"));
         EXPECT_TRUE(current.IsTag("moving"));
         // Parameters are found by name, and the file's starting values must be there without any
         // Set call.
         EXPECT_EQ(animator->GetFloat("Speed"), 0.5f);
         EXPECT_EQ(animator->GetInteger("Jumps"), 2);
       }},
      {"audio",
       [](GameObject& go) {
         const auto* source = go.GetComponent<engine::AudioSource>();
         ASSERT_NE(source, nullptr);
         ASSERT_NE(source->clip(), nullptr);
         EXPECT_EQ(source->clip()->name, "swing");
         EXPECT_EQ(source->clip()->length, 0.3f);
         EXPECT_EQ(source->volume(), 0.5f);
         EXPECT_TRUE(source->loop());
         EXPECT_TRUE(source->mute());
         EXPECT_EQ(source->spatialBlend(), 1.0f);
         // Sits on the same child as the source; its presence is all that is checked.
         EXPECT_NE(go.GetComponent<engine::AudioListener>(), nullptr);
       }},
      {"particles",
       [](GameObject& go) {
         const auto* particles = go.GetComponent<engine::ParticleSystem>();
         ASSERT_NE(particles, nullptr);
         EXPECT_EQ(particles->duration(), 2.0f);
         EXPECT_FALSE(particles->loop());
         EXPECT_EQ(particles->startLifetime(), 0.75f);
       }},
      {"renderer",
       [](GameObject& go) {
         const auto* renderer = go.GetComponent<engine::Renderer>();
         ASSERT_NE(renderer, nullptr);
         EXPECT_EQ(renderer->lightmapIndex(), 3);
         EXPECT_EQ(renderer->lightmapScaleOffset(), Vector4(0.5f, 0.5f, 0.25f, 0));
         const auto& material = renderer->sharedMaterial();
         // The material comes from a separate description that the renderer refers to, so null
         // here means that the reference was not followed.
         ASSERT_NE(material, nullptr);
         EXPECT_EQ(material->name(), "stone");
         // The same colour is expected again in the sharing test, as proof that the shared
         // material was left alone.
         EXPECT_EQ(material->color(), Color(1, 0.5f, 0.25f, 1));
         ASSERT_NE(material->mainTexture(), nullptr);
         EXPECT_EQ(material->mainTexture()->name, "stone_diffuse");
         // Offset and scale differ, so mixing up the two pairs would fail.
         EXPECT_EQ(material->mainTextureOffset(), Vector2(0.5f, 0));
         EXPECT_EQ(material->mainTextureScale(), Vector2(2, 2));
       }},
      {"light",
       [](GameObject& go) {
         const auto* light = go.GetComponent<engine::Light>();
         ASSERT_NE(light, nullptr);
         EXPECT_EQ(light->intensity(), 2.0f);
         EXPECT_EQ(light->color(), Color(1, 0.75f, 0.5f, 1));
       }},
      {"camera",
       [](GameObject& go) {
         const auto* camera = go.GetComponent<engine::Camera>();
         ASSERT_NE(camera, nullptr);
         EXPECT_EQ(camera->fieldOfView(), 45.0f);
         EXPECT_TRUE(camera->orthographic());
         EXPECT_EQ(camera->orthographicSize(), 8.0f);
         EXPECT_EQ(camera->nearClipPlane(), 0.1f);
         EXPECT_EQ(camera->farClipPlane(), 200.0f);
         EXPECT_EQ(camera->cullingMask(), 256);
         // Taken by value and checked per member: it starts at x 0.5 and is 0.5 wide, the right
         // half at full height.
         const engine::Rect rect = camera->rect();
         EXPECT_EQ(rect.x, 0.5f);
         EXPECT_EQ(rect.y, 0.0f);
         EXPECT_EQ(rect.width, 0.5f);
         EXPECT_EQ(rect.height, 1.0f);
       }},
  };
  // One copy serves all the cases, which works because the checks only read. A case that changed
  // its object could affect those after it.
  GameObject* kit = Kit();
  ASSERT_NE(kit, nullptr);
  for (const FieldCase& each : cases) {
    SCOPED_TRACE(each.object);
    GameObject* go = Child(*kit, each.object);
    // Unlike an ASSERT inside a check, this one ends the whole test, as it stands in the test's
    // own body.
    ASSERT_NE(go, nullptr);
    each.check(*go);
  }
  // Looked at again after all the reads, so errors raised while waking or on first use of a value
  // count too.
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(ComponentFields, TheWorldMeetsTheTriggerBoxAsTheFileShapesIt) {
  GameObject* kit = Kit();
  ASSERT_NE(kit, nullptr);
  // No step runs in this test, so the new copy's placement is handed to the physics world here,
  // before the first query.
  engine::Physics::SyncTransforms();
  // The box stands at x 10 with its centre raised by 1: 2 wide, 3 high, 4 deep.
  engine::RaycastHit hit;
  // Triggers have to be asked for explicitly with Collide. The ray starts at z -10 and runs along
  // +z at the height of the box's centre.
  ASSERT_TRUE(engine::Physics::Raycast(Vector3(10, 1, -10), Vector3(0, 0, 1), hit, 100.0f,
                                       engine::Physics::AllLayers,
                                       engine::QueryTriggerInteraction::Collide));
  // Compares the object itself, so a hit on some other collider in the same place would fail.
  EXPECT_EQ(hit.collider(), Child(*kit, "box")->GetComponent<engine::BoxCollider>());
  // The box is 4 deep, so its near face is at z -2, which is 8 from the start at z -10.
  EXPECT_NEAR(hit.distance, 8.0f, 1e-4f);
  // Above its top (1 + 1.5) and beside its side (10 + 1) nothing is met.
  EXPECT_FALSE(engine::Physics::Raycast(Vector3(10, 2.6f, -10), Vector3(0, 0, 1), 100.0f,
                                        engine::Physics::AllLayers,
                                        engine::QueryTriggerInteraction::Collide));
  EXPECT_FALSE(engine::Physics::Raycast(Vector3(11.1f, 1, -10), Vector3(0, 0, 1), 100.0f,
                                        engine::Physics::AllLayers,
                                        engine::QueryTriggerInteraction::Collide));
  // It is a trigger: a query that leaves triggers out passes through.
  EXPECT_FALSE(engine::Physics::Raycast(Vector3(10, 1, -10), Vector3(0, 0, 1), 100.0f,
                                        engine::Physics::AllLayers,
                                        engine::QueryTriggerInteraction::Ignore));
}

TEST_F(ComponentFields, AClipFromTheFileSendsItsEvents) {
  GameObject* kit = Kit();
  ASSERT_NE(kit, nullptr);
  GameObject* go = Child(*kit, "animation");
  // Added before Play so that the receiver is in place when the event falls due.
  auto* listener = go->AddComponent<HitListener>();
  ASSERT_TRUE(go->GetComponent<engine::Animation>()->Play("attack"));
  // The event at 0.4 s lies between the third step (0.375) and the fourth (0.5), so it must be
  // caught when passed over, not met exactly. Stopping at 0.5 s stays short of the clip's end at
  // 0.8 s.
  StepSeconds(0.5, 0.125);
  // Exactly one entry: a second one would mean that the event was sent again in a later step.
  EXPECT_THAT(listener->hits, ElementsAre(3));
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(ComponentFields, CopiesShareTheMaterialTheirTemplateGave) {
  GameObject* first = Kit();
  GameObject* second = Kit();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  auto* a = Child(*first, "renderer")->GetComponent<engine::Renderer>();
  auto* b = Child(*second, "renderer")->GetComponent<engine::Renderer>();
  ASSERT_NE(a->sharedMaterial(), nullptr);
  // Compares the handles, not the contents: two equal materials loaded separately would fail.
  EXPECT_EQ(a->sharedMaterial(), b->sharedMaterial());
  // Goes back to the template to show that it shares the material with its copies, not just the
  // copies among themselves.
  const auto* shipped = Child(*engine::Resources::Load("Tests/engine_components"), "renderer")
                            ->GetComponent<engine::Renderer>();
  EXPECT_EQ(shipped->sharedMaterial(), a->sharedMaterial());

  // A renderer's own material is a copy; the others keep the shared one.
  a->material()->set_color(Color(0, 0, 0, 1));
  // The suffix marks the copy that material() made for this renderer. Without that copy, turning
  // it black would have changed the other renderer as well.
  EXPECT_EQ(a->material()->name(), "stone (Instance)");
  EXPECT_EQ(b->sharedMaterial()->color(), Color(1, 0.5f, 0.25f, 1));
}

TEST_F(ComponentFields, AMaterialSetByCodeWinsOverTheFile) {
  // Uses the template directly instead of Kit(), whose copying could read the material before the
  // test sets it.
  GameObject* shipped = engine::Resources::Load("Tests/engine_components");
  ASSERT_NE(shipped, nullptr);
  auto* renderer = Child(*shipped, "renderer")->GetComponent<engine::Renderer>();
  // Set before anything read the material the file gave.
  renderer->set_sharedMaterial(nullptr);
  // Null is a choice like any other here: reading must not take it for "not set yet" and bring
  // "stone" back from the file.
  EXPECT_EQ(renderer->sharedMaterial(), nullptr);
  GameObject* copy = engine::Instantiate(*shipped);
  // The copy takes over the null as well, so the override travels with the object and not only the
  // file's value.
  EXPECT_EQ(Child(*copy, "renderer")->GetComponent<engine::Renderer>()->sharedMaterial(), nullptr);

  auto mine = std::make_shared<engine::Material>("mine");
  renderer->set_sharedMaterial(mine);
  // A later set replaces the earlier null, and the very object passed in comes back.
  EXPECT_EQ(renderer->sharedMaterial(), mine);
}

}  // namespace
}  // namespace component_fields_test
