/*
 * Calls keepHeapSmall before runMain, whose result becomes the exit code.
 */
#include "app/app.h"

#include "engine/platform/heap.h"

int main(int argc, char** argv) {
  engine::keepHeapSmall();
  return hexpop::runMain(argc, argv);
}
