/*
 * Turns a runtime type into a short readable name by demangling it and cutting the leading
 * namespaces.
 */
#include "core/events/SingletonMono.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace ostrivo {

std::string PlainTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    // When demangling fails, the raw type name is used instead.
    std::string full = (status == 0 && demangled) ? std::string(demangled.get()) : std::string(type.name());
    // Drop the namespaces, but not a "::" inside template arguments.
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i + 1 < full.size(); ++i) {
        if (full[i] == '<') ++depth;
        if (full[i] == '>') --depth;
        // For "ostrivo::GameManager" the match at index 7 sets start to 9, leaving "GameManager".
        if (depth == 0 && full[i] == ':' && full[i + 1] == ':') start = i + 2;
    }
    return full.substr(start);
}

}  // namespace ostrivo
