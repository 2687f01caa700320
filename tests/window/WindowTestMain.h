// The main of a window test: the application object comes first, as in the program, so that the
// Qt back end answers the user-interface calls and its boxes carry the program file's name.
#pragma once

#include <QTest>

#include "zarnel/platform/qt/Application.h"

#define ZARNEL_WINDOW_TEST_MAIN(TestClass)          \
  int main(int argc, char** argv) {                 \
    Platform::TApplication application(argc, argv); \
    TestClass test(application);                    \
    return QTest::qExec(&test, argc, argv);         \
  }
