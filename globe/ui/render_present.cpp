/*
 * Hands the context's colour buffer to DrawDib, with the target rectangle turned into a corner, a
 * width and a height.
 */
#include "globe/ui/render_present.h"

#include <windows.h>

#include "shell/common/ui/dib_drawing.h"

void PresentRenderContext(RenderContext& context) {
  DrawDib(&context.colorBuffer, static_cast<HDRAWDIB>(context.drawHandle),
          static_cast<HDC>(context.hdc), context.targetRect.left, context.targetRect.top,
          GetRectWidth(context.targetRect), GetRectHeight(context.targetRect));
}
