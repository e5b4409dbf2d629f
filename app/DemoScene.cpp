/*
 * Builds a walled board under an orthographic camera, with two boats that sail on their own, a
 * third that an endless tween turns on the spot, and an overlay with a title and a button.
 * BuildDemoScene assembles the objects through MakeWall and MakeBoat, and from then on the
 * engine's callbacks drive them. Boats move in the fixed step and turn about when a contact is
 * reported. The overlay counts presses in Update, and its draw pass shows the count; one helper
 * computes the button's rectangle for both the hit test and the drawing.
 */
#include "app/DemoScene.h"

#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/ShapeRenderer.h"
#include "engine/runtime/Camera.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/Painter.h"
#include "engine/runtime/Screen.h"
#include "engine/runtime/Time.h"
#include "engine/tween/TweenModule.h"
#include "engine/tween/TweenShortcuts.h"

namespace ostrivo {
namespace {

using engine::Color;

// Sails forward until it bumps, then turns about.
class DemoBoat : public engine::Component {
public:
    void FixedUpdate() override {
        // The step is 0.12 units per call and is not scaled by elapsed time, so speed follows the
        // fixed rate: 50 calls a second would give 6 units a second.
        transform()->SetLocalPosition(transform()->localPosition() + transform()->forward() * 0.12f);
    }
    void OnCollisionEnter(const engine::Collision&) override {
        transform()->Rotate({0, 180, 0});
        ++bumps;
    }
    int bumps = 0;
};

// Text and a button drawn straight through the painter, so the demo needs no layout files.
class DemoOverlay : public engine::Component {
public:
    void OnEnable() override {
        // The callback captures this, so the pass must not outlive the component; the id kept here
        // is what OnDisable needs to remove it.
        m_pass = engine::DrawPasses::Add(engine::DrawPasses::kUi, [this](engine::Painter& p) { Draw(p); });
    }
    void OnDisable() override { engine::DrawPasses::Remove(m_pass); }
    void Update() override {
        if (engine::Input::GetMouseButtonDown()) {
            const glm::vec2 at = engine::Input::mousePosition();
            const float h = static_cast<float>(engine::Screen::height());
            // The mouse's y counts up from the bottom and the rectangle's down from the top, hence
            // h - at.y. On a screen 1000 pixels high the button spans 850 to 920, so a press at y
            // = 100 becomes 900 and hits.
            if (Button(h).x <= at.x && at.x <= Button(h).x + Button(h).w && h - at.y >= Button(h).y &&
                h - at.y <= Button(h).y + Button(h).h) {
                ++m_presses;
            }
        }
    }

private:
    engine::PixelRect Button(float h) const {
        const float w = static_cast<float>(engine::Screen::width());
        return {w * 0.3f, h * 0.85f, w * 0.4f, h * 0.07f};
    }
    void Draw(engine::Painter& p) {
        const float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
        engine::TextStyle title;
        title.size = h * 0.04f;
        title.bold = true;
        title.outlineWidth = 2;
        p.Text("Ostrivo", {0, h * 0.03f, w, h * 0.06f}, title);
        const engine::PixelRect b = Button(h);
        p.FillRect(b, Color(0.98f, 0.62f, 0.18f, 1));
        p.StrokeRect(b, Color(1, 1, 1, 1), 3);
        engine::TextStyle label;
        label.size = h * 0.03f;
        p.Text("Tapped " + std::to_string(m_presses), b, label);
    }
    int m_pass = 0;
    int m_presses = 0;
};

engine::GameObject* MakeBoat(const char* name, glm::vec3 at, float heading, Color color) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetLocalPosition(at);
    go->transform()->SetLocalEulerAngles({0, heading, 0});
    engine::Shape hull;
    hull.kind = engine::ShapeKind::Polygon;
    hull.points = engine::ShapeRenderer::Hull(2.0f, 4.4f);
    hull.fill = color;
    hull.outline = Color(1, 1, 1, 1);
    hull.outlineWidth = 0.15f;  // world units
    hull.sortingOrder = 2;
    go->AddComponent<engine::ShapeRenderer>(hull);
    // The same 2.0 by 4.4 footprint as the drawn hull, laid in the XZ plane. Change both together,
    // or boats will bump where nothing is seen to touch.
    go->AddComponent<engine::BoxCollider>()->SetSize({2.0f, 0, 4.4f});
    go->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    go->AddComponent<DemoBoat>();
    return go;
}

// The board lies in the XZ plane: size.x runs along X and size.y along Z, for the picture and the
// collider alike.
void MakeWall(glm::vec3 at, glm::vec2 size) {
    engine::GameObject* go = engine::GameObject::Create("wall");
    go->transform()->SetLocalPosition(at);
    engine::Shape box;
    box.size = size;
    box.fill = Color(0.55f, 0.38f, 0.22f, 1);
    go->AddComponent<engine::ShapeRenderer>(box);
    go->AddComponent<engine::BoxCollider>()->SetSize({size.x, 0, size.y});
}

}  // namespace

void BuildDemoScene() {
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(20);
    camera->SetBackgroundColor(Color(0.12f, 0.5f, 0.72f, 1));
    camera->SetMain();

    MakeWall({0, 0, 16}, {20, 1});
    MakeWall({0, 0, -16}, {20, 1});
    // The side walls are 33 long and so reach z = 16.5 either way, the outer faces of the end
    // walls (centred at 16, 1 thick), which closes the corners.
    MakeWall({-10, 0, 0}, {1, 33});
    MakeWall({10, 0, 0}, {1, 33});
    MakeBoat("boat-red", {-5, 0, -6}, 0, Color(0.9f, 0.25f, 0.25f, 1));
    MakeBoat("boat-green", {0, 0, 6}, 180, Color(0.3f, 0.8f, 0.4f, 1));
    engine::GameObject* spinner = MakeBoat("boat-yellow", {5, 0, 0}, 90, Color(0.95f, 0.85f, 0.2f, 1));
    // With its own movement left on, this boat would also sail forward along its turning heading;
    // switched off, only the tween moves it.
    spinner->GetComponent<DemoBoat>()->SetEnabled(false);
    // One full turn in 4 seconds is 90 degrees a second. Incremental loops go on from the angle
    // the last one reached, and linear easing keeps the speed even across the joins.
    engine::DORotate(engine::TweenModule::Get(), *spinner->transform(), glm::vec3(0, 360, 0), 4.0f,
                     engine::RotateMode::FastBeyond360)
        .SetLoops(-1, engine::LoopType::Incremental)
        .SetEase(engine::Ease::Linear);

    engine::GameObject::Create("overlay")->AddComponent<DemoOverlay>();
}

}  // namespace ostrivo
