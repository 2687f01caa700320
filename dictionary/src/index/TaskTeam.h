// A few threads that share out the tasks of one pass after another: a load's passes over a list
// each take a fraction of a millisecond, too little to start threads for every one of them.
// Where the platform has no threads (WebAssembly built without them), the calling thread does
// every task.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define ZARNEL_ONE_THREAD 1
#endif

namespace UDict {

// The threads a load may work on at once, the calling one included: those of the machine, up to
// eight, for each thread more costs some tens of microseconds to start and end, more than its
// share of a pass over a few megabytes saves; 1 where there are no threads.
std::size_t LoadThreads();

class TTaskTeam {
 public:
  // Helpers: threads besides the caller's; fewer when the system starts no more.
  explicit TTaskTeam(std::size_t Helpers);
  ~TTaskTeam();
  TTaskTeam(const TTaskTeam&) = delete;
  TTaskTeam& operator=(const TTaskTeam&) = delete;

  // Task(0) to Task(Count - 1), each once, on the helpers and the calling thread, which returns
  // once all are done. An exception of a task is thrown here, that of the lowest-numbered task
  // that threw one.
  void Run(std::size_t Count, const std::function<void(std::size_t)>& Task);
  // Called by task Task of the pass, once at most: runs Step once every task before it has run
  // its own, or been left by an exception (after which no step runs: the pass has failed).
  // Tasks are taken in order, so those before are under way and none waits on a later one.
  void InTurn(std::size_t Task, const std::function<void()>& Step);

 private:
  // Takes tasks of the current pass until none is left. REQUIRES: Lock held; held again on return.
  void TakeTasks(std::unique_lock<std::mutex>& Lock);
  void Help();

  std::mutex Guard;
  std::condition_variable Wake;
  std::condition_variable Finished;
  std::condition_variable NextTurn;
  // The current pass, changed only while no thread is in one.
  std::size_t Pass = 0;
  const std::function<void(std::size_t)>* Work = nullptr;
  std::size_t Count = 0;
  std::size_t NextTask = 0;
  std::size_t Working = 0;
  std::size_t Done = 0;
  std::size_t Turn = 0;
  std::size_t FailedTask = 0;
  std::exception_ptr Failure;
  bool Stopping = false;
#ifndef ZARNEL_ONE_THREAD
  std::vector<std::thread> Helpers;
#endif
};

}  // namespace UDict
