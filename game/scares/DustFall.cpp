#include "game/scares/DustFall.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/assets/ProceduralNoise.h"
#include "engine/core/AssetLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace game {

namespace {
constexpr float kGravity = 9.81f;
constexpr float kPuffSink = 0.25f;  // metres a second: dust hangs in the air...
constexpr float kPuffGush = 0.45f;  // ...once the first drop has slowed
// Its own numbers, not the game's random source: a dust fall must not change what the house draws next.
float unit(int i, int k) { return hex::assets::hashUnit(i, k, 0xD057u); }
}  // namespace

void DustFall::makeMotes() {
    auto& lib = engine().assets();
    auto quad = lib.find<hex::Mesh>("quad");
    auto puff = lib.find<hex::Texture>("dust_puff");
    const int n = std::max(0, puffs) + std::max(0, grit);
    for (int i = 0; i < n; ++i) {
        Mote m;
        m.grain = i >= puffs;
        m.from = {(unit(i, 0) - 0.5f) * patch.x, -0.03f, (unit(i, 1) - 0.5f) * patch.z};
        // Most of it comes loose at once, the rest trickles after.
        m.born = shedding * std::pow(unit(i, 2), 2.2f);
        if (m.grain) {
            m.life = std::sqrt(2 * drop / kGravity) + 0.6f;  // down, and a moment on the floor
            m.size = 0.03f + 0.035f * unit(i, 3);
            m.alpha = 1.0f;
            m.drift = {(unit(i, 4) - 0.5f) * 0.15f, 0, (unit(i, 5) - 0.5f) * 0.15f};
        } else {
            m.life = 2.2f + 1.8f * unit(i, 3);
            m.size = 0.3f + 0.35f * unit(i, 4);
            m.alpha = 0.3f + 0.25f * unit(i, 5);
            m.drift = {(unit(i, 6) - 0.5f) * 0.3f, 0, (unit(i, 7) - 0.5f) * 0.3f};
        }
        hex::SceneObject& o = scene().createObject((m.grain ? "Grit" : "Puff") + std::to_string(i), &object());
        auto* r = o.addComponent<hex::MeshRenderer>();
        r->mesh = {"quad", quad};
        r->mainTexture = {"dust_puff", puff};
        r->transparent = true;
        r->color = m.grain ? hex::Color(0.7f, 0.68f, 0.64f, 0) : hex::Color(0.8f, 0.79f, 0.76f, 0);
        // Dust in a beam glows a little of its own: it scatters the light it stands in.
        r->emission = hex::Color(0.08f, 0.08f, 0.075f, 1);
        r->setEnabled(false);
        m.look = r;
        motes_.push_back(m);
    }
}

void DustFall::onEnable() {
    if (motes_.empty()) makeMotes();
    camera_ = hex::Camera::main(engine());
    elapsed_ = 0;
    over_ = 0;
    for (const Mote& m : motes_) over_ = std::max(over_, m.born + m.life);
}

void DustFall::place(Mote& m, float t, const hex::Quaternion& facing) const {
    hex::MeshRenderer* r = m.look.get();
    if (!r) return;
    const bool shows = t >= 0 && t < m.life;
    if (r->enabled() != shows) r->setEnabled(shows);
    if (!shows) return;
    hex::Vector3 at = m.from + m.drift * t;
    float size = m.size, thick = m.alpha;
    if (m.grain) {
        at.y = std::max(at.y - 0.5f * kGravity * t * t, m.size * 0.5f - drop);  // lies where it lands
        thick *= 1.0f - hex::assets::smooth01(m.life - 0.4f, m.life, t);
    } else {
        at.y -= std::min(kPuffSink * t + kPuffGush * (1.0f - std::exp(-2.5f * t)), drop * 0.8f);
        size *= 1.0f + 1.6f * t / m.life;  // spreading as it sinks
        thick *= hex::assets::smooth01(0.0f, 0.35f, t) * (1.0f - hex::assets::smooth01(m.life * 0.45f, m.life, t));
    }
    hex::Transform& tr = r->transform();
    tr.setLocalPosition(at);
    tr.setRotation(facing);
    tr.setLocalScale(hex::Vector3(size));
    r->color.a = thick;
}

void DustFall::update() {
    elapsed_ += time().deltaTime;
    const hex::Camera* cam = camera_.get();
    const hex::Quaternion facing = cam ? cam->transform().rotation() : hex::Quaternion::identity();
    for (Mote& m : motes_) place(m, elapsed_ - m.born, facing);
    if (elapsed_ > over_) object().setActive(false);
}

HEX_REGISTER(DustFall, Behaviour)

}  // namespace game
