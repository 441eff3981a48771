/*
 * Passes a behaviour's timed work on to the engine, whose routine and invoke schedulers are handed
 * the behaviour itself as owner. That is how stopAllRoutines and cancelInvoke can end everything
 * it started without a list kept here.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"

namespace hex {

// Routines end before the base class runs onDisable. Disabling alone does not come through here,
// so routines survive it.
void Behaviour::activeChanged(bool active) {
    if (!active) stopAllRoutines();
    Component::activeChanged(active);
}

// Returns 0 without running any of the routine when refused. Being disabled is no reason to
// refuse.
RoutineId Behaviour::startRoutine(Routine routine) {
    // A behaviour on an inactive object cannot run sequences.
    if (destroyed() || !object().activeInHierarchy()) return 0;
    return engine().routines().start(*this, std::move(routine));
}
void Behaviour::stopRoutine(RoutineId id) { engine().routines().stop(id); }
void Behaviour::stopAllRoutines() { engine().routines().stopAll(*this); }

void Behaviour::invoke(const std::string& operation, float delay) {
    engine().invokes().add(*this, operation, delay, 0);
}
void Behaviour::invokeRepeating(const std::string& operation, float firstDelay, float period) {
    engine().invokes().add(*this, operation, firstDelay, period);
}
void Behaviour::cancelInvoke() { engine().invokes().cancel(*this); }
void Behaviour::cancelInvoke(const std::string& operation) { engine().invokes().cancel(*this, operation); }
bool Behaviour::isInvoking(const std::string& operation) const {
    return engine().invokes().isInvoking(*this, operation);
}

const Time& Behaviour::time() const { return engine().time(); }
void Behaviour::log(std::string_view line) const { engine().log().info(line); }

}  // namespace hex
