#include "platform/physics/PhysicsSystem.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <unordered_map>

#include <box2d/box2d.h>

#include "platform/physics/Box2DMoves.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/TriggerDelivery.h"
#include "platform/physics/TriggerVolumes.h"

namespace engine {
namespace {

static_assert(sizeof(uintptr_t) >= sizeof(uint64_t), "handles live in Box2D user data");

constexpr float kDegrees = 57.2957795f;
constexpr float kMinScale = 1e-3f;  // a shape never shrinks below this factor
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// A pair of colliders by handle, the smaller handle first.
using Key = std::pair<uint64_t, uint64_t>;
struct KeyHash {
  size_t operator()(const Key& k) const { return std::hash<uint64_t>()(k.first * 0x9E3779B97F4A7C15ull ^ k.second); }
};
Key MakeKey(uint64_t a, uint64_t b) { return a < b ? Key{a, b} : Key{b, a}; }

using FixturePair = std::pair<b2Fixture*, b2Fixture*>;
FixturePair MakePair(b2Fixture* a, b2Fixture* b) { return a < b ? FixturePair{a, b} : FixturePair{b, a}; }

uint64_t ColliderBits(b2Fixture* f) { return uint64_t(f->GetUserData().pointer); }

Collider2D* LiveCollider(uint64_t bits) {
  return dynamic_cast<Collider2D*>(ObjectTable::Get().Find(Handle::FromBits(bits)));
}

b2BodyType BoxType(const Rigidbody2D* rb) {
  if (!rb) return b2_staticBody;
  switch (rb->bodyType()) {
    case Rigidbody2D::BodyType::Dynamic: return b2_dynamicBody;
    case Rigidbody2D::BodyType::Kinematic: return b2_kinematicBody;
    case Rigidbody2D::BodyType::Static: break;
  }
  return b2_staticBody;
}

float Clamped(float s) {
  if (std::fabs(s) >= kMinScale) return s;
  return s < 0 ? -kMinScale : kMinScale;
}

Vec2 ScaleOf(const Transform* t) {
  Vec3 s = t->lossyScale();
  return {Clamped(s.x), Clamped(s.y)};
}

// The z angle in radians of a world rotation: where it turns the x axis.
float AngleOf(const Transform* t) {
  Vec3 x = t->rotation().Rotate({1, 0, 0});
  return std::atan2(x.y, x.x);
}

// Box2D asserts on numbers that are not finite. A pose made at run time (a curve
// times a destination) can overflow, so poses and shapes are tested on the way in.
bool Finite(b2Vec2 p, float angle, Vec2 scale) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(angle) && std::isfinite(scale.x) &&
         std::isfinite(scale.y);
}

// Box2D welds points closer than half a linear slop: such a polygon is no shape.
bool UsablePolygon(const std::vector<Vec2>& p) {
  if (p.size() < 3 || p.size() > size_t(b2_maxPolygonVertices)) return false;
  float area = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    Vec2 a = p[i], b = p[(i + 1) % p.size()];
    if ((b - a).Length() < b2_linearSlop) return false;
    area += a.x * b.y - a.y * b.x;
  }
  return std::fabs(area) > 1e-6f;
}

void SetPolygon(b2PolygonShape* shape, const std::vector<Vec2>& points) {
  b2Vec2 v[b2_maxPolygonVertices];
  for (size_t i = 0; i < points.size(); ++i) v[i].Set(points[i].x, points[i].y);
  shape->Set(v, int32(points.size()));
}

// Records what Box2D reports; nothing else may run inside the step.
struct Contact {
  bool begin;
  uint64_t a, b;
};

class Listener : public b2ContactListener {
 public:
  std::vector<Contact>* records = nullptr;
  bool ignore = false;  // fixtures being removed report through RemoveCollider
  void BeginContact(b2Contact* c) override { Add(c, true); }
  void EndContact(b2Contact* c) override { Add(c, false); }

 private:
  void Add(b2Contact* c, bool begin) {
    if (ignore) return;
    b2Fixture* a = c->GetFixtureA();
    b2Fixture* b = c->GetFixtureB();
    if (!a->IsSensor() && !b->IsSensor()) return;
    records->push_back({begin, ColliderBits(a), ColliderBits(b)});
  }
};

// A pair moment to deliver, its colliders in delivery order.
struct Moment {
  bool enter;
  Key key;
  uint64_t first, second;
  uint64_t firstSerial, secondSerial;
};

}  // namespace

// Everything physics knows about one object: its Box2D body and what is on it.
// It watches the object's transform and queues itself when that changes.
struct PhysicsSystem::Body final : TransformWatcher {
  void TransformChanged(Transform*) override;

