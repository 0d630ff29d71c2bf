/*
 * Advance moves the shared counters that the other functions read; timeScale changes the delta and
 * game time but leaves real time alone.
 */
#include "engine/base/frame_time.h"

namespace orchard::frame {
namespace {

int64_t count = 0;
float delta = 1.0f / 60;
double gameTime = 0;
double realTime = 0;

}  // namespace

int64_t Count() { return count; }
float Delta() { return delta; }
double Seconds() { return gameTime; }
double RealSeconds() { return realTime; }

void Advance(float realSeconds) {
  ++count;
  delta = realSeconds * timeScale;
  gameTime += delta;
  realTime += realSeconds;
}

}  // namespace orchard::frame
