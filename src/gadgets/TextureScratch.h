#pragma once
// A scratch-off surface. A press on its collider starts scratching, the release
// ends it. Every physics step while scratching, the pointer's world point 10
// units in front of thisCamera is queried; when the collider found there carries
// a ScratchEffectObject and no ScratchEffectMaskObject, a copy of maskPrefab is
// made there, unturned, and placed under childTransform keeping its world
// position. Copies last until their scene unloads.
//
// Before the first frame thisCamera becomes the camera of the active object
// named "Main Camera". Without maskPrefab or a camera the surface logs one error
// line and stamps nothing. At most maxStamps copies are made per surface (one
// line says so when the cap is reached).
//
// The stamps are one layer: the first is a copy of maskPrefab, and the rest are
// copies of its sprite and collider shapes inside that object (SpriteRenderer and
// Collider2D AddCopy), so a surface of thousands of stamps draws as one picture
// and reports trigger moments as one collider. A template with children or with
// components of other kinds is copied whole at every stamp instead. With
// Trace::on() every stamp writes "stamp PATH N" (the layer object, the count).
#include "platform/engine/Engine.h"
#include "platform/view/Camera.h"

namespace Tarvessa_Mirelow {

class TextureScratch : public engine::Component {
 public:
  static constexpr int kDefaultMaxStamps = 10000;

  int stampCount() const { return stamps_; }
  // The world point of stamp `i` (0 to stampCount() - 1) as it stands now.
  engine::Vec3 StampPoint(int i) const;

  void Start() override;
  void FixedUpdate() override;
  void OnPointerDown() override { isPressed = true; }
  void OnPointerUp() override { isPressed = false; }

  static void Reflect(engine::Reflector<TextureScratch>& r) {
    r.Base<engine::Component>();
    r.Field("thisCamera", &TextureScratch::thisCamera);
    r.Field("maskPrefab", &TextureScratch::maskPrefab).Required();
    r.Field("childTransform", &TextureScratch::childTransform);
    r.Field("maxStamps", &TextureScratch::maxStamps).NonNegative();
  }

 private:
  // Whether the collider under `p` may be scratched.
  bool Scratchable(engine::Vec3 p) const;
  void Stamp(engine::Vec3 p);
  // Whether copies of the template can stand as copies inside one object.
  static bool Layered(engine::GameObject* copy);
  void Stamped(engine::GameObject* holder, int copy);

  bool isPressed = false;
  engine::Ref<engine::Camera> thisCamera;
  engine::Template maskPrefab;
  engine::Ref<engine::Transform> childTransform;
  int maxStamps = kDefaultMaxStamps;
  int stamps_ = 0;
  engine::Ref<engine::GameObject> layer_;  // the layer the next stamps join, if any
  std::vector<engine::Ref<engine::GameObject>> stampObjects_;  // stamp i's layer or copy
  std::vector<int> stampCopies_;                               // its copy inside it (0: the object)
  bool capReported_ = false;
  bool cameraReported_ = false;
};

}  // namespace Tarvessa_Mirelow
