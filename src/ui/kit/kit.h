// Everything that a layout needs.
#pragma once

#include "engine/graphics/canvas.h"
#include "ui/kit/buttons.h"
#include "ui/kit/captions.h"
#include "ui/kit/carousel.h"
#include "ui/kit/containers.h"
#include "ui/kit/fading_panel.h"
#include "ui/kit/fields.h"
#include "ui/kit/indicators.h"
#include "ui/kit/labels.h"
#include "ui/kit/page.h"
#include "ui/kit/surfaces.h"
#include "ui/kit/tabs.h"
