#pragma once

// Runs the game without a window for a few simulated seconds and prints what happens.
int RunHeadlessDemo(int argc, char** argv);
