#pragma once
// A component class lists what the registry knows of it next to the declarations, in its header:
//
//   class PitchStop : public hex::Behaviour {
//   public:
//       static constexpr hex::TagList tags{"Player"};     // the tags it compares or assigns
//       HEX_FIELD(hex::Ref<hex::SceneObject>, playerHead);
//       HEX_FIELD(float, PitchMax) = 300;
//       HEX_OP(void, SaveData)();                          // callable by name (UI, invokes, scripts)
//       HEX_PROPERTY(int, lastSwipe, lastSwipeCode, setLastSwipeCode);  // computed, through two members
//   };
//
// A class with none of these needs nothing. Each entry defines an overload of hexMember keyed by its
// line, so the registry finds them all, in declaration order, from the class alone (one entry a line).
// Only this and the registry's small forward-declared surface are needed, never the JSON library.
#include <cstddef>
#include <string_view>

namespace hex {

namespace reflect {
/// Line<N> converts to every Line<M> with M < N, nearer ones first: asking for the entry at or above a
/// line finds the closest one, which is how the entries are walked without a list of them.
template <int N>
struct Line : Line<N - 1> {
    static constexpr int value = N;
};
template <>
struct Line<0> {
    static constexpr int value = 0;
};
/// Entries must sit above this line of their header (the walk starts here).
inline constexpr int kLastLine = 800;
}  // namespace reflect

/// Walks a class's entries for the registry (a friend of every class that has entries).
struct ReflectAccess {
    template <class T, class B, int Below = reflect::kLastLine>
    static void visit(B& b) {
        if constexpr (requires { T::template hexMember<T, B>(reflect::Line<Below>{}, static_cast<B*>(nullptr)); }) {
            using Found = decltype(T::template hexMember<T, B>(reflect::Line<Below>{}, static_cast<B*>(nullptr)));
            if constexpr (Found::value > 1) visit<T, B, Found::value - 1>(b);
            T::template hexMember<T, B>(reflect::Line<Found::value>{}, &b);
        }
    }
};

/// The tags a class compares or assigns, checked where the code names one: tags("golv") does not
/// compile unless the class lists "golv". The registry builds the tag vocabulary from every class's list.
template <size_t N>
struct TagList {
    std::string_view names[N];

    consteval std::string_view operator()(std::string_view tag) const {
        for (std::string_view n : names)
            if (n == tag) return n;
        throw "this class does not list that tag in its tags";
    }
};
template <class... S>
TagList(S...) -> TagList<sizeof...(S)>;

}  // namespace hex

#define HEX_REFLECT_ENTRY_(call)                                                                        \
    friend struct ::hex::ReflectAccess;                                                                 \
    template <class HexSelf, class HexBuilder>                                                          \
    static ::hex::reflect::Line<__LINE__> hexMember(::hex::reflect::Line<__LINE__>, HexBuilder* hexB) { \
        static_assert(__LINE__ < ::hex::reflect::kLastLine, "reflected entries must sit higher in the header"); \
        if (hexB) hexB->call;                                                                           \
        return {};                                                                                      \
    }

/// A stored field: `HEX_FIELD(float, speed) = 6;` (a type with a comma needs an alias first).
#define HEX_FIELD(Type, name) HEX_REFLECT_ENTRY_(declared(#name, &HexSelf::name)) Type name
/// An operation callable by name, with no argument or one float, int, bool or string:
/// `HEX_OP(void, DragSlider)(float value);`
#define HEX_OP(Ret, name) HEX_REFLECT_ENTRY_(declared(#name, &HexSelf::name)) Ret name
/// A computed field read and written through two member functions declared in the class.
#define HEX_PROPERTY(Type, name, getter, setter) \
    HEX_REFLECT_ENTRY_(template declaredProperty<Type>(#name, &HexSelf::getter, &HexSelf::setter)) static_assert(true)
