#pragma once
// What the CT-e forms read from the CT-e component, through a narrow
// interface: the loaded CT-e, the event request with its answers, the
// number-voiding request with its answer, and the two component services
// the DACTE needs (the line-break marker and the contingency data key).

#include <cstdint>
#include <string>
#include <vector>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/vkteConversaoCTe.h"
#include "documents/cte/CTeClass.h"
#include "foundation/runtime/Currency.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::forms {

using cte::TCTe;
using VozuDFeConversao::TVozuTipoAmbiente;
using VozuDFeConversao::TVozuTipoEvento;
using vkteConversaoCTe::TtpMotivo;

struct TInfCorrecaoCTe {
  std::string grupoAlterado;
  std::string campoAlterado;
  std::string valorAlterado;
  int32_t nroItemAlterado = 0;
};

struct TInfGTVCTe {
  std::string nDoc;
  std::string id;
};

struct TDetEventoCTe {
  std::string nProt;
  std::string xJust;
  std::string xObs;
  rtl::Currency vICMS;
  rtl::Currency vICMSST;
  rtl::Currency vTPrest;
  rtl::Currency vCarga;
  std::string UFIni;
  std::string UFFim;
  std::string xRegistro;
  std::string nDoc;
  std::vector<TInfCorrecaoCTe> infCorrecao;
  std::vector<TInfGTVCTe> infGTV;
  rtl::TDateTime dhEntrega = 0;
  std::string xNome;
  double latitude = 0;
  double longitude = 0;
  std::string nProtCE;
  rtl::TDateTime dhTentativaEntrega = 0;
  int32_t nTentativa = 0;
  TtpMotivo tpMotivo = TtpMotivo::tmNaoEncontrado;
  std::string xJustMotivo;
};

struct TInfEventoCTe {
  std::string Id;
  TVozuTipoAmbiente tpAmb = TVozuTipoAmbiente::taProducao;
  std::string CNPJ;
  int32_t cOrgao = 0;
  std::string chCTe;
  rtl::TDateTime dhEvento = 0;
  TVozuTipoEvento tpEvento = TVozuTipoEvento::teCCe;
  int32_t nSeqEvento = 0;
  TDetEventoCTe detEvento;

  // cOrgao, or the state code at the head of the key when it is 0.
  int32_t OrgaoEvento() const;
  // The six-digit event code.
  std::string TipoEvento() const;
  std::string DescEvento() const;
};

struct TRetInfEventoCTe {
  TVozuTipoAmbiente tpAmb = TVozuTipoAmbiente::taProducao;
  std::string verAplic;
  int32_t cOrgao = 0;
  int32_t cStat = 0;
  std::string xMotivo;
  std::string chCTe;
  std::string tpEvento;
  std::string xEvento;
  int32_t nSeqEvento = 0;
  std::string CNPJDest;
  rtl::TDateTime dhRegEvento = 0;
  std::string nProt;
};

struct TEventoCTeItem {
  TInfEventoCTe infEvento;
  TRetInfEventoCTe RetInfEvento;
};

struct TRetInutCTe {
  int32_t cStat = 0;
  std::string xMotivo;
  int32_t cUF = 0;
  int32_t ano = 0;
  int32_t mod = 0;
  int32_t serie = 0;
  int32_t nCTIni = 0;
  int32_t nCTFin = 0;
  rtl::TDateTime dhRecbto = 0;
  std::string nProt;
  std::string xJust;
};

struct TinutCTe {
  std::string Id;
  TVozuTipoAmbiente tpAmb = TVozuTipoAmbiente::taProducao;
  TRetInutCTe RetInutCTe;
};

// The CT-e component as the forms see it.
class IConhecimentosDACTe {
 public:
  virtual ~IConhecimentosDACTe() = default;
  virtual int Count() const = 0;
  virtual const TCTe& CTe(int AIndex) const = 0;
  // The entry's PDF file name, written by the PDF exports.
  virtual void SetNomeArquivoPDF(int AIndex, const std::string& AValue) = 0;
  virtual std::string NomeArquivoPDF(int AIndex) const = 0;
  virtual const std::vector<TEventoCTeItem>& Eventos() const = 0;
  virtual const TinutCTe& InutCTe() const = 0;
  // The marker the component's texts carry for a line break.
  virtual std::string QuebradeLinha() const = 0;
  // The contingency data key of a CT-e issued in contingency.
  virtual std::string GerarChaveContingencia(const TCTe& ACTe) const = 0;
};

}  // namespace vero::documents::forms
