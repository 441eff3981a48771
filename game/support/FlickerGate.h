#pragma once

namespace game {

/// With reduced flicker on, lets a light's intensity change at most once in every third of a second
/// (so never more than three times in any second), and keeps room for the change that ends an effect:
/// a step is passed over when the effect's last write would follow too soon. Off, every write passes.
class FlickerGate {
public:
    /// Just over a third of a second: four changes can never fit in one second.
    static constexpr double kSpacing = 0.34;

    explicit FlickerGate(bool reduced = false) : reduced_(reduced) {}
    void setReduced(bool on) { reduced_ = on; }
    bool reduced() const { return reduced_; }

    /// Whether the effect may change the intensity from `current` to `wanted` at game time `now`, its
    /// last write due `untilLast` seconds later (0 for that last write itself, which always passes).
    bool allows(double now, float current, float wanted, double untilLast);

private:
    bool reduced_;
    double lastChange_ = -1e9;
};

}  // namespace game
