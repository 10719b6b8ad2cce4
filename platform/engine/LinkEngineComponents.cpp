/*
 * Refers to the registration function of each engine component listed, so that a static link keeps
 * their object files.
 */
#include "platform/engine/LinkEngineComponents.h"

#include "platform/engine/Animation.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AudioListener.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Camera.h"
#include "platform/engine/CanvasGroup.h"
#include "platform/engine/CapsuleCollider.h"
#include "platform/engine/CharacterController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Image.h"
#include "platform/engine/Light.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/SphereCollider.h"
#include "platform/engine/Text.h"

namespace engine {

void LinkEngineComponents() {
  // A new engine component belongs in this list too: if only content files name it, its object
  // file may drop out of the link. Calling again does no harm, as each class registers through a
  // function-local static.
  LinkComponents<BoxCollider, SphereCollider, CapsuleCollider, CharacterController, Rigidbody,
                 Animation, Animator, AudioSource, AudioListener, ParticleSystem, Renderer, Light,
                 Camera, Image, Text, CanvasGroup>();
}

}  // namespace engine
