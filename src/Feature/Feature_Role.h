#pragma once
// The unit registry lives in Feature/Feature_Role/; this name stays for code written before it moved.
#include "Feature/Feature_Role/Feature_Role.h"
