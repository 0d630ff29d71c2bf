// The screens of the main story.
#pragma once

namespace orchard {

class Object;

void BuildStory(Object& screen);
void BuildStorySelectRoute(Object& screen);
void BuildStorySelectEnd(Object& screen);
void BuildStoryMission(Object& screen);
void BuildStoryMissionAffection(Object& screen);
// These two are loaded over "StoryMission" and "Story".
void BuildMissionOccurrence(Object& screen);
void BuildMissionClear(Object& screen);

}  // namespace orchard