  Impl* impl = nullptr;
  GameObject* object = nullptr;
  uint64_t key = 0;  // the object's handle bits
  b2Body* body = nullptr;
  Rigidbody2D* rigidbody = nullptr;
  std::vector<Collider2D*> colliders;
  uint32_t version = 0;  // transform version last synced
  Vec2 scale{1, 1};
  b2Vec2 position{0, 0};  // last synced pose
  float angle = 0;
  size_t slot = 0;         // index in Impl::all
  int mover = -1;          // index in Impl::movers (dynamic and kinematic bodies)
  bool pending = false;    // in Impl::pending
  bool moved = false;      // in Impl::moved
  bool poseError = false;  // a pose that was not finite has been reported
  bool changed = false;    // in Impl::changed
  bool gone = false;       // erased; kept only until the lists above let it go
};

struct PhysicsSystem::Impl {
  b2World world{b2Vec2(0, -9.81f)};
  Listener listener;
  std::unordered_map<uint64_t, std::unique_ptr<Body>> bodies;  // by object handle bits
  std::vector<Body*> all;
  std::vector<Body*> movers;
  std::vector<Body*> pending;
  std::vector<Body*> moved;  // non-dynamic bodies moved since the last overlap pass
  std::vector<Body*> changed, changing;  // transforms changed since the last push; its batch
  std::vector<std::unique_ptr<Body>> gone;  // erased bodies that a list above still names
  bool movesBuffered = false;  // Box2D holds moved shapes that no step has taken in yet
  int withRigidbody = 0;       // bodies with a Rigidbody2D
  int transformsRead = 0;
  std::vector<Contact> records;
  struct Pair {
    int count = 0;          // touching pieces
    bool reported = false;  // its enter was delivered
  };
  std::unordered_map<Key, Pair, KeyHash> touching;  // reporting pairs
  // The same pairs both ways round: a collider's partners are one range, so
  // removing a collider costs its own pairs, not every pair.
  std::set<Key> touchingOf;
  // Pieces overlapping with no dynamic body, found by the pass below, both ways round.
  std::set<FixturePair> overlaps;
  // Pieces added to a body that did not move (a collider's copies): the pass below
  // looks for their overlaps alone.
  std::vector<std::pair<Body*, b2Fixture*>> fresh;
  uint64_t serial = 0;

  Pair& Touch(const Key& key) {
    auto [it, added] = touching.try_emplace(key);
    if (added) touchingOf.insert({{key.first, key.second}, {key.second, key.first}});
    return it->second;
  }
  void Untouch(const Key& key) {
    if (!touching.erase(key)) return;
    touchingOf.erase({key.first, key.second});
    touchingOf.erase({key.second, key.first});
  }
  // The colliders `self` has a pair with.
  std::vector<uint64_t> Partners(uint64_t self) const {
    std::vector<uint64_t> out;
    for (auto it = touchingOf.lower_bound({self, 0}); it != touchingOf.end() && it->first == self; ++it)
      out.push_back(it->second);
    return out;
  }

  bool Overlaps(b2Fixture* a, b2Fixture* b) const { return overlaps.count({a, b}) > 0; }
  void AddOverlap(b2Fixture* a, b2Fixture* b) { overlaps.insert({{a, b}, {b, a}}); }
  void DropOverlap(b2Fixture* a, b2Fixture* b) {
    overlaps.erase({a, b});
    overlaps.erase({b, a});
  }
  std::vector<b2Fixture*> OverlapsOf(b2Fixture* f) const {
    std::vector<b2Fixture*> out;
    for (auto it = overlaps.lower_bound({f, nullptr}); it != overlaps.end() && it->first == f; ++it)
      out.push_back(it->second);
    return out;
  }

  Impl() {
    listener.records = &records;
    world.SetContactListener(&listener);
    world.SetAllowSleeping(false);  // trigger pairs must be re-tested whatever moves
  }

  Body* Find(const GameObject* o) {
    auto it = bodies.find(o->GetHandle().Bits());
    return it == bodies.end() ? nullptr : it->second.get();
  }
  Body* FindBody(b2Body* b) {
    auto it = bodies.find(uint64_t(b->GetUserData().pointer));
    return it == bodies.end() ? nullptr : it->second.get();
  }

  Body* Get(GameObject* o) {
    if (Body* b = Find(o)) return b;
    auto owned = std::make_unique<Body>();
    Body* b = owned.get();
    b->impl = this;
    b->object = o;
    b->key = o->GetHandle().Bits();
    b->slot = all.size();
    all.push_back(b);
    bodies.emplace(b->key, std::move(owned));
    o->transform()->SetWatcher(b);
    return b;
  }

