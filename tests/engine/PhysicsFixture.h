/*
 * Gives each test a fresh engine with a PhysicsWorld in it and one loaded scene that starts empty.
 * The helpers put colliders and movers straight into that scene, and time passes only when a test
 * calls frames or engine.frame itself. References they return point at objects in the current
 * scene.
 */
#pragma once
// A bare engine with the physics system and helpers to build small rooms.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace hex::test {

class PhysicsFixture : public ::testing::Test {
protected:
    PhysicsFixture() {
        engine.log().setEcho(false);
        engine.addSystem(std::make_unique<PhysicsWorld>(engine));
        // Accepts whatever scene is asked for and adds nothing to it. It has to be set before
        // loadNow, which relies on it to get the first scene.
        engine.scenes().setLoader([](Scene&) { return true; });
        engine.scenes().loadNow("Menu");
    }
    Scene& scene() { return engine.scenes().current(); }
    PhysicsWorld& world() { return *engine.system<PhysicsWorld>(); }
    void frames(int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i) engine.frame(dt);
    }
    SceneObject& box(const std::string& name, Vector3 position, Vector3 size, int layer = 0) {
        auto& o = scene().createObject(name);
        o.setActive(false);  // fields first, then into the world
        o.setLayer(layer);
        o.transform().setPosition(position);
        o.addComponent<BoxCollider>()->size = size;
        o.setActive(true);
        return o;
    }
    SceneObject& trigger(const std::string& name, Vector3 position, Vector3 size, int layer = 0) {
        auto& o = scene().createObject(name);
        o.setActive(false);
        o.setLayer(layer);
        o.transform().setPosition(position);
        auto* c = o.addComponent<BoxCollider>();
        c->size = size;
        // Set while the object is still inactive, so a query made before the first frame already
        // finds a sensor of the right size.
        c->isTrigger = true;
        o.setActive(true);
        return o;
    }
    /// A floor slab whose top is at height `top`.
    SceneObject& floor(float top = 0, Vector3 centerXZ = {0, 0, 0}, Vector3 size = {40, 0.2f, 40}) {
        // Lowers the centre by half the thickness: top 0 and size.y 0.2 give a centre at -0.1. The
        // y of centerXZ is ignored.
        auto& o = box("Floor", Vector3(centerXZ.x, top - size.y / 2, centerXZ.z), size);
        o.setTag("Terrain");
        return o;
    }
    CharacterMover& mover(Vector3 feet) {
        auto& o = scene().createObject("Player");
        o.setActive(false);
        o.setTag("Player");
        o.transform().setPosition(feet);
        auto* m = o.addComponent<CharacterMover>();
        m->height = 2;
        m->radius = 0.5f;
        // Half the height up, so the capsule spans 0 to 2 above the object and its position is the
        // feet.
        m->center = Vector3(0, 1, 0);
        o.setActive(true);
        return *m;
    }
    Engine engine;
};

}  // namespace hex::test
