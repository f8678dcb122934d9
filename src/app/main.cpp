#include "app/HeadlessDemo.h"

int main(int argc, char** argv) { return RunHeadlessDemo(argc, argv); }
