#include "app/FontSizes.h"

#include <gtest/gtest.h>