  void MarkChanged(Body* b) {
    if (b->changed) return;
    b->changed = true;
    changed.push_back(b);
  }

  void MarkPending(Body* b) {
    if (b->pending) return;
    b->pending = true;
    pending.push_back(b);
  }
  void MarkMoved(Body* b) {
    if (b->moved || !b->body || b->body->GetType() == b2_dynamicBody) return;
    b->moved = true;
    moved.push_back(b);
  }
  void SetMover(Body* b, bool on) {
    if (on == (b->mover >= 0)) return;
    if (on) {
      b->mover = int(movers.size());
      movers.push_back(b);
    } else {
      movers.back()->mover = b->mover;
      movers[b->mover] = movers.back();
      movers.pop_back();
      b->mover = -1;
    }
  }

  // Constant time, so a scene's unload is not quadratic: lists that still name
  // the body skip it when they are next taken in, and then it is freed.
  void Erase(Body* b) {
    if (b->body) {
      FlushMoves();
      world.DestroyBody(b->body);
      b->body = nullptr;
    }
    SetMover(b, false);
    all.back()->slot = b->slot;
    all[b->slot] = all.back();
    all.pop_back();
    b->object->transform()->SetWatcher(nullptr);
    b->object = nullptr;
    b->gone = true;
    auto it = bodies.find(b->key);
    if (b->pending || b->moved || b->changed) gone.push_back(std::move(it->second));
    bodies.erase(it);
  }

  void FreeGone() {
    std::erase_if(gone, [](const std::unique_ptr<Body>& b) { return !b->pending && !b->moved && !b->changed; });
  }

  // Without awake moving bodies no step runs to empty Box2D's record of moved
  // shapes (Box2DMoves.h); with them, the next fixed step does.
  void FlushMoves() {
    if (!movesBuffered || AnyMoverAwake()) return;
    DropBufferedMoves(world);
    movesBuffered = false;
  }

  void Note(bool begin, b2Fixture* a, b2Fixture* b) { records.push_back({begin, ColliderBits(a), ColliderBits(b)}); }

