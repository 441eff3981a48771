#pragma once

namespace hex {

/// unique_ptr deleter for C-style libraries that pair an alloc function with a free function
/// (Recast, Detour): `std::unique_ptr<rcPolyMesh, FreeWith<rcFreePolyMesh>>`.
template <auto Free>
struct FreeWith {
    template <class T>
    void operator()(T* p) const { Free(p); }
};

}  // namespace hex
