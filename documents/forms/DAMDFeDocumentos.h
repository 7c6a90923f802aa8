#pragma once
// What the MDF-e forms read from the MDF-e component, through a narrow
// interface: the loaded manifests, the event request with its answers and
// the line-break marker of the component's texts.

#include <cstdint>
#include <string>
#include <vector>

#include "documents/core/VozuDFeConversao.h"
#include "documents/mdfe/MDFeClass.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::forms {

using mdfe::TMDFe;

struct TInfDocEventoMDFe {
  int32_t cMunDescarga = 0;
  std::string xMunDescarga;
  std::string chNFe;
};

struct TDetEventoMDFe {
  std::string nProt;
  rtl::TDateTime dtEnc = 0;
  int32_t cUF = 0;
  int32_t cMun = 0;
  std::string xJust;
  // The driver of a driver inclusion.
  std::string xNome;
  std::string CPF;
  int32_t cMunCarrega = 0;
  std::string xMunCarrega;
  std::vector<TInfDocEventoMDFe> infDoc;
};

struct TInfEventoMDFe {
  std::string Id;
  VozuDFeConversao::TVozuTipoAmbiente tpAmb = VozuDFeConversao::TVozuTipoAmbiente::taProducao;
  std::string CNPJCPF;
  int32_t cOrgao = 0;
  std::string chMDFe;
  rtl::TDateTime dhEvento = 0;
  VozuDFeConversao::TVozuTipoEvento tpEvento = VozuDFeConversao::TVozuTipoEvento::teCancelamento;
  int32_t nSeqEvento = 0;
  TDetEventoMDFe detEvento;

  // cOrgao, or the state code at the head of the key when it is 0.
  int32_t OrgaoEvento() const;
  // The six-digit event code.
  std::string TipoEvento() const;
  std::string DescEvento() const;
};

struct TRetInfEventoMDFe {
  VozuDFeConversao::TVozuTipoAmbiente tpAmb = VozuDFeConversao::TVozuTipoAmbiente::taProducao;
  std::string verAplic;
  int32_t cOrgao = 0;
  int32_t cStat = 0;
  std::string xMotivo;
  std::string chMDFe;
  std::string tpEvento;
  std::string xEvento;
  int32_t nSeqEvento = 0;
  rtl::TDateTime dhRegEvento = 0;
  std::string nProt;
};

struct TEventoMDFeItem {
  TInfEventoMDFe infEvento;
  TRetInfEventoMDFe RetInfEvento;
};

// The MDF-e component as the forms see it.
class IManifestosDAMDFe {
 public:
  virtual ~IManifestosDAMDFe() = default;
  virtual int Count() const = 0;
  virtual const TMDFe& MDFe(int AIndex) const = 0;
  virtual const std::vector<TEventoMDFeItem>& Eventos() const = 0;
  // The marker the component's texts carry for a line break.
  virtual std::string QuebradeLinha() const = 0;
};

}  // namespace vero::documents::forms
