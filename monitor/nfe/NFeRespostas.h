#pragma once
// The NF-e family's answer records: one record per service over the keys
// every document family's service answer shares, each filled from the
// component's web service after it ran.

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/runtime/DateTime.h"
#include "monitor/answer/VozuLibResposta.h"
#include "monitor/dfe/DFeRespostas.h"

namespace vero::documents::nfe {
class TVozuNFe;
}

namespace vero::monitor::nfe {

// A service answer of the NF-e family, copied from the component's service.
class TLibNFeServiceResposta : public dfe::TLibDFeServiceResposta {
 public:
  using dfe::TLibDFeServiceResposta::TLibDFeServiceResposta;

  // Copies from the component's service; calls nothing, raises nothing.
  virtual void Processar(vero::documents::nfe::TVozuNFe& nfe) = 0;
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
  std::unique_ptr<dfe::TRetornoItemResposta> Retorno;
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
  std::unique_ptr<dfe::TRetornoResposta> RetornoResposta;
  TObjectList<TPathNFeResposta> NFe_Arq;
};

}  // namespace vero::monitor::nfe
