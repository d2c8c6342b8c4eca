#pragma once
// What one run leaves behind in the process, put back as a new process has it, so
// several runs in one process play alike: the registry singleton, the signed-in
// user, the object table, the clip and sound caches, the input flags (accelerometer
// read, several fingers asked for).
// What a caller sets on purpose stays: the log sink, the scene limits, test hooks.
// The random source is seeded by each Session from its options, and the main
// scene's running count of clears is read by each Session as its starting point.
namespace app {

// Forgets the last run. False when objects of another world still live: the
// object table then keeps counting from where it was (all else is reset).
bool ForgetLastRun();

}  // namespace app
