#include "documents/nfe/danfe/VozuNFeDANFeFontes.h"

namespace vero::documents::nfe::danfe {

using namespace vero::documents::report;

namespace {

void AplicarNaBanda(const TRLBand& ABand, const TFonte& AFonte) {
  for (const auto& c : ABand.Controls()) {
    auto* t = dynamic_cast<TRLCustomText*>(c.get());
    if (t == nullptr) continue;
    switch (AFonte.Nome) {
      case TNomeFonte::nfTimesNewRoman:
        t->Font.Name = "Times New Roman";
        break;
      case TNomeFonte::nfCourierNew:
        t->Font.Name = "Courier New";
        t->Font.Size -= 1;
        break;
      case TNomeFonte::nfArial:
        t->Font.Name = "Arial";
        break;
    }
    if (t->Tag == 70) t->Font.Bold = AFonte.Negrito;
  }
}

}  // namespace

void AplicarFonte(TRLReport& AReport, const TFonte& AFonte) {
  for (const auto& b : AReport.Bands()) {
    if (auto* band = dynamic_cast<TRLBand*>(b.get())) {
      AplicarNaBanda(*band, AFonte);
    } else if (auto* sub = dynamic_cast<TRLSubDetail*>(b.get())) {
      for (const auto& sb : sub->Bands()) AplicarNaBanda(*sb, AFonte);
    }
  }
}

}  // namespace vero::documents::nfe::danfe
