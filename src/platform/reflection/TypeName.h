#pragma once

#include <string>
#include <typeinfo>

// The name as it is written in source, namespaces included.
std::string TypeName(const std::type_info& type);
// Without its namespaces and enclosing classes.
std::string ShortTypeName(const std::type_info& type);
