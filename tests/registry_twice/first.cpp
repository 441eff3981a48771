// Two classes of the same name in different namespaces, both registered: the program must refuse to
// start. Without the check the second registration freed the first one's type record while the
// first class still pointed at it.
#include <cstdio>

#include "engine/core/Registration.h"

namespace first {
class Counter : public hex::Behaviour {
public:
    HEX_FIELD(int, count) = 0;
};
HEX_REGISTER(Counter, Behaviour)
}  // namespace first

int main() {
    // Reached only when the duplicate went unnoticed.
    std::puts("started with two Counters");
    return 0;
}
