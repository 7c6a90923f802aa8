#pragma once
// The NF-e family's answer records: the keys every service answer shares,
// then one record per service, each filled from the component's web
// service after it ran.

#include <cstdint>
#include <memory>
#include <string>

#include "documents/core/vknConversao.h"
#include "foundation/runtime/DateTime.h"
#include "monitor/answer/VozuLibResposta.h"
#include "monitor/nfe/DFeRespostas.h"

namespace vero::documents::nfe {
class TVozuNFe;
}

namespace vero::monitor::nfe {

class TLibNFeServiceResposta : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  using TVozuLibRespostaBase::TVozuLibRespostaBase;

  // Copies from the component's service; calls nothing, raises nothing.
  virtual void Processar(vero::documents::nfe::TVozuNFe& nfe) = 0;

  std::string Msg;
  std::string Versao;
  std::string tpAmb;
  std::string VerAplic;
  int32_t CStat = 0;
  std::string XMotivo;
  int32_t CUF = 0;
  vero::rtl::TDateTime DhRecbto = 0;

 protected:
  // The fields every service answer shares, from the service's members.
  template <class TServico>
  void PreencherComuns(const TServico& s) {
    Msg = s.Msg;
    Versao = s.versao;
    tpAmb = vero::documents::vknConversao::TpAmbToStr(s.tpAmb);
    VerAplic = s.verAplic;
    CStat = s.cStat;
    XMotivo = s.xMotivo;
    CUF = s.cUF;
  }
};

// Section "Status".
class TStatusServicoResposta : public TLibNFeServiceResposta {
 public:
  VERO_PUBLISHED_PROPERTIES
  TStatusServicoResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  void Processar(vero::documents::nfe::TVozuNFe& nfe) override;

  int32_t TMed = 0;
  vero::rtl::TDateTime DhRetorno = 0;
  std::string XObs;
};

// Section "Inutilizacao".
class TInutilizarNFeResposta : public TLibNFeServiceResposta {
 public:
  VERO_PUBLISHED_PROPERTIES
  TInutilizarNFeResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  void Processar(vero::documents::nfe::TVozuNFe& nfe) override;

  std::string NProt;
  std::string NomeArquivo;
  std::string Xml;
};

// Section "Envio"; Retorno, the first note's protocol, only for a
// synchronous sending whose first note came back with a protocol number.
class TEnvioResposta : public TLibNFeServiceResposta {
 public:
  VERO_PUBLISHED_PROPERTIES
  TEnvioResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  void Processar(vero::documents::nfe::TVozuNFe& nfe) override;

  std::string NProt;
  std::string NRec;
  int32_t TMed = 0;
  std::unique_ptr<TRetornoItemResposta> Retorno;
};

// Section "NFe_Arq" plus the note's number.
class TPathNFeResposta : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  using TVozuLibRespostaBase::TVozuLibRespostaBase;

  std::string Arquivo;
};

// Section "Resposta": the sending, then for a batch with a receipt the
// receipt query and the file of each note a protocol came back for.
class TEnvioRetornoResposta : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  TEnvioRetornoResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  void Processar(vero::documents::nfe::TVozuNFe& nfe);

  std::unique_ptr<TEnvioResposta> EnvioResposta;
  std::unique_ptr<TRetornoResposta> RetornoResposta;
  TObjectList<TPathNFeResposta> NFe_Arq;
};

}  // namespace vero::monitor::nfe
