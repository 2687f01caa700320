// The program Zarnel.
#include <iostream>

#include "window/InfoOptions.h"
#include "window/Zarnel.h"

int main(int argc, char** argv) {
  if (const auto Status = U_Zarnel::AnswerInfoOption(argc, argv, std::cout)) return *Status;
  return U_Zarnel::RunZarnel(argc, argv);
}
