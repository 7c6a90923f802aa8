/*
 * Looks up a band's controls by name, works out the height a band prints with, and adds bands that
 * a sub-detail owns.
 */
#include "documents/report/RLBand.h"

#include <algorithm>

namespace vero::documents::report {

TRLControl* TRLBand::FindControl(const std::string& AName) const {
  for (const auto& c : FControls)
    if (c->Name == AName) return c.get();
  return nullptr;
}

double TRLBand::PrintHeight(const TRLCanvas& ACanvas) const {
  if (!AutoExpand) return Height;
  // The designed height is the floor: 40, with a control at 30 printing 25, gives 55.
  double h = Height;
  for (const auto& c : FControls)
    if (c->Visible) h = std::max(h, c->Top + c->PrintHeight(ACanvas));
  return h;
}

TRLBand& TRLSubDetail::AddBand(const std::string& AName, TRLBandType AType, double AHeight) {
  FBands.push_back(std::make_unique<TRLBand>(AName, AType, AHeight));
  return *FBands.back();
}

}  // namespace vero::documents::report
