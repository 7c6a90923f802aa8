#pragma once
// The MDF-e family's answer records: one record per service over the keys
// every MDF-e answer shares, each filled from the answer the service read,
// and the lists of events and of manifests not closed item by item.

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/runtime/DateTime.h"
#include "monitor/answer/VozuLibResposta.h"
#include "monitor/dfe/DFeRespostas.h"

namespace vero::documents {
class TProcDFe;
}
namespace vero::documents::mdfe {
class TRetEventoMDFe;
class TRetInfEvento;
class TRetConsSitMDFe;
class TRetConsMDFeNaoEnc;
class TManifesto;
class TMDFeStatusServico;
class TMDFeRecepcao;
class TMDFeConsulta;
}  // namespace vero::documents::mdfe

namespace vero::monitor::mdfe {

// The keys every MDF-e service answer shares.
class TLibMDFeResposta : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  using TVozuLibRespostaBase::TVozuLibRespostaBase;

  std::string Versao;
  std::string TpAmb;
  std::string VerAplic;
  int32_t CStat = 0;
  std::string XMotivo;
  int32_t CUF = 0;
  std::string Msg;
  vero::rtl::TDateTime DhRecbto = 0;
};

// Section "Status"; Msg and DhRecbto come after the shared keys.
class TStatusServicoResposta : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  TStatusServicoResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  void Processar(const vero::documents::mdfe::TMDFeStatusServico& s);

  std::string Versao, TpAmb, VerAplic;
  int32_t CStat = 0;
  std::string XMotivo;
  int32_t CUF = 0;
  std::string Msg;
  vero::rtl::TDateTime DhRecbto = 0;
  int32_t TMed = 0;
  vero::rtl::TDateTime DhRetorno = 0;
  std::string XObs;
};

// Section "Envio"; Retorno, the manifest's protocol, after a synchronous
// send of a non-empty list.
class TEnvioResposta : public TLibMDFeResposta {
 public:
  VERO_PUBLISHED_PROPERTIES
  TEnvioResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  // From the sending service and the first manifest, when there is one.
  void Processar(const vero::documents::mdfe::TMDFeRecepcao& envio, vero::documents::mdfe::TManifesto* primeiro);

  int32_t TMed = 0;
  std::string NRec, Xml, NProt;
  std::unique_ptr<dfe::TRetornoItemResposta> Retorno;
};

// Section "Consulta".
class TConsultaResposta : public TLibMDFeResposta {
 public:
  VERO_PUBLISHED_PROPERTIES
  TConsultaResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  void Processar(const vero::documents::mdfe::TMDFeConsulta& consulta);

  std::string ChMDFe, NProt, DigVal;
};

// Sections "Cancelamento" and "Encerramento": the first answered event.
class TCancelamentoResposta : public TLibMDFeResposta {
 public:
  VERO_PUBLISHED_PROPERTIES
  TCancelamentoResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  void Processar(const vero::documents::mdfe::TRetEventoMDFe& ret);

  std::string ChMDFe, NProt, TpEvento, XEvento;
  int32_t NSeqEvento = 0;
  std::string CNPJDest, EmailDest, XML, Arquivo;

 protected:
  TCancelamentoResposta(const std::string& secao, TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
};

class TEncerramentoResposta : public TCancelamentoResposta {
 public:
  TEncerramentoResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
};

// Sections "NAOENCERRADOS" plus three digits.
class TNaoEncerradosRespostaItem : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  TNaoEncerradosRespostaItem(int numero, TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);

  std::string Msg, CNPJCPF, ChMDFe, NProt;
};

// Section "NAOENCERRADOS" and one item per open manifest.
class TNaoEncerradosResposta : public TLibMDFeResposta {
 public:
  VERO_PUBLISHED_PROPERTIES
  TNaoEncerradosResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  void Processar(vero::documents::mdfe::TRetConsMDFeNaoEnc& ret, const std::string& cnpjcpf);

  TObjectList<TNaoEncerradosRespostaItem> Items;
};

// Sections "Evento" plus three digits: one answered event.
class TEventoItemResposta : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  TEventoItemResposta(int numero, TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  void Preencher(const vero::documents::mdfe::TRetInfEvento& ret);

  std::string Versao, TpAmb, VerAplic;
  int32_t CStat = 0;
  std::string XMotivo;
  int32_t CUF = 0;
  std::string Msg, chMDFe, nProt, arquivo, digVal, Id;
  int32_t cOrgao = 0;
  vero::rtl::TDateTime dhRegEvento = 0;
  std::string tpEvento, xEvento;
  int32_t nSeqEvento = 0;
  std::string CNPJDest, emailDest, XML;
};

// Section "Evento": the lot's answer and its items.
class TEventoResposta : public TLibMDFeResposta {
 public:
  VERO_PUBLISHED_PROPERTIES
  TEventoResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  void Processar(const vero::documents::mdfe::TRetEventoMDFe& ret, int64_t idLote);

  int32_t idLote = 0;
  int32_t cOrgao = 0;
  TObjectList<TEventoItemResposta> Items;
};

}  // namespace vero::monitor::mdfe
