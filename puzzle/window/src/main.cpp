// The program Zarnel.
#include "window/Zarnel.h"

int main(int argc, char** argv) {
  return U_Zarnel::RunZarnel(argc, argv);
}
