#pragma once

// The whole toolkit, for source files. See docs/ui.md.
#include "widgets/Button.h"
#include "widgets/FrameAnimation.h"
#include "widgets/Graph.h"
#include "widgets/ListView.h"
#include "widgets/Loader.h"
#include "widgets/RichText.h"
#include "widgets/Slider.h"
#include "widgets/Stage.h"
#include "widgets/TextInput.h"
#include "widgets/UiRoot.h"
#include "widgets/UiSettings.h"
#include "widgets/UiTweens.h"
#include "widgets/Window.h"
#include "widgets/WorldPanel.h"
#include "widgets/package/UiPackage.h"
