#pragma once
// The receipt consult's request: the `consultar` fields of the SOAP body
// (layouts before 2.01.01) and the path segments of the REST address.

#include <string>

#include "documents/core/vknConversaoReinf.h"
#include "documents/core/xml/Gerador.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::reinf::consulta {

class TReinfConsulta {
 public:
  TReinfConsulta() = default;
  TReinfConsulta(const TReinfConsulta&) = delete;
  TReinfConsulta& operator=(const TReinfConsulta&) = delete;

  TGerador& Gerador() { return fGerador; }

  // True when the generator recorded no alert; the request is its text.
  bool GerarXML();
  // The event's code and its parameters appended as path segments, each
  // percent-encoded so that no value adds a segment or a query.
  void GerarURL(std::string& AURL);

  std::string AtributosNamespace;
  vknConversaoReinf::TTipoEventoReinf TipoEvento = vknConversaoReinf::TTipoEventoReinf::teR1000;
  std::string TpInsc;
  std::string NrInsc;
  std::string TpInscEstab;
  std::string NrInscEstab;
  std::string PerApur;
  std::string CnpjPrestador;
  std::string TpInscTomador;
  std::string NrInscTomador;
  vero::rtl::TDateTime DtApur = 0;
  // Kept from one call to the next until a 14-digit registration replaces it.
  std::string NrInscAdq;
  std::string TpInscProd;
  std::string NrInscBenef;
  std::string CnpjFont;

 private:
  void Preparar();

  TGerador fGerador;
};

// A path segment with every byte outside the URL's unreserved set written
// as %XX.
std::string CodificarSegmento(std::string_view AValor);

}  // namespace vero::documents::reinf::consulta
