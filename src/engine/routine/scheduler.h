// Resumes the started routines; only the frame loop and the life cycle use it.
#pragma once

namespace orchard {

class Component;

namespace scheduler {

void ResumeFrameWaiters();
void ResumeEndOfFrameWaiters();
void StopOwnedBy(const Component& owner);

}  // namespace scheduler
}  // namespace orchard
