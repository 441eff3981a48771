// Scene and prefab files: building objects, references resolved after all objects exist, and a clear
// message naming file, object and field for every kind of mistake.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/core/SceneManager.h"
#include "engine/io/SceneLoader.h"

using namespace hex;
namespace fs = std::filesystem;

namespace {

// A component with one field of each kind a file can set: number, colour, object reference,
// component reference, list of references and string. The tests rely on its defaults as well as on
// loaded values.
class Lamp : public Behaviour {
public:
    float intensity = 1;
    Color tint{1, 1, 1, 1};
    Ref<SceneObject> target;
    Ref<Lamp> partner;
    std::vector<Ref<SceneObject>> extras;
    std::string label;
    // The strings given here are the keys a scene file uses, and the error messages quote them
    // after the class name, as in 'Lamp.intensity'. Renaming one breaks both the JSON below and
    // the expected messages.
    static void reflect(TypeBuilder<Lamp>& t) {
        t.field("intensity", &Lamp::intensity)
            .field("tint", &Lamp::tint)
            .field("target", &Lamp::target)
            .field("partner", &Lamp::partner)
            .field("extras", &Lamp::extras)
            .field("label", &Lamp::label);
    }
};
HEX_REGISTER(Lamp, Behaviour)

class SceneFileFixture : public ::testing::Test {
protected:
    // Process id plus test name keeps test processes running side by side out of each other's
    // files. The directory is wiped first because an id can come round again with leftovers still
    // on disk.
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("hexhouse-scenes-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "prefabs");
        engine.log().setEcho(false);
    }
    void TearDown() override { fs::remove_all(dir); }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // load reads it. Opening a file truncates it, so a second write to the same name replaces the
    // first. Folders are not created here; SetUp has to make them.
    void write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
    // The callback refers to this call's loader and report, so it is good only until the function
    // returns. Go through this helper for each load, as it installs a fresh callback before
    // loadNow.
    bool load(const std::string& name, LoadReport& report) {
        SceneLoader loader(engine, dir.string());
        engine.scenes().setLoader([&](Scene& s) { return loader.loadScene(s, report); });
        return engine.scenes().loadNow(name);
    }
    fs::path dir;
    // gtest builds a new fixture for each test, so every test starts with its own Engine. The
    // swatch counters further down are globals and do not get this fresh start.
    Engine engine;
};

// Lamp A points at Lamp B, which comes later in the file and is inactive, while Lamp B points
// back. Neither order of building would satisfy both, so references have to wait until all the
// objects exist.
TEST_F(SceneFileFixture, BuildsObjectsFieldsAndReferencesWithComments) {
    write("Menu.json", R"({
      // comments are allowed
      "objects": [
        {"name": "Room", "position": [1, 2, 3], "children": [
          {"name": "Lamp A", "tag": "MainLight", "components": [
            {"type": "Lamp", "intensity": 2.5, "tint": "#ff000080", "target": "Room/Lamp B",
             "partner": {"object": "Lamp B", "component": "Lamp"}, "extras": ["Room", "."]}]},
          {"name": "Lamp B", "active": false, "components": [{"type": "Lamp", "target": "Lamp A"}]}
        ]}
      ]})");
    LoadReport report;
    // The conditional keeps the message from indexing an empty problem list.
    ASSERT_TRUE(load("Menu", report)) << (report.problems.empty() ? "" : report.problems[0]);
    SceneObject* a = engine.scenes().findPath("Room/Lamp A");
    SceneObject* b = engine.scenes().find("Lamp B", true);
    ASSERT_TRUE(a && b);
    auto* lamp = a->getComponent<Lamp>();
    EXPECT_FLOAT_EQ(lamp->intensity, 2.5f);
    // The last two hex digits are alpha: 0x80 is 128, so 128 / 255, about 0.502.
    EXPECT_NEAR(lamp->tint.a, 128 / 255.0f, 1e-6f);
    EXPECT_EQ(lamp->target.get(), b);
    // The object-and-component form has to yield the Lamp on that object, not the object itself.
    EXPECT_EQ(lamp->partner.get(), b->getComponent<Lamp>());
    ASSERT_EQ(lamp->extras.size(), 2u);
    EXPECT_EQ(lamp->extras[1].get(), engine.scenes().find("Room")) << "'.' is the enclosing root";
    EXPECT_FALSE(b->activeInHierarchy());
    // Lamp A has no position of its own in the file, so this is Room's (1, 2, 3) coming through
    // the parent: position() is in world space.
    EXPECT_EQ(a->transform().position(), Vector3(1, 2, 3));
}

