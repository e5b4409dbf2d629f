#pragma once
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/EngineFixture.h"

namespace physics_test {

using namespace engine;

// Writes every physics callback as "receiver.Event(other)" and lets a test act inside one.
class Recorder : public Component {
public:
    explicit Recorder(std::vector<std::string>* log) : m_log(log) {}

    void OnCollisionEnter(const Collision& c) override { Note("CollisionEnter", c); }
    void OnCollisionStay(const Collision& c) override { Note("CollisionStay", c); }
    void OnCollisionExit(const Collision& c) override { Note("CollisionExit", c); }
    void OnTriggerEnter(Collider& other) override { Note("TriggerEnter", other); }
    void OnTriggerStay(Collider& other) override { Note("TriggerStay", other); }
    void OnTriggerExit(Collider& other) override { Note("TriggerExit", other); }

    std::function<void(const Collision&)> onCollisionEnter;
    std::function<void(Collider&)> onTriggerEnter;
    Collision lastCollision;

private:
    void Note(const char* what, const Collision& c) {
        m_log->push_back(gameObject()->name() + "." + what + "(" + c.gameObject->name() + ")");
        lastCollision = c;
        if (onCollisionEnter && std::string(what) == "CollisionEnter") onCollisionEnter(c);
    }
    void Note(const char* what, Collider& other) {
        m_log->push_back(gameObject()->name() + "." + what + "(" + other.gameObject()->name() + ")");
        if (onTriggerEnter && std::string(what) == "TriggerEnter") onTriggerEnter(other);
    }

    std::vector<std::string>* m_log;
};

struct Body {
    bool rigidbody = false;
    bool trigger = false;
    bool kinematic = true;
};

class PhysicsTest : public testing_support::EngineTest {
protected:
    std::vector<std::string> m_log;

    // Exactly one physics step per frame.
    void Step(int n = 1) { Frames(n, 0.02); }
    std::vector<std::string> StepAndTake() {
        m_log.clear();
        Step();
        return std::exchange(m_log, {});
    }
    PhysicsWorld& World() { return m_engine.Module<PhysicsWorld>(); }

    GameObject* Box(const std::string& name, glm::vec3 position, glm::vec3 size = glm::vec3(1), float heading = 0,
                    Body body = {}) {
        GameObject* go = Make(name, position, heading, body);
        auto* box = go->AddComponent<BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(body.trigger);
        return go;
    }
    GameObject* Circle(const std::string& name, glm::vec3 position, float radius, Body body = {}) {
        GameObject* go = Make(name, position, 0, body);
        auto* circle = go->AddComponent<CircleCollider>();
        circle->SetRadius(radius);
        circle->SetIsTrigger(body.trigger);
        return go;
    }
    static Recorder* RecorderOf(GameObject* go) { return go->GetComponent<Recorder>(); }
    static Collider* ColliderOf(GameObject* go) { return go->GetComponent<Collider>(); }

private:
    GameObject* Make(const std::string& name, glm::vec3 position, float heading, Body body) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        go->transform()->SetEulerAngles({0, heading, 0});
        go->AddComponent<Recorder>(&m_log);
        if (body.rigidbody) go->AddComponent<Rigidbody>()->SetIsKinematic(body.kinematic);
        return go;
    }
};

}  // namespace physics_test
