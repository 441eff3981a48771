#pragma once
// The cases of a parameterised test that a check applies to: instantiate a suite with only those, rather
// than letting the others run as skipped instances.
#include <iterator>
#include <type_traits>
#include <vector>

namespace hex::test {

template <class Range, class Keep>
auto only(const Range& all, Keep keep) {
    std::vector<std::decay_t<decltype(*std::begin(all))>> kept;
    for (const auto& c : all)
        if (keep(c)) kept.push_back(c);
    return kept;
}

}  // namespace hex::test
