/*
 * Spreads numbered tasks over the calling thread and a set of helper threads. Run sets up a pass
 * under Guard and bumps Pass; the caller and the woken helpers then draw task numbers in TakeTasks
 * until none are left. A task may call InTurn to have one step run in task order.
 */
#include "TaskTeam.h"

#include <algorithm>
#include <new>
#include <system_error>
#include <utility>

namespace UDict {

std::size_t LoadThreads() {
#ifdef ZARNEL_ONE_THREAD
  return 1;
#else
  constexpr std::size_t Most = 8;
  // The count is 0 where it cannot be told, which gives 1 here; 16 gives 8.
  return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, Most);
#endif
}

TTaskTeam::TTaskTeam([[maybe_unused]] std::size_t HelperCount) {
#ifndef ZARNEL_ONE_THREAD
  // A team short of helpers still does every task: whoever is there takes the next one.
  try {
    Helpers.reserve(HelperCount);
    for (std::size_t i = 0; i < HelperCount; ++i) Helpers.emplace_back([this] { Help(); });
  } catch (const std::system_error&) {
  } catch (const std::bad_alloc&) {
  }
#endif
}

TTaskTeam::~TTaskTeam() {
#ifndef ZARNEL_ONE_THREAD
  {
    const std::lock_guard lock(Guard);
    Stopping = true;
  }
  Wake.notify_all();
  for (std::thread& helper : Helpers) helper.join();
#endif
}

void TTaskTeam::TakeTasks(std::unique_lock<std::mutex>& Lock) {
  ++Working;
  while (NextTask < Count) {
    // Numbers go out in ascending order, so a task waiting in InTurn waits only for tasks already
    // taken.
    const std::size_t task = NextTask++;
    Lock.unlock();
    std::exception_ptr failure;
    try {
      (*Work)(task);
    } catch (...) {
      failure = std::current_exception();
    }
    Lock.lock();
    // The failure of the lowest-numbered task is kept, and tasks waiting for a turn that may never
    // come are released.
    if (failure && (!Failure || task < FailedTask)) {
      Failure = failure;
      FailedTask = task;
      NextTurn.notify_all();
    }
    ++Done;
  }
  --Working;
  if (Done == Count && Working == 0) Finished.notify_all();
}

void TTaskTeam::Help() {
  std::size_t seen = 0;
  for (;;) {
    std::unique_lock lock(Guard);
    // A helper waking after its pass has ended finds NextTask at Count and leaves Work, null by
    // then, alone.
    Wake.wait(lock, [&] { return Stopping || Pass != seen; });
    if (Stopping) return;
    seen = Pass;
    TakeTasks(lock);
  }
}

void TTaskTeam::Run(std::size_t TaskCount, const std::function<void(std::size_t)>& Task) {
  std::unique_lock lock(Guard);
  Work = &Task;
  Count = TaskCount;
  NextTask = 0;
  Done = 0;
  Turn = 0;
  Failure = nullptr;
  ++Pass;
#ifndef ZARNEL_ONE_THREAD
  if (!Helpers.empty() && TaskCount > 1) Wake.notify_all();
#endif
  TakeTasks(lock);
  // A helper still in the pass may be about to look for a task: the next pass waits for it.
  Finished.wait(lock, [&] { return Done == Count && Working == 0; });
  Work = nullptr;
  if (Failure) std::rethrow_exception(std::exchange(Failure, nullptr));
}

void TTaskTeam::InTurn(std::size_t Task, const std::function<void()>& Step) {
  std::unique_lock lock(Guard);
  NextTurn.wait(lock, [&] { return Turn == Task || Failure; });
  if (Failure) return;
  lock.unlock();
  Step();
  lock.lock();
  // Not reached if Step throws: TakeTasks then records the failure, which ends the waiting.
  ++Turn;
  NextTurn.notify_all();
}

}  // namespace UDict
