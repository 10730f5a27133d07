// A small number for each class of request and event, so that the hub finds a handler with one array access.
#pragma once

#include <atomic>
#include <cstddef>
#include <type_traits>

namespace Solitaire {

class TypeIndexed {
public:
    size_t TypeIndex() const { return _typeIndex; }

protected:
    // Solvers meet their first requests on worker threads.
    static size_t NextIndex() {
        static std::atomic<size_t> next = 0;
        return next++;
    }

    size_t _typeIndex = -1;
};

// Goes between a class and its base, and gives the class its number. The class must be final: that is what makes equal
// numbers mean exactly the same type.
template <class Self, class Base>
class Indexed : public Base {
public:
    static size_t Index() {
        static_assert(std::is_final_v<Self>);
        static const size_t index = Base::NextIndex();
        return index;
    }

private:
    friend Self;

    Indexed() { this->_typeIndex = Index(); }
};

// A checked downcast that costs one comparison. Null for any other class.
template <class T, class Base>
const T* As(const Base& object) {
    return object.TypeIndex() == T::Index() ? static_cast<const T*>(&object) : nullptr;
}

}  // namespace Solitaire