  // Ends the overlaps found by the pass below for these fixtures (they report
  // through the next delivery; a pair that still overlaps then reports nothing).
  void EndOverlaps(const std::vector<b2Fixture*>& fixtures, bool record) {
    for (b2Fixture* f : fixtures)
      for (b2Fixture* g : OverlapsOf(f)) {
        if (record) Note(false, f, g);
        DropOverlap(f, g);
      }
  }
  // Fixtures about to be destroyed leave the pass's list of new ones.
  void Forget(const std::vector<b2Fixture*>& fixtures) {
    if (fresh.empty()) return;
    std::erase_if(fresh, [&](const auto& e) { return std::find(fixtures.begin(), fixtures.end(), e.second) != fixtures.end(); });
  }
  static std::vector<b2Fixture*> FixturesOf(b2Body* body) {
    std::vector<b2Fixture*> out;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) out.push_back(f);
    return out;
  }

  void UpdateMass(Body* b) {
    if (!b->body || b->body->GetType() != b2_dynamicBody || !b->rigidbody) return;
    b->body->ResetMassData();
    b2MassData md;
    b->body->GetMassData(&md);
    float mass = b->rigidbody->mass() > 0 ? b->rigidbody->mass() : 1e-4f;
    if (md.mass > 0) {
      md.I *= mass / md.mass;
    } else {
      md.center.SetZero();
      md.I = 0;
    }
    md.mass = mass;
    b->body->SetMassData(&md);
  }

  // Gives the Box2D body the Rigidbody2D's type and settings (static without one).
  void ApplyBody(Body* b, bool attaching) {
    Rigidbody2D* rb = b->rigidbody;
    b2Body* body = b->body;
    b2BodyType type = BoxType(rb);
    if (body->GetType() != type) {
      if (type == b2_dynamicBody) EndOverlaps(FixturesOf(body), true);
      body->SetType(type);  // Box2D ends this body's contacts: recorded, reported next step
      // Teleporting in place makes the next step look for contacts before it
      // updates them, so pairs that still overlap begin again in that same step.
      body->SetTransform(body->GetPosition(), body->GetAngle());
      movesBuffered = true;
    }
    SetMover(b, type != b2_staticBody);
    if (rb) {
      body->SetGravityScale(rb->gravityScale());
      body->SetFixedRotation(rb->freezeRotation());
      if (attaching) {
        body->SetLinearVelocity(b2Vec2(rb->velocity_.x, rb->velocity_.y));
        body->SetAngularVelocity(rb->angularVelocity_ / kDegrees);
        rb->body_ = body;
      }
      if (type == b2_dynamicBody && (rb->pendingForce_.x != 0 || rb->pendingForce_.y != 0))
        body->ApplyForceToCenter(b2Vec2(rb->pendingForce_.x, rb->pendingForce_.y), true);
      rb->pendingForce_ = {};
    }
    UpdateMass(b);
    MarkMoved(b);
  }

  void CreateFixtures(Body* b, Collider2D* c) {
    std::vector<ShapePiece> pieces;
    std::string error;
    if (!c->AllShapes(b->scale, &pieces, &error) || pieces.empty()) {
      if (!c->shapeError_) Log::Error(trigger::Describe(c) + ": " + (error.empty() ? "no shape" : error));
      c->shapeError_ = true;
      return;
    }
    CreatePieces(b, c, pieces);
  }

  void CreatePieces(Body* b, Collider2D* c, const std::vector<ShapePiece>& pieces) {
    for (const ShapePiece& piece : pieces) {
      b2FixtureDef fd;
      fd.isSensor = c->isTrigger();
      fd.density = 1;
      fd.userData.pointer = uintptr_t(c->GetHandle().Bits());
      b2CircleShape circle;
      b2PolygonShape polygon;
      if (piece.circle) {
        circle.m_p.Set(piece.center.x, piece.center.y);
        circle.m_radius = piece.radius;
        fd.shape = &circle;
      } else {
        if (!UsablePolygon(piece.points)) {
          if (!c->shapeError_) Log::Error(trigger::Describe(c) + ": the shape is too small or flat");
          c->shapeError_ = true;
          continue;
        }
        SetPolygon(&polygon, piece.points);
        fd.shape = &polygon;
      }
      c->fixtures_.push_back(b->body->CreateFixture(&fd));
      movesBuffered = true;
    }
  }

  // False, with one error line per body, when the pose cannot go to Box2D.
  static bool UsablePose(Body* b, b2Vec2 p, float angle, Vec2 scale) {
    if (Finite(p, angle, scale)) return true;
    if (!b->poseError) Log::Error(b->object->Path() + ": position, angle or scale is not a finite number; "
                                  "its physics body stays where it was");
    b->poseError = true;
    return false;
  }

  void Build(Body* b) {
    b->pending = false;
    Transform* t = b->object->transform();
    if (!b->body) {
      Vec3 p = t->position();
      if (!UsablePose(b, b2Vec2(p.x, p.y), AngleOf(t), ScaleOf(t))) return;
      b2BodyDef def;
      def.type = b2_staticBody;
      def.position.Set(p.x, p.y);
      def.angle = AngleOf(t);
      def.userData.pointer = uintptr_t(b->key);
      b->body = world.CreateBody(&def);
      b->version = t->version();
      b->scale = ScaleOf(t);
      b->position = def.position;
      b->angle = def.angle;
      ApplyBody(b, true);
    }
    for (Collider2D* c : b->colliders)
      if (c->fixtures_.empty()) CreateFixtures(b, c);
    UpdateMass(b);
    MarkMoved(b);
  }

  // New outline sizes for a new scale, kept in place so contacts carry on.
  void Rescale(Body* b) {
    for (Collider2D* c : b->colliders) {
      if (c->fixtures_.empty()) continue;
      std::vector<ShapePiece> pieces;
      std::string error;
      if (!c->AllShapes(b->scale, &pieces, &error) || pieces.size() != c->fixtures_.size()) continue;
      for (size_t i = 0; i < pieces.size(); ++i) {
        b2Shape* shape = c->fixtures_[i]->GetShape();
        if (pieces[i].circle && shape->GetType() == b2Shape::e_circle) {
          auto* circle = static_cast<b2CircleShape*>(shape);
          circle->m_p.Set(pieces[i].center.x, pieces[i].center.y);
          circle->m_radius = pieces[i].radius;
        } else if (!pieces[i].circle && shape->GetType() == b2Shape::e_polygon && UsablePolygon(pieces[i].points)) {
          SetPolygon(static_cast<b2PolygonShape*>(shape), pieces[i].points);
        }
      }
    }
    UpdateMass(b);
  }

  // The transform moved by code since the last sync: the body follows.
  void Teleport(Body* b) {
    Transform* t = b->object->transform();
    Vec2 scale = ScaleOf(t);
    Vec3 moved = t->position();
    if (!UsablePose(b, b2Vec2(moved.x, moved.y), AngleOf(t), scale)) return;
    if (!(scale == b->scale)) {
      b->scale = scale;
      Rescale(b);
    }
    Vec3 p = t->position();
    b->position.Set(p.x, p.y);
    b->angle = AngleOf(t);
    b->body->SetTransform(b->position, b->angle);  // also refits the shapes
    movesBuffered = true;
    MarkMoved(b);
  }

  // Only the bodies whose transforms reported a change; a body's own pull set its
  // version, so only what else moved it (code, a parent) teleports it.
  void PushMoved() {
    changing.swap(changed);
    for (Body* b : changing) {
      b->changed = false;
      if (!b->body) continue;
      ++transformsRead;
      uint32_t v = b->object->transform()->version();
      if (v == b->version) continue;
      b->version = v;
      Teleport(b);
    }
    changing.clear();
  }

  void BuildPending() {
    while (!pending.empty()) {
      std::vector<Body*> batch;
      batch.swap(pending);
      for (Body* b : batch) {
        if (b->gone) b->pending = false;
        else Build(b);
      }
    }
  }

  bool AnyMoverAwake() const {
    for (const Body* b : movers)
      if (b->body->IsAwake()) return true;
    return false;
  }

  // Bodies Box2D moved: their transforms follow.
  void Pull() {
    for (Body* b : movers) {
      b2Body* body = b->body;
      b2Vec2 p = body->GetPosition();
      float a = body->GetAngle();
      if (p == b->position && a == b->angle) continue;
      Transform* t = b->object->transform();
      if (!(p == b->position)) {
        t->SetPosition({p.x, p.y, t->position().z});
        b->position = p;
      }
      if (a != b->angle && !body->IsFixedRotation()) {
        Vec3 e = t->eulerAngles();
        e.z = a * kDegrees;
        t->SetEulerAngles(e);
      }
      b->angle = a;
      MarkMoved(b);
    }
    // After all writes: a parent's pull moves its children, who then teleport.
    for (Body* b : movers) b->version = b->object->transform()->version();
  }

  bool Reports(b2Fixture* f, Body* fb, b2Fixture* g, Body* gb) const {
    if (!f->IsSensor() && !g->IsSensor()) return false;
    return fb->rigidbody || gb->rigidbody;
  }

  static bool Overlapping(b2Fixture* a, b2Fixture* b) {
    return b2TestOverlap(a->GetShape(), 0, b->GetShape(), 0, a->GetBody()->GetTransform(),
                         b->GetBody()->GetTransform());
  }

  // A pair found below still reports: its shapes overlap and the rule still holds
  // (a Rigidbody2D may have gone, or a body turned dynamic).
  bool StillOverlapping(b2Fixture* f, b2Fixture* g) {
    b2Body* a = f->GetBody();
    b2Body* b = g->GetBody();
    if (a->GetType() == b2_dynamicBody || b->GetType() == b2_dynamicBody) return false;
    Body* ba = FindBody(a);
    Body* bb = FindBody(b);
    return ba && bb && Reports(f, ba, g, bb) && Overlapping(f, g);
  }

  // Box2D makes no contacts unless a body is dynamic, so overlaps between static
  // and kinematic bodies (and code-moved static ones) are found here.
  void OverlapPass() {
    if (moved.empty() && fresh.empty()) return;
    // Only the moved bodies' own pairs can have ended.
    for (Body* b : moved) {
      if (b->gone) continue;
      for (b2Fixture* f = b->body->GetFixtureList(); f; f = f->GetNext())
        for (b2Fixture* g : OverlapsOf(f))
          if (!StillOverlapping(f, g)) {
            Note(false, f, g);
            DropOverlap(f, g);
          }
    }
    struct Query : b2QueryCallback {
      Impl* impl;
      Body* body;
      b2Fixture* fixture;
      bool ReportFixture(b2Fixture* g) override {
        b2Body* gBody = g->GetBody();
        if (gBody == body->body || gBody->GetType() == b2_dynamicBody) return true;
        if (!fixture->IsSensor() && !g->IsSensor()) return true;
        if (!b2TestOverlap(fixture->GetAABB(0), g->GetAABB(0))) return true;  // the tree holds fattened boxes
        if (!body->rigidbody) {  // then the other one needs a Rigidbody2D
          Body* gb = impl->FindBody(gBody);
          if (!gb || !gb->rigidbody) return true;
        }
        if (impl->Overlaps(fixture, g) || !Overlapping(fixture, g)) return true;
        impl->AddOverlap(fixture, g);
        FixturePair pair = MakePair(fixture, g);
        impl->Note(true, pair.first, pair.second);
        return true;
      }
    };
    auto query = [&](Body* b, b2Fixture* f) {
      Query q;
      q.impl = this;
      q.body = b;
      q.fixture = f;
      world.QueryAABB(&q, f->GetAABB(0));
    };
    auto queried = [&](Body* b) {
      return !b->gone && b->body->GetType() != b2_dynamicBody && (b->rigidbody || withRigidbody > 0);
    };
    std::vector<Body*> batch;
    batch.swap(moved);
    for (Body* b : batch) {
      b->moved = false;
      if (!queried(b)) continue;  // a pair needs a Rigidbody2D
      for (b2Fixture* f = b->body->GetFixtureList(); f; f = f->GetNext()) query(b, f);
    }
    std::vector<std::pair<Body*, b2Fixture*>> added;
    added.swap(fresh);
    for (auto [b, f] : added)
      if (queried(b)) query(b, f);
  }

  Moment MakeMoment(bool enter, const Key& key, Collider2D* a, Collider2D* b) {
    bool aFirst = a->isTrigger() != b->isTrigger() ? a->isTrigger() : a->serial_ < b->serial_;
    if (!aFirst) std::swap(a, b);
    return {enter, key, a->GetHandle().Bits(), b->GetHandle().Bits(), a->serial_, b->serial_};
  }

  static void SortMoments(std::vector<Moment>& moments) {
    std::sort(moments.begin(), moments.end(), [](const Moment& x, const Moment& y) {
      if (x.enter != y.enter) return !x.enter;
      if (x.firstSerial != y.firstSerial) return x.firstSerial < y.firstSerial;
      return x.secondSerial < y.secondSerial;
    });
  }

  // Turns the step's records into pair moments: a pair enters when its first piece
  // starts touching and exits when its last stops; net changes only.
  std::vector<Moment> TakeMoments() {
    std::vector<Contact> batch;
    batch.swap(records);
    std::unordered_map<Key, Pair, KeyHash> before;
    for (const auto& r : batch) {
      Key key = MakeKey(r.a, r.b);
      auto it = touching.find(key);
      before.try_emplace(key, it == touching.end() ? Pair{} : it->second);
      Pair& pair = it == touching.end() ? Touch(key) : it->second;
      pair.count = std::max(0, pair.count + (r.begin ? 1 : -1));
    }
    std::vector<Moment> moments;
    for (const auto& [key, was] : before) {
      int now = touching[key].count;
      if (now == 0) Untouch(key);
      bool enter = was.count == 0 && now > 0;
      bool exit = now == 0 && was.reported;
      Collider2D* a = LiveCollider(key.first);
      Collider2D* b = LiveCollider(key.second);
      if (!a || !b) {
        Untouch(key);
        continue;
      }
      if (enter || exit) moments.push_back(MakeMoment(enter, key, a, b));
    }
    SortMoments(moments);
    return moments;
  }

  // Delivers moments still true when their turn comes (a callback may have ended a
  // pair); an exit only follows a delivered enter.
  void Deliver(const std::vector<Moment>& moments) {
    for (const Moment& m : moments) {
      auto it = touching.find(m.key);
      if (m.enter) {
        if (it == touching.end() || it->second.reported) continue;
        it->second.reported = true;
      } else if (it != touching.end()) {
        continue;
      }
      Collider2D* first = LiveCollider(m.first);
      Collider2D* second = LiveCollider(m.second);
      if (!first || !second) continue;
      if (m.enter) trigger::SendPair<Collider2D>(first, second, "trigger-enter-2d", &Component::OnTriggerEnter2D);
      else trigger::SendPair<Collider2D>(first, second, "trigger-exit-2d", &Component::OnTriggerExit2D);
    }
  }
};

