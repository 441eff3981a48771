#pragma once
#include <string>

#include "engine/core/Behaviour.h"

namespace hex {
class Text;
}

namespace game {

/// An on/off setting of the options, stored as 1 (set) or 0 under its key at every press. Only a stored
/// 1 counts as set, as the code that reads the key has it, so a damaged value shows and acts as unset.
/// `shownOnWhenSet` false suits a key that switches something off ("NoHeadBob": "Head bob: On" while unset).
class SettingSwitch : public hex::Behaviour {
public:
    HEX_FIELD(std::string, key);
    HEX_FIELD(hex::Ref<hex::Text>, valueText);  // says "On" or "Off"
    HEX_FIELD(bool, shownOnWhenSet) = true;

    void onEnable() override;
    HEX_OP(void, toggle)();
    bool set() const;

private:
    void show();
};

}  // namespace game
