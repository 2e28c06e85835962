// Zenitrion: shows the main window and runs until it is closed (exit code 0);
// an exception during start-up ends the program with exit code 217.
#include "app/startup.h"

int main(int argc, char* argv[]) { return app::RunProgram(argc, argv); }
