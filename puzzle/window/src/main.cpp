// The program Zarnel.
#include <iostream>

#include "zarnel/window/GameOptions.h"
#include "zarnel/window/InfoOptions.h"
#include "zarnel/window/Zarnel.h"

int main(int argc, char** argv) {
  if (const auto Status = U_Zarnel::AnswerInfoOption(argc, argv, std::cout)) return *Status;
  const auto Start = U_Zarnel::ParseGameArguments(argc, argv, std::cerr);
  if (!Start) return 2;
  return U_Zarnel::RunZarnel(argc, argv, *Start);
}