// Overrides are keyed by child name. Inside one, a component's class name changes fields of the
// component already there, while "components" adds new ones. Front uses both and Back neither, so
// Back shows what the prefab gives when left alone.
TEST_F(SceneFileFixture, PrefabInstancesTakeOverridesAndRelativeReferences) {
    write("prefabs/Door.json", R"({"name": "Door", "children": [
        {"name": "Leaf", "components": [{"type": "Lamp", "target": "."}]}, {"name": "Knob"}]})");
    write("Menu.json", R"({"objects": [
        {"prefab": "Door", "name": "Front", "position": [5, 0, 0],
         "overrides": {"Leaf": {"tag": "ExitDoor", "Lamp": {"intensity": 9, "target": "./Leaf"}},
                       "Knob": {"components": [{"type": "Lamp", "intensity": 4, "target": "./Leaf"}]}}},
        {"prefab": "Door", "name": "Back"}]})");
    LoadReport report;
    ASSERT_TRUE(load("Menu", report)) << (report.problems.empty() ? "" : report.problems[0]);
    SceneObject* front = engine.scenes().find("Front");
    SceneObject* back = engine.scenes().find("Back");
    // Both instances have a Leaf, so each is looked up under its own root instead of by name
    // across the scene.
    auto* fl = front->transform().find("Leaf")->object().getComponent<Lamp>();
    auto* bl = back->transform().find("Leaf")->object().getComponent<Lamp>();
    EXPECT_EQ(fl->intensity, 9);
    EXPECT_EQ(fl->object().tag(), "ExitDoor");
    // The override replaces the prefab's "." with "./Leaf", which starts from the instance root
    // and so leads Leaf back to itself.
    EXPECT_EQ(fl->target.get(), &fl->object());
    EXPECT_EQ(bl->target.get(), back) << "each instance's '.' is its own root";
    // Neither the prefab nor Back sets intensity, so this is Lamp's own default, and Front's 9 has
    // not leaked into the shared prefab.
    EXPECT_EQ(bl->intensity, 1);
    // A component added to a child through the overrides, its reference resolved from the instance.
    auto* knob = front->transform().find("Knob")->object().getComponent<Lamp>();
    ASSERT_NE(knob, nullptr);
    EXPECT_EQ(knob->intensity, 4);
    EXPECT_EQ(knob->target.get(), &fl->object());
    EXPECT_EQ(back->transform().find("Knob")->object().getComponent<Lamp>(), nullptr);
}

TEST_F(SceneFileFixture, EveryMistakeNamesFileObjectAndField) {
    // Each row holds one mistake, to be reported first. The misspelt 'postion' is the mistake
    // under test, so leave it as it is. The first row is a syntax error, for which the message
    // gives file and line: the text is a single line, hence "Menu.json:1:".
    const struct {
        const char* text;
        const char* expected;  // substring of the first problem
    } cases[] = {
        {R"({"objects": [ {"name": "A",, } ]})", "Menu.json:1:"},
        {R"({"objects": [{"name": "A", "components": [{"type": "NoSuchBehaviour"}]}]})",
         "object 'A': unknown component class 'NoSuchBehaviour'"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Lamp", "brightness": 1}]}]})",
         "object 'A': field 'Lamp.brightness': Lamp has no such field"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Lamp", "intensity": "bright"}]}]})",
         "object 'A': field 'Lamp.intensity': expected a number"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Lamp", "target": "Nowhere/Man"}]}]})",
         "object 'A': field 'Lamp.target': reference to a missing object 'Nowhere/Man'"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Lamp", "partner": "A/B"}]}]})",
         "reference to a missing object"},
        {R"({"objects": [{"name": "A", "postion": [1, 2, 3]}]})", "unknown key 'postion'"},
        {R"({"objects": [{"prefab": "Missing"}]})", "prefab 'Missing'"},
        {R"({"things": []})", "a scene file is"},
    };
    for (const auto& c : cases) {
        // All rows fail on the same source lines; the trace prints the JSON that was being tried.
        SCOPED_TRACE(c.text);
        write("Menu.json", c.text);
        // A new report for each row, so that problems[0] cannot be left over from the row before.
        LoadReport report;
        EXPECT_FALSE(load("Menu", report));
        ASSERT_FALSE(report.problems.empty());
        // Most rows expect only the part about the object or field, so the file name is checked
        // separately for all of them.
        EXPECT_NE(report.problems[0].find("Menu.json"), std::string::npos) << report.problems[0];
        EXPECT_NE(report.problems[0].find(c.expected), std::string::npos) << report.problems[0];
    }
}

