/*
 * Links the game components before the command line runs.
 */
#include "app/CommandLine.h"
#include "game/core/LinkGameComponents.h"

int main(int argc, char** argv) {
  LinkGameComponents();
  return app::CommandLine::Run(argc, argv);
}
