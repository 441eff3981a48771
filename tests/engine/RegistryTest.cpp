// What a class lists in its header reaches the registry whole and in order; references name their
// target class even when it registers later; tags build the vocabulary.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/Registration.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/BehaviourList.h"

using namespace hex;

namespace {

class RegistryLaterTarget;

/// Registered before its reference's target: the kind must still name the target when listed.
class RegistryProbe : public Behaviour {
public:
    static constexpr TagList tags{"probeTag", "Untagged"};
    HEX_FIELD(float, speed) = 6;
    HEX_FIELD(Ref<RegistryLaterTarget>, target);
    HEX_FIELD(std::vector<Ref<RegistryLaterTarget>>, targets);
    int unlisted = 0;
    HEX_OP(void, bump)() { ++bumps; }
    HEX_OP(void, add)(int n) { bumps += n; }
    HEX_PROPERTY(int, doubled, doubledValue, setDoubled);
    HEX_FIELD(int, bumps) = 0;
    int secret() const { return hidden; }

private:
    HEX_FIELD(int, hidden) = 7;  // listed though private: the registry is a friend of the entries

public:

    int doubledValue() const { return bumps * 2; }
    void setDoubled(const int& v) { bumps = v / 2; }
    /// The check happens where the code names a tag: a misspelt one does not compile.
    static constexpr std::string_view probeTag = tags("probeTag");
};

class RegistryLaterTarget : public Behaviour {};

/// Lists nothing of its own: it inherits its base's entries without registering them again.
class RegistryProbeChild : public RegistryProbe {};

/// Lists its own entries, which hide the base's from the walk.
class RegistryProbeGrandchild : public RegistryProbeChild {
public:
    HEX_FIELD(bool, extra) = true;
};

class RegistryEmpty : public Behaviour {};

HEX_REGISTER(RegistryProbe, Behaviour)
HEX_REGISTER(RegistryLaterTarget, Behaviour)
HEX_REGISTER(RegistryProbeChild, RegistryProbe)
HEX_REGISTER(RegistryProbeGrandchild, RegistryProbeChild)
HEX_REGISTER(RegistryEmpty, Behaviour)

std::vector<std::string> names(const std::vector<FieldInfo>& fields) {
    std::vector<std::string> out;
    for (auto& f : fields) out.push_back(f.name);
    return out;
}

std::vector<std::string> names(const std::vector<OperationInfo>& ops) {
    std::vector<std::string> out;
    for (auto& o : ops) out.push_back(o.name);
    return out;
}

}  // namespace

TEST(Registry, HeaderEntriesArriveInDeclarationOrderWithTheirKinds) {
    const TypeInfo* t = TypeRegistry::instance().find("RegistryProbe");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(names(t->fields), (std::vector<std::string>{"speed", "target", "targets", "doubled", "bumps", "hidden"}));
    EXPECT_EQ(names(t->operations), (std::vector<std::string>{"bump", "add"}));
    EXPECT_EQ(t->field("speed")->kind(), "float");
    EXPECT_EQ(t->operation("add")->arg, ArgKind::Int);
    EXPECT_FALSE(t->field("doubled")->stored);
    EXPECT_EQ(t->cppName, "(anonymous namespace)::RegistryProbe");
    EXPECT_EQ(t->registeredAt.rfind("tests/engine/RegistryTest.cpp:", 0), 0u) << t->registeredAt;
}

TEST(Registry, ReferencesNameATargetThatRegisteredLater) {
    const TypeInfo* t = TypeRegistry::instance().find("RegistryProbe");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->field("target")->kind(), "Ref<RegistryLaterTarget>");
    EXPECT_EQ(t->field("targets")->kind(), "list<Ref<RegistryLaterTarget>>");
    // The whole program's list (engine and game) names every reference's class.
    EXPECT_EQ(describeRegisteredTypes().find("Ref<?>"), std::string::npos);
}

TEST(Registry, InheritedEntriesBelongToTheBaseOnly) {
    const TypeRegistry& r = TypeRegistry::instance();
    EXPECT_TRUE(r.find("RegistryProbeChild")->fields.empty());
    EXPECT_TRUE(r.find("RegistryProbeChild")->operations.empty());
    EXPECT_EQ(names(r.find("RegistryProbeGrandchild")->fields), (std::vector<std::string>{"extra"}));
    // Still reachable through the parent chain, once each.
    const auto all = r.find("RegistryProbeGrandchild")->allFields();
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](auto* f) { return f->name == "speed"; }), 1);
    EXPECT_TRUE(r.find("RegistryEmpty")->fields.empty());
}

TEST(Registry, EntriesReadAndWriteThroughTheObject) {
    Engine engine;
    engine.scenes().setLoader([](Scene&) { return true; });
    engine.scenes().loadNow("Probe");
    SceneObject& o = engine.scenes().current().createObject("probe");
    auto* p = o.addComponent<RegistryProbe>();
    ASSERT_NE(p, nullptr);
    const TypeInfo& t = p->type();
    t.operation("add")->call(*p, Json(3));
    t.operation("bump")->call(*p, Json());
    EXPECT_EQ(p->bumps, 4);
    EXPECT_EQ(t.field("doubled")->get(*p), Json(8));
    t.field("doubled")->set(*p, Json(10), FieldContext{});
    EXPECT_EQ(p->bumps, 5);
    t.field("hidden")->set(*p, Json(9), FieldContext{});
    EXPECT_EQ(p->secret(), 9);
    t.field("speed")->setFloat(*p, 2.5f);
    EXPECT_EQ(p->speed, 2.5f);
}

TEST(Registry, TheVocabularyIsEveryClassesTags) {
    const std::vector<std::string> v = TypeRegistry::instance().tagVocabulary();
    for (const char* tag : {"probeTag", "Untagged", "MainCamera"})
        EXPECT_TRUE(std::binary_search(v.begin(), v.end(), tag)) << tag;
    EXPECT_EQ(std::adjacent_find(v.begin(), v.end()), v.end());
    EXPECT_EQ(RegistryProbe::probeTag, "probeTag");
}
