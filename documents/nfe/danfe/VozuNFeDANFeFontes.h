#pragma once
// Fonts of the report-pack NF-e forms: sizes designed in pixels, and the
// printer's font family applied to every text control of the bands.

#include "documents/nfe/danfe/VozuNFeDANFeRLClass.h"
#include "documents/report/RLConstrutores.h"
#include "documents/report/RLReport.h"

namespace vero::documents::nfe::danfe {

// A form font of APixels pixels (the forms' unit; 96 a inch).
using report::FontePx;
// Times New Roman, Courier New (one point smaller) or Arial on every text
// control of the bands; with Negrito the data values (tag 70) go bold.
void AplicarFonte(report::TRLReport& AReport, const TFonte& AFonte);

}  // namespace vero::documents::nfe::danfe
