#pragma once
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

namespace ostrivo {

// A list used as a stack whose top is the front.
class ListExtension {
public:
    template <class T, class U>
    static void Push(std::vector<T>& list, U&& item) {
        list.insert(list.begin(), std::forward<U>(item));
    }

    template <class T>
    static T Pop(std::vector<T>& list) {
        return Pop(list, 0);
    }

    // Throws std::out_of_range for an index outside the list.
    template <class T>
    static T Pop(std::vector<T>& list, std::size_t index) {
        if (index >= list.size()) throw std::out_of_range("ListExtension::Pop: index outside the list");
        T item = std::move(list[index]);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
        return item;
    }
};

}  // namespace ostrivo
