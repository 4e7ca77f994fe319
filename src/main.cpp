/*
 * Hands the command line to runApplication and returns its result.
 */
#include "app/application.h"

int main(int argc, char **argv) { return skalorin::app::runApplication(argc, argv); }
