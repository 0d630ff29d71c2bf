// The frame counter and the time that frames stand for.
#pragma once

#include <cstdint>

namespace orchard::frame {

constexpr float kFixedStep = 0.02f;

// Animations that count frames divide by this.
inline int targetRate = 60;
inline bool verticalSync = true;
// Game seconds per real second.
inline float timeScale = 1;

int64_t Count();
// The game seconds that the present frame stands for.
float Delta();
double Seconds();
double RealSeconds();

// For the frame loop.
void Advance(float realSeconds);

}  // namespace orchard::frame
