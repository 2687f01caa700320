// The program Zarnel.
#include <iostream>

#include "zarnel/window/GameOptions.h"
#include "zarnel/window/InfoOptions.h"
#include "zarnel/window/Zarnel.h"

int main(int argc, char** argv) {
  const auto Command = U_Zarnel::ParseGameArguments(argc, argv, std::cerr);
  if (!Command) return 2;
  if (Command->Action != U_Zarnel::TGameCommand::TAction::Play) {
    return U_Zarnel::AnswerInfoOption(Command->Action, std::cout, std::cerr);
  }
  return U_Zarnel::RunZarnel(argc, argv, Command->Start);
}