void PhysicsSystem::Body::TransformChanged(Transform*) { impl->MarkChanged(this); }

namespace {
// Newest first: Box2D keeps a body's fixtures in a list it searches from the
// newest, so a collider of thousands of pieces goes in linear time.
void DestroyFixtures(b2Body* body, const std::vector<b2Fixture*>& fixtures) {
  for (auto it = fixtures.rbegin(); it != fixtures.rend(); ++it) body->DestroyFixture(*it);
}
}  // namespace

// --- the system -------------------------------------------------------------

PhysicsSystem::PhysicsSystem() : impl_(std::make_unique<Impl>()), volumes_(std::make_unique<TriggerVolumes>()) {}

PhysicsSystem::~PhysicsSystem() {
  // Components that outlive the system forget it (their Box2D parts go with the world).
  for (Body* b : impl_->all) {
    b->object->transform()->SetWatcher(nullptr);
    for (Collider2D* c : b->colliders) {
      c->system_ = nullptr;
      c->fixtures_.clear();
    }
    if (b->rigidbody) {
      b->rigidbody->system_ = nullptr;
      b->rigidbody->body_ = nullptr;
    }
  }
  volumes_->Detach();
}

Vec2 PhysicsSystem::gravity() const {
  b2Vec2 g = impl_->world.GetGravity();
  return {g.x, g.y};
}