// The second file parses but names an unknown component class, so it fails while building. Both
// the scene's name and its object are checked, since keeping the name while losing the contents
// would be no better.
TEST_F(SceneFileFixture, AFailedLoadKeepsTheCurrentScene) {
    write("Menu.json", R"({"objects": [{"name": "Keep"}]})");
    write("Scen.json", R"({"objects": [{"name": "X", "components": [{"type": "Nope"}]}]})");
    LoadReport report;
    ASSERT_TRUE(load("Menu", report));
    EXPECT_FALSE(load("Scen", report));
    EXPECT_EQ(engine.scenes().current().name(), "Menu");
    EXPECT_NE(engine.scenes().find("Keep"), nullptr);
}

// Loop lists itself as a child, so expanding it without a check would never end. The load has to
// stop with a message instead.
TEST_F(SceneFileFixture, APrefabThatContainsItselfIsRefused) {
    write("prefabs/Loop.json", R"({"name": "L", "children": [{"prefab": "Loop"}]})");
    write("Menu.json", R"({"objects": [{"prefab": "Loop"}]})");
    LoadReport report;
    EXPECT_FALSE(load("Menu", report));
    ASSERT_FALSE(report.problems.empty());
    EXPECT_NE(report.problems[0].find("contains itself"), std::string::npos);
}

// A prefab brought into a scene that is already running wakes once it is built, so the hooks see the
// file's fields: its clip plays by itself, its behaviours' awake reads their values.
class Witness : public Behaviour {
public:
    float level = 0;
    // -1 means awake has not run. An awake that came before the fields were set would record
    // level's default 0 instead, so the two cases can be told apart.
    float levelAtAwake = -1;
    std::string labelAtEnable = "(not enabled)";
    std::string label;
    void awake() override { levelAtAwake = level; }
    void onEnable() override { labelAtEnable = label; }
    // Only the two inputs are open to files; what the hooks recorded can come from the hooks
    // alone.
    static void reflect(TypeBuilder<Witness>& t) { t.field("level", &Witness::level).field("label", &Witness::label); }
};
HEX_REGISTER(Witness, Behaviour)

TEST_F(SceneFileFixture, APrefabLoadedIntoARunningSceneWakesWithItsFieldsSet) {
    write("Menu.json", R"({"objects": [{"name": "Floor"}]})");
    write("prefabs/Swinging.json", R"({"name": "Swinging", "components": [
        {"type": "Animation", "clip": "sway", "playAutomatically": true, "clips": [
          {"name": "sway", "length": 1, "wrap": "loop",
           "tracks": [{"property": "position", "keys": [[0, [0, 0, 0]], [1, [0, 1, 0]]]}]}]},
        {"type": "Witness", "level": 3, "label": "awake"}],
      "children": [{"name": "Asleep", "active": false, "components": [{"type": "Witness", "level": 2}]}]})");
    LoadReport report;
    ASSERT_TRUE(load("Menu", report));
    // The point of the test depends on this: the scene has finished loading, so the prefab joins
    // one that is already running.
    ASSERT_FALSE(engine.scenes().current().loading());

    SceneLoader loader(engine, dir.string());
    SceneObject* o = loader.loadPrefab(engine.scenes().current(), "Swinging", report);
    ASSERT_TRUE(o && report.ok()) << (report.problems.empty() ? "" : report.problems[0]);
    EXPECT_FALSE(engine.scenes().current().loading()) << "the scene runs on";
    EXPECT_TRUE(o->activeInHierarchy());
    // Nothing here calls play or advances a frame, so the clip was started by playAutomatically
    // before loadPrefab returned.
    EXPECT_EQ(o->getComponent<Animation>()->playingNames(), std::vector<std::string>{"sway"});
    auto* w = o->getComponent<Witness>();
    EXPECT_FLOAT_EQ(w->levelAtAwake, 3);
    EXPECT_EQ(w->labelAtEnable, "awake");
    // An inactive child stays asleep until someone switches it on.
    SceneObject* asleep = engine.scenes().findPath("Swinging/Asleep");
    ASSERT_NE(asleep, nullptr);
    EXPECT_FALSE(asleep->activeInHierarchy());
    EXPECT_FLOAT_EQ(asleep->getComponent<Witness>()->levelAtAwake, -1);
    // Switching it on runs awake within the call. The file's level of 2 was set back when the
    // prefab was built, so awake sees 2 and not the default 0.
    asleep->setActive(true);
    EXPECT_FLOAT_EQ(asleep->getComponent<Witness>()->levelAtAwake, 2);
}

}  // namespace

