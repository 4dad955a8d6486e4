#pragma once

#include <filesystem>

#include "platform/core/AppDefinition.h"

// The whole game, ready to launch. Throws a DataError that lists every problem in the designers' files.
AppDefinition DefineGame(const std::filesystem::path& dataFolder);
