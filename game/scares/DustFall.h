#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace hex {
class Camera;
class MeshRenderer;
}  // namespace hex

namespace game {

/// Dust shaken loose from a ceiling, on an object placed just under it: soft puffs that sink and
/// spread and grit that drops to the floor, for a few seconds each time it is switched on; then it
/// switches itself off. The motes are lit like everything else, so they show in the flashlight.
class DustFall : public hex::Behaviour {
public:
    HEX_FIELD(hex::Vector3, patch){1.4f, 0, 1.2f};  // the patch of ceiling it comes from (x by z)
    HEX_FIELD(float, drop) = 2.4f;                   // down to the floor
    HEX_FIELD(int, puffs) = 30;
    HEX_FIELD(int, grit) = 40;
    HEX_FIELD(float, shedding) = 3.0f;  // seconds over which new motes come loose

    void onEnable() override;
    void update() override;

private:
    struct Mote {
        hex::Ref<hex::MeshRenderer> look;
        hex::Vector3 from{0}, drift{0};
        float born = 0, life = 0, size = 0, alpha = 0;
        bool grain = false;
    };
    void makeMotes();
    /// Where a mote is `t` seconds after it came loose, and how big and how thick it shows there.
    void place(Mote& m, float t, const hex::Quaternion& facing) const;

    std::vector<Mote> motes_;
    hex::Ref<hex::Camera> camera_;
    float elapsed_ = 0, over_ = 0;
};

}  // namespace game
