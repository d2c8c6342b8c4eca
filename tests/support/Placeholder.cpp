// Filled in with the engine core.