void PhysicsSystem::SetGravity(Vec2 gravity) { impl_->world.SetGravity(b2Vec2(gravity.x, gravity.y)); }

PhysicsSystem::Work PhysicsSystem::work() const { return {BufferedMoves(impl_->world), impl_->transformsRead}; }

void PhysicsSystem::Sync() {
  impl_->PushMoved();
  impl_->BuildPending();
  impl_->FreeGone();
}

void PhysicsSystem::FixedStep(float dt) {
  Impl& m = *impl_;
  Sync();
  if (World* world = World::Current(); world && world->holding()) {
    m.FlushMoves();
    return;
  }
  if (m.AnyMoverAwake()) {
    m.world.Step(dt, kVelocityIterations, kPositionIterations);
    m.movesBuffered = false;
    m.Pull();
  } else {
    m.FlushMoves();
  }
  m.OverlapPass();
  m.FreeGone();
  m.Deliver(m.TakeMoments());
  volumes_->Step();
}

// --- components ---------------------------------------------------------------

void PhysicsSystem::AddCollider(Collider2D* c) {
  Body* b = impl_->Get(c->gameObject());
  c->system_ = this;
  if (c->serial_ == 0) c->serial_ = ++impl_->serial;
  b->colliders.push_back(c);
  impl_->MarkPending(b);
}

