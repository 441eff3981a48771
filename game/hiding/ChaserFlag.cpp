#include "game/hiding/ChaserFlag.h"

#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"

namespace game::hiding {

void setPlayerHiding(const hex::Ref<hex::SceneObject>& monster, bool hiding) {
    hex::SceneObject* m = monster.get();
    if (!m) return;
    hex::Component* chaser = m->getComponent("AIfollow");
    const hex::TypeInfo* type = hex::TypeRegistry::instance().find("AIfollow");
    const hex::FieldInfo* flag = type ? type->field("playerHiding") : nullptr;
    if (!chaser || !flag || !flag->set) return;
    flag->set(*chaser, hex::Json(hiding), hex::FieldContext{});
}

}  // namespace game::hiding
