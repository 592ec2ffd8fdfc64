// SPDX-License-Identifier: MIT
#pragma once

// Everything a program's routines may use of the value rules.
#include "arithmetic.h"
#include "array.h"
#include "checked.h"
#include "conversions.h"
#include "random.h"
#include "runtimeerror.h"
#include "text.h"
#include "today.h"
