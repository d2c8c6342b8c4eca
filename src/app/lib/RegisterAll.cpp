/*
 * Holds the one list of registration calls for component types, engine before game, and wires up
 * the systems of a new world. A component type that no call here registers cannot be named by
 * scene data, so a new folder of components needs its line here.
 */
#include "app/lib/RegisterAll.h"

#include "account/Register.h"
#include "answers/Register.h"
#include "core/Register.h"
#include "display/Register.h"
#include "flow/Register.h"
#include "gadgets/Register.h"
#include "hints_ads/Register.h"
#include "platform/input/InputSystem.h"
#include "platform/input/RegisterInput.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Register.h"
#include "platform/view/RegisterMedia.h"
#include "platform/view/RegisterView.h"
#include "text/Register.h"
#include "triggers/Register.h"

namespace app {

void RegisterAll(engine::TypeRegistry& r) {
  engine::RegisterPhysics(r);
  engine::RegisterView(r);
  engine::RegisterMedia(r);
  engine::RegisterInput(r);
  Tarvessa_Mirelow::RegisterCore(r);
  Tarvessa_Mirelow::RegisterFlow(r);
  Tarvessa_Mirelow::RegisterText(r);
  Tarvessa_Mirelow::RegisterAccount(r);
  Tarvessa_Mirelow::RegisterHintsAds(r);
  Tarvessa_Mirelow::RegisterTriggers(r);
  Tarvessa_Mirelow::RegisterGadgets(r);
  Tarvessa_Mirelow::RegisterAnswers(r);
  Tarvessa_Mirelow::RegisterDisplay(r);
}

void AddSystems(engine::World& world) {
  engine::AddPhysics(world);
  engine::AddInput(world);
  engine::AddView(world);
  // Pointer moments on colliders find them through the physics point query, and
  // scripted presses aim at the middle of a collider's shape.
  auto* input = world.GetSystem<engine::InputSystem>();
  // The lambda keeps a reference to the world. It is stored in that world's own input system, so
  // it must not be handed to another world. AddInput has to come before this, or there is no input
  // system to set it on.
  input->SetColliderPicker([&world](engine::Vec2 p) -> engine::Component* { return engine::ColliderAt(world, p); });
  input->SetPressPoint(engine::ColliderPressPoint);
}

}  // namespace app
