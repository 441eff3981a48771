#pragma once
// An engine with the advertising layer and its local back-end in one mode, a clock at 60 frames a
// second, and every report written down as "name@frame".
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ads/AdsSystem.h"
#include "engine/ads/LocalAdBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"

namespace hextest {

class AdsFixture {
public:
    static constexpr float kFrame = 1.0f / 60;
    static constexpr const char* kGoodKey = "5e3a91c7";

    explicit AdsFixture(const std::string& mode = "fill", hex::EngineConfig config = {}) : engine(withMode(config, mode)) {}

    /// Adds the layer (after any systems the test added first) and opens a scene to own things.
    void start() {
        engine.addSystem(std::make_unique<hex::AdsSystem>(engine));
        engine.scenes().setLoader([](hex::Scene&) { return true; });
        engine.scenes().loadNow("Menu");
    }

    hex::AdsSystem& ads() { return *engine.system<hex::AdsSystem>(); }
    hex::LocalAdBackend& local() { return dynamic_cast<hex::LocalAdBackend&>(ads().backend()); }

    /// Writes every kind of report to `heard`.
    void recordAll() {
        for (int k = 0; k < hex::kAdEventKinds; ++k)
            ads().subscribe(hex::AdEventKind(k), [this](const hex::AdEvent& e) { heard.push_back(note(e)); });
    }
    std::string note(const hex::AdEvent& e) const {
        return std::string(hex::toString(e.kind)) + "@" + std::to_string(engine.time().frameCount);
    }
    /// Just the names, in order.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const std::string& h : heard) out.push_back(h.substr(0, h.find('@')));
        return out;
    }

    void frame() { engine.frame(kFrame); }
    void run(float seconds) {
        for (int i = 0, n = int(seconds / kFrame + 0.5f); i < n; ++i) frame();
    }
    /// Frames until `done` holds (checked after each), at most `seconds`; false if it never did.
    bool runUntil(const std::function<bool()>& done, float seconds = 10) {
        for (int i = 0, n = int(seconds / kFrame); i < n; ++i) {
            frame();
            if (done()) return true;
        }
        return false;
    }

    hex::Engine engine;
    std::vector<std::string> heard;

private:
    static hex::EngineConfig withMode(hex::EngineConfig c, const std::string& mode) {
        c.adsMode = mode;
        return c;
    }
};

}  // namespace hextest
