// A few worker threads that read and decode pictures, so that the main thread only reads their headers, paint the
// pictures that the game makes itself, draw glyphs, and free the pixels of pictures that are gone. Nothing else runs on
// them, what they make is taken back on the main thread, and they end with the program.
#pragma once

#include <functional>
#include <memory>

namespace orchard::decoding {

class Job;
using JobPtr = std::shared_ptr<Job>;

// Queues `decode` for a worker. A job that nobody holds any more by its turn is skipped.
JobPtr Start(std::function<void()> decode);
// Never waits.
bool IsDone(const Job& job);
// Lets a worker drop the last reference to `garbage`, which must touch nothing but itself when it dies. A large block
// goes back to the system page by page, which would cost the main thread up to a millisecond. A stepped run frees it
// at once.
void Free(std::shared_ptr<const void> garbage);
// Puts a job that something is waiting for ahead of those asked for in advance.
void Hurry(const JobPtr& job);
// Runs it here when no worker has begun it yet, and waits for the worker otherwise.
void Await(Job& job);

// A run stepped on a simulated clock decodes each picture as it is asked for, and calls `AwaitAll` before each frame,
// so that there decoding takes no frames, as the network takes none.
void SetAtOnce(bool atOnce);
// Runs what is queued and waits for what is under way.
void AwaitAll();

// While one lives, the workers begin nothing and `AwaitAll` waits only for what is under way, so that tests can see
// what shows before the pictures are decoded. Whatever must have the pixels still decodes them at once.
class HoldBack {
 public:
  HoldBack();
  HoldBack(const HoldBack&) = delete;
  HoldBack& operator=(const HoldBack&) = delete;
  ~HoldBack();
};

}  // namespace orchard::decoding
