// Contact sheets of the models, for judging them by eye. All of it needs a current GL context.
#pragma once

#include <span>
#include <string>

#include "desktop/render/bitmap.h"
#include "desktop/render/model_pass.h"

namespace sb {

// The models' portraits in reading order, each in a square of `cell` pixels.
Bitmap PortraitSheet(ModelPass& pass, std::span<const std::string> names, int columns, int cell);

// The models at their true sizes under a run's camera, three to a row and at most fifteen, each facing the
// viewer and walking off to one side. Live models of the current scene show as well.
Bitmap FieldSheet(ModelPass& pass, std::span<const std::string> names);

// Writes models_portraits_N.png and models_field_N.png for all models, and models.txt, which tells who is
// where.
void WriteModelSheets(const ModelLibrary& library, const std::string& folder);

}  // namespace sb
