/*
 * Registers a second Counter, from another namespace, with a float field.
 */
#include "engine/core/Registration.h"

namespace second {
class Counter : public hex::Behaviour {
public:
    HEX_FIELD(float, count) = 0;
};
HEX_REGISTER(Counter, Behaviour)
}  // namespace second
