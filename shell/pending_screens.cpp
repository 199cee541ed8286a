// Screens that the main menu already offers but that are not built yet: each
// leads straight back to the main menu.
#include "shell/screens.h"
#include "shell/state.h"