void PhysicsSystem::RebuildCollider(Collider2D* c) {
  Body* b = impl_->Find(c->gameObject());
  if (!b) return;
  c->shapeError_ = false;
  if (!c->fixtures_.empty()) {
    std::vector<b2Fixture*> gone = c->fixtures_;
    impl_->EndOverlaps(gone, true);
    impl_->Forget(gone);
    impl_->FlushMoves();
    DestroyFixtures(b->body, gone);  // Box2D's ends are recorded
    c->fixtures_.clear();
  }
  impl_->MarkPending(b);
}

void PhysicsSystem::AddCopy(Collider2D* c) {
  Impl& m = *impl_;
  Body* b = m.Find(c->gameObject());
  // Not built yet: the copy comes with the rest at the next sync.
  if (!b || !b->body || c->fixtures_.empty()) return;
  std::vector<ShapePiece> pieces;
  std::string error;
  if (!c->CopyShapes(c->copies_.size(), b->scale, &pieces, &error)) return;
  size_t from = c->fixtures_.size();
  m.CreatePieces(b, c, pieces);
  m.UpdateMass(b);
  // A kinematic body standing still sleeps: Box2D's step then leaves its pieces
  // alone instead of refitting every one (a velocity set later wakes it).
  b2Body* body = b->body;
  if (body->GetType() == b2_kinematicBody && body->GetLinearVelocity().LengthSquared() == 0 &&
      body->GetAngularVelocity() == 0)
    body->SetAwake(false);
  for (size_t i = from; i < c->fixtures_.size(); ++i) m.fresh.push_back({b, c->fixtures_[i]});
}

void PhysicsSystem::RemoveCollider(Collider2D* c, bool moments) {
  Impl& m = *impl_;
  Body* b = m.Find(c->gameObject());
  c->system_ = nullptr;
  if (!b) return;
  std::vector<b2Fixture*> gone = c->fixtures_;
  m.EndOverlaps(gone, false);
  m.Forget(gone);
  m.FlushMoves();
  m.listener.ignore = true;
  DestroyFixtures(b->body, gone);
  m.listener.ignore = false;
  c->fixtures_.clear();
  // Its pairs end now, whatever was recorded for them.
  uint64_t self = c->GetHandle().Bits();
  std::erase_if(m.records, [&](const Contact& r) { return r.a == self || r.b == self; });
  std::vector<Moment> exits;
  for (uint64_t partner : m.Partners(self)) {
    Key key = MakeKey(self, partner);
    Collider2D* other = LiveCollider(partner);
    if (other && m.touching[key].reported) exits.push_back(m.MakeMoment(false, key, c, other));
    m.Untouch(key);
  }
  std::erase(b->colliders, c);
  m.UpdateMass(b);
  if (b->colliders.empty() && !b->rigidbody) m.Erase(b);
  if (!moments) return;
  Impl::SortMoments(exits);
  m.Deliver(exits);
}

