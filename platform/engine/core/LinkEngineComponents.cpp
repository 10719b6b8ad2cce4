/*
 * Names the engine's component types in one ordinary function, so that calling it makes the
 * program depend on them.
 */
#include "platform/engine/core/LinkEngineComponents.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/media/Animation.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/media/AudioListener.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/engine/media/Camera.h"
#include "platform/engine/media/CanvasGroup.h"
#include "platform/engine/media/Image.h"
#include "platform/engine/media/Light.h"
#include "platform/engine/media/ParticleSystem.h"
#include "platform/engine/media/Renderer.h"
#include "platform/engine/media/Text.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/physics/CharacterJoint.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"

namespace engine {

void LinkEngineComponents() {
  // A component that content files may name belongs in this list, and its header among the
  // includes above. Without a reference to it, a linker may leave its object file out of a static
  // library, and the registration would go with it.
  LinkComponents<BoxCollider, SphereCollider, CapsuleCollider, CharacterController, CharacterJoint,
                 Rigidbody, Animation, Animator, AudioSource, AudioListener, ParticleSystem,
                 Renderer, Light, Camera, Image, Text, CanvasGroup>();
}

}  // namespace engine
