#pragma once
// Compiled once for the whole game library: what nearly every behaviour's .cpp includes, with the JSON
// library the registry's field readers and writers are made of.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
