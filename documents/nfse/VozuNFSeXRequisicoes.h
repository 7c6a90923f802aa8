#pragma once
// The inputs of the query, cancellation, event and link operations: filled
// by the caller (or from an INI text or file) and read by the providers
// when they build the request.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "documents/nfse/VozuNFSeXConversao.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfse {

namespace conv = VozuNFSeXConversao;
using vero::rtl::TDateTime;

class TInfConsultaNFSe {
 public:
  conv::TtpConsulta tpConsulta = conv::TtpConsulta::tcPorNumero;
  conv::TtpPeriodo tpPeriodo = conv::TtpPeriodo::tpEmissao;
  conv::TtpRetorno tpRetorno = conv::TtpRetorno::trXml;
  std::string NumeroIniNFSe, NumeroFinNFSe, SerieNFSe, NumeroLote;
  TDateTime DataInicial = 0, DataFinal = 0;
  std::string CNPJPrestador, IMPrestador, CNPJTomador, IMTomador, CNPJInter, IMInter, RazaoInter, CadEconomico,
      CodServ, CodVerificacao, ChaveNFSe;
  int32_t Pagina = 1;
  std::string NumeroRps;
  TDateTime DataRecibo = 0;

  // Section "ConsultarNFSe" of the INI text or file; the loader's error
  // leaves the record as it was.
  bool LerFromIni(std::string_view aIniStr);
};

class TInfCancelamento {
 public:
  std::string NumeroNFSe, SerieNFSe, ChaveNFSe;
  TDateTime DataEmissaoNFSe = 0;
  std::string CodCancelamento, MotCancelamento, NumeroLote;
  int32_t NumeroRps = 0;
  std::string SerieRps;
  double ValorNFSe = 0;
  std::string CodVerificacao, email, NumeroNFSeSubst, SerieNFSeSubst, CodServ;
  int32_t CodMunicipio = 0;
  std::string CNPJCPFTomador;

  // Section "CancelarNFSe".
  bool LerFromIni(std::string_view aIniStr);
};

class TpedRegEvento {
 public:
  // Built by the provider from the access key and the event code.
  std::string ID;
  int32_t tpAmb = 0;
  std::string verAplic;
  TDateTime dhEvento = 0;
  std::string chNFSe;
  int32_t nPedRegEvento = 0;
  conv::TtpEvento tpEvento = conv::TtpEvento::teCancelamento;
  int32_t cMotivo = 0;
  std::string xMotivo, chSubstituta;
};

class TInfEvento {
 public:
  TInfEvento() : FpedRegEvento(std::make_unique<TpedRegEvento>()) {}
  TpedRegEvento& pedRegEvento() { return *FpedRegEvento; }
  const TpedRegEvento& pedRegEvento() const { return *FpedRegEvento; }

  // Section "Evento", into pedRegEvento.
  bool LerFromIni(std::string_view aIniStr);

 private:
  std::unique_ptr<TpedRegEvento> FpedRegEvento;
};

class TInfConsultaLinkNFSe {
 public:
  TDateTime Competencia = 0, DtEmissao = 0;
  std::string NumeroNFSe, SerieNFSe;
  int32_t NumeroRps = 0;
  std::string SerieRps, TipoRps;
  int32_t Pagina = 0;
  std::string CnpjCpfToma;

  // Section "ConsultarLinkNFSe".
  bool LerFromIni(std::string_view aIniStr);
};

}  // namespace vero::documents::nfse
