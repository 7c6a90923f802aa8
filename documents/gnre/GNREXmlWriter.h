#pragma once
// The guide writer: the "TDadosGNRE" element of one guide, in layout 1 or
// layout 2.00, written through the older text generator. Content problems
// become the generator's alerts and never stop the element; the text
// carries neither an XML declaration nor a namespace, which the batch
// around the guides gives.

#include "documents/core/xml/Gerador.h"
#include "documents/gnre/GNREClass.h"

namespace vero::documents::gnre {

class TGNREW {
 public:
  // The guide is not owned and must outlive the writer.
  explicit TGNREW(TGNRE& AGNRE) : gnre_(AGNRE) {}
  TGNREW(const TGNREW&) = delete;
  TGNREW& operator=(const TGNREW&) = delete;

  TGerador& Gerador() { return gerador_; }
  TGNRE& GNRE() { return gnre_; }
  // ve100: layout 1; any other: layout 2.00.
  TVersaoGNRE VersaoDF = TVersaoGNRE::ve100;

  // Starts from an empty text and alert list; true when no alert was
  // raised. The text and the alerts stay in the generator.
  bool GerarXml();

 private:
  void GerarLeiaute1();
  void GerarLeiaute2();

  TGerador gerador_;
  TGNRE& gnre_;
};

}  // namespace vero::documents::gnre
