#pragma once

// Kept only for the largest-litter tool until its include names the new home.
#include "gui/common/busyguard.h"
