// A list used as a stack whose top is its last element.
#pragma once

#include <stdexcept>
#include <type_traits>
#include <vector>

namespace Solitaire::Utils::ListAsStackExtension {

template <class T>
void Push(std::vector<T>& list, std::type_identity_t<T> item) {
    list.push_back(std::move(item));
}

template <class T>
void Push(std::vector<T>& list, std::vector<T> items) {
    for (T& item : items) list.push_back(std::move(item));
}

template <class T>
T Pop(std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range("The stack is empty");
    T item = std::move(list.back());
    list.pop_back();
    return item;
}

}  // namespace Solitaire::Utils::ListAsStackExtension
