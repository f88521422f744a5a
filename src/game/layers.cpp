#include "game/layers.h"
