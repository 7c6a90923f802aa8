/*
 * Hands the inherited AssessorPublico reader one constant set of switches, kept static so that the
 * returned reference stays valid after the call.
 */
#include "documents/nfse/layouts/ISSMap/ISSMapReader.h"

namespace vero::documents::nfse {

const TNFSeR_AssessorPublico::TVarianteRegistro& TNFSeR_ISSMap::Variante() const {
  static constexpr TVarianteRegistro kISSMap{
      .CancelamentoSoComHora = true,
      .EmissaoSempreComHora = true,
      .InscricaoPrestador = "PRESTCODMOBILIARIO",
      .RpsNaRaiz = true,
  };
  return kISSMap;
}

}  // namespace vero::documents::nfse
