// Shows the render context's picture on its device context at its target rectangle.
#pragma once

#include "globe/render_context.h"

void PresentRenderContext(RenderContext& context);
