#pragma once
// The SAT family's answer records: each publishes its fields in a table
// the monitor's serializer walks.

#include <cstdint>
#include <string>

#include "foundation/runtime/DateTime.h"
#include "monitor/answer/VozuLibResposta.h"

namespace vero::documents::sat {
class TVozuSAT;
class TVozuSATStatus;
}

namespace vero::monitor::sat {

// A record filled from the SAT component by other hosts of the component;
// the monitor's commands fill the fields themselves.
class TVozuLibResposta : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  using TVozuLibRespostaBase::TVozuLibRespostaBase;
  // Abstract here: a record without a filler of its own raises.
  virtual void Processar(vero::documents::sat::TVozuSAT& ASAT);
};

// A file and its XML, under the section its creator names.
class TPadraoSATResposta : public TVozuLibResposta {
 public:
  VERO_PUBLISHED_PROPERTIES
  using TVozuLibResposta::TVozuLibResposta;

  std::string Arquivo;
  std::string XML;
};

// Section "CFE": the sale a session query found.
class TRetornoConsultarSessao : public TPadraoSATResposta {
 public:
  VERO_PUBLISHED_PROPERTIES
  TRetornoConsultarSessao(TVozuLibRespostaTipo ATipo, TVozuLibCodificacao ACodificacao);
  void Processar(vero::documents::sat::TVozuSAT& ASAT) override;
  std::string nCFe;
};

// Section "CANCELAMENTO": the cancellation a session query found.
class TRetornoConsultarSessaoCancelado : public TPadraoSATResposta {
 public:
  VERO_PUBLISHED_PROPERTIES
  TRetornoConsultarSessaoCancelado(TVozuLibRespostaTipo ATipo, TVozuLibCodificacao ACodificacao);
  void Processar(vero::documents::sat::TVozuSAT& ASAT) override;
  std::string nCFeCanc;
};

// Section "CFE": a CF-e built from INI text.
class TRetornoCriarCFe : public TPadraoSATResposta {
 public:
  VERO_PUBLISHED_PROPERTIES
  TRetornoCriarCFe(TVozuLibRespostaTipo ATipo, TVozuLibCodificacao ACodificacao);
  // Saves the CF-e under NomeArquivoCriado, whatever the saving settings.
  void Processar(vero::documents::sat::TVozuSAT& ASAT) override;
  std::string nCFe;
};

// The device's answer to a command that sent a document: the text the
// component returned and the last answer's session, code and text.
class TRetornoComandoSAT : public TPadraoSATResposta {
 public:
  VERO_PUBLISHED_PROPERTIES
  using TPadraoSATResposta::TPadraoSATResposta;
  std::string Resultado;
  int32_t NumeroSessao = 0;
  int32_t CodigoDeRetorno = 0;
  std::string RetornoStr;

 protected:
  // Session, code and text of the component's last answer.
  void PreencherResposta(vero::documents::sat::TVozuSAT& ASAT);
};

// Section "CANCELAMENTO".
class TRetornoCancelarCFe : public TRetornoComandoSAT {
 public:
  VERO_PUBLISHED_PROPERTIES
  TRetornoCancelarCFe(TVozuLibRespostaTipo ATipo, TVozuLibCodificacao ACodificacao);
  // Resultado is the caller's.
  void Processar(vero::documents::sat::TVozuSAT& ASAT) override;
};

// Section "TESTEFIMAFIM".
class TRetornoTesteFimaFim : public TRetornoComandoSAT {
 public:
  VERO_PUBLISHED_PROPERTIES
  TRetornoTesteFimaFim(TVozuLibRespostaTipo ATipo, TVozuLibCodificacao ACodificacao);
  // Resultado is the caller's.
  void Processar(vero::documents::sat::TVozuSAT& ASAT) override;
};

// Section "ENVIO".
class TRetornoEnvio : public TRetornoComandoSAT {
 public:
  VERO_PUBLISHED_PROPERTIES
  TRetornoEnvio(TVozuLibRespostaTipo ATipo, TVozuLibCodificacao ACodificacao);
  // Resultado is the caller's.
  void Processar(vero::documents::sat::TVozuSAT& ASAT) override;
  int32_t nCFe = 0;
};

// The file a CF-e built from INI is saved to: the folder of requests sent,
// the till as 3 digits, "-", cNF as 6 digits and "-satcfe.xml".
std::string NomeArquivoCriado(vero::documents::sat::TVozuSAT& ASAT);

// Section "STATUSSAT": the device's operational status.
class TRetornoStatusSAT : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  TRetornoStatusSAT(TVozuLibRespostaTipo ATipo, TVozuLibCodificacao ACodificacao);
  // Every field from the status of the same meaning, the coded ones as
  // their texts.
  void Preencher(const vero::documents::sat::TVozuSATStatus& AStatus);

  std::string NSERIE;
  std::string LAN_MAC;
  std::string STATUS_LAN;
  std::string NIVEL_BATERIA;
  std::string MT_TOTAL;
  std::string MT_USADA;
  vero::rtl::TDateTime DH_ATUAL = 0;
  std::string VER_SB;
  std::string VER_LAYOUT;
  std::string ULTIMO_CFe;
  std::string LISTA_INICIAL;
  std::string LISTA_FINAL;
  vero::rtl::TDateTime DH_CFe = 0;
  vero::rtl::TDateTime DH_ULTIMA = 0;
  vero::rtl::TDateTime CERT_EMISSAO = 0;
  vero::rtl::TDateTime CERT_VENCIMENTO = 0;
  std::string ESTADO_OPERACAO;
};

}  // namespace vero::monitor::sat