// ---- named assets of a file are made together before the fields are set --------------------------

namespace {

struct Swatch {
    static constexpr const char* kAssetType = "Swatch";
    std::string name;
};
// Atomic, so that the two makers below may count from more than one thread.
std::atomic<int> swatchesMadePure{0}, swatchesMadeLogged{0};
HEX_REGISTER_ASSET_KIND("Swatch", [](Engine& e, const std::string& name) -> std::shared_ptr<void> {
    ++swatchesMadeLogged;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // An unknown name is warned about but still gets a Swatch.
    if (name.rfind("swatch_", 0) != 0) e.log().warn("Swatch \"" + name + "\": no such swatch");
    return std::make_shared<Swatch>(Swatch{name});
})
HEX_REGISTER_ASSET_PREFETCH("Swatch", [](const std::string& name) -> std::shared_ptr<void> {
    // This maker gets no Engine and so cannot log. For an unknown name it returns null, which
    // leaves that name to the logged maker above.
    ++swatchesMadePure;
    return name.rfind("swatch_", 0) == 0 ? std::make_shared<Swatch>(Swatch{name}) : nullptr;
})

class Easel : public Behaviour {
public:
    Asset<Swatch> paint;
    static void reflect(TypeBuilder<Easel>& t) { t.field("paint", &Easel::paint); }
};
HEX_REGISTER(Easel, Behaviour)

TEST_F(SceneFileFixture, NamedAssetsAreMadeOnceSharedAndUnknownNamesStillReported) {
    // Four objects use three distinct names. The prefetch tries swatch_red, swatch_blue and plaid
    // once each, giving 3; only plaid comes back null and goes to the logged maker, giving 1 there
    // and one warning.
    write("Menu.json", R"({"objects": [
        {"name": "A", "components": [{"type": "Easel", "paint": "swatch_red"}]},
        {"name": "B", "components": [{"type": "Easel", "paint": "swatch_red"}]},
        {"name": "C", "components": [{"type": "Easel", "paint": "swatch_blue"}]},
        {"name": "D", "components": [{"type": "Easel", "paint": "plaid"}]}]})");
    swatchesMadePure = swatchesMadeLogged = 0;
    LoadReport report;
    // An unknown asset name is only a warning: the load succeeds, unlike one with an unknown field
    // or class.
    ASSERT_TRUE(load("Menu", report));
    auto paint = [&](const char* o) { return engine.scenes().find(o)->getComponent<Easel>()->paint.ptr; };
    EXPECT_EQ(swatchesMadePure, 3) << "each distinct name tried once";
    EXPECT_EQ(swatchesMadeLogged, 1) << "only the unknown name goes the logged way";
    // Compares the pointers, not the names: A and B must share a single Swatch.
    EXPECT_EQ(paint("A"), paint("B"));
    ASSERT_TRUE(paint("C"));
    EXPECT_EQ(paint("C")->name, "swatch_blue");
    EXPECT_EQ(engine.log().problems(), 1);

    // A second load of the same scene makes nothing new.
    ASSERT_TRUE(load("Menu", report));
    // Still 3, so not even plaid, which the prefetch could not make, is tried there again.
    EXPECT_EQ(swatchesMadePure, 3);
}

}  // namespace