void PhysicsSystem::AddRigidbody(Rigidbody2D* rb) {
  Body* b = impl_->Get(rb->gameObject());
  rb->system_ = this;
  if (b->rigidbody) return;  // a second Rigidbody2D on one object does nothing
  b->rigidbody = rb;
  ++impl_->withRigidbody;
  if (b->body) impl_->ApplyBody(b, true);
  else impl_->MarkPending(b);
}

void PhysicsSystem::RemoveRigidbody(Rigidbody2D* rb) {
  rb->system_ = nullptr;
  Body* b = impl_->Find(rb->gameObject());
  if (!b || b->rigidbody != rb) return;
  if (rb->body_) {
    b2Vec2 v = rb->body_->GetLinearVelocity();
    rb->velocity_ = {v.x, v.y};
    rb->angularVelocity_ = rb->body_->GetAngularVelocity() * kDegrees;
    rb->body_ = nullptr;
  }
  b->rigidbody = nullptr;
  --impl_->withRigidbody;
  if (b->colliders.empty()) {
    impl_->Erase(b);
    return;
  }
  if (b->body) impl_->ApplyBody(b, false);
}

void PhysicsSystem::RigidbodyChanged(Rigidbody2D* rb) {
  Body* b = impl_->Find(rb->gameObject());
  if (b && b->rigidbody == rb && b->body) impl_->ApplyBody(b, false);
}

void PhysicsSystem::AddCollider(Collider* c) { volumes_->Add(c, this); }

void PhysicsSystem::RemoveCollider(Collider* c, bool moments) { volumes_->Remove(c, moments); }

// --- point queries --------------------------------------------------------------

namespace {
int SortingOrder(const GameObject* o) {
  for (const auto& c : o->components()) {
    const FieldInfo* f = c->type().FindField("sortingOrder");
    if (f && f->codec == &CodecFor<int>::Get()) return *static_cast<const int*>(f->address(c->type().self(c.get())));
  }
  return 0;
}
}  // namespace

std::vector<Collider2D*> PhysicsSystem::CollidersAt(Vec2 point) {
  Sync();
  struct Query : b2QueryCallback {
    b2Vec2 p;
    std::vector<Collider2D*> found;
    bool ReportFixture(b2Fixture* f) override {
      if (!f->TestPoint(p)) return true;
      Collider2D* c = LiveCollider(ColliderBits(f));
      if (c && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
      return true;
    }
  } q;
  q.p.Set(point.x, point.y);
  b2AABB box;
  box.lowerBound = q.p - b2Vec2(1e-4f, 1e-4f);
  box.upperBound = q.p + b2Vec2(1e-4f, 1e-4f);
  impl_->world.QueryAABB(&q, box);
  struct Ranked {
    Collider2D* c;
    int order;
    float z;
  };
  std::vector<Ranked> ranked;
  for (Collider2D* c : q.found) ranked.push_back({c, SortingOrder(c->gameObject()), c->transform()->position().z});
  std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
    if (a.order != b.order) return a.order > b.order;
    if (a.z != b.z) return a.z < b.z;
    return a.c->serial_ > b.c->serial_;
  });
  std::vector<Collider2D*> out;
  for (const Ranked& r : ranked) out.push_back(r.c);
  return out;
}

Collider2D* PhysicsSystem::ColliderAt(Vec2 point) {
  std::vector<Collider2D*> all = CollidersAt(point);
  return all.empty() ? nullptr : all.front();
}

PhysicsSystem* PhysicsOf(World& world) { return world.GetSystem<PhysicsSystem>(); }

Collider2D* ColliderAt(World& world, Vec2 point) {
  PhysicsSystem* p = PhysicsOf(world);
  return p ? p->ColliderAt(point) : nullptr;
}

std::vector<Collider2D*> CollidersAt(World& world, Vec2 point) {
  PhysicsSystem* p = PhysicsOf(world);
  return p ? p->CollidersAt(point) : std::vector<Collider2D*>{};
}

bool ColliderPressPoint(GameObject* object, Vec2* point) {
  for (const auto& c : object->components())
    if (auto* collider = dynamic_cast<Collider2D*>(c.get()); collider && collider->isActiveAndEnabled())
      if (collider->PressPoint(point)) return true;
  return false;
}

}  // namespace engine
