#pragma once
// The boleto component's own settings: log settings and web-service
// settings with the query filter of a title listing.

#include <memory>
#include <string>

#include "boleto/core/VidoZizaveTipos.h"
#include "documents/core/ssl/VozuDFeSSL.h"
#include "foundation/base/VozuComponent.h"
#include "foundation/runtime/Component.h"
#include "foundation/runtime/DateTime.h"

namespace vero::boleto {

struct TVozuDataPeriodo {
  vero::rtl::TDateTime DataInicio = 0;
  vero::rtl::TDateTime DataFinal = 0;
};

class TVidoZizaveWSFiltroConsulta {
 public:
  TVidoZizaveWSFiltroConsulta();
  int32_t ContaCaucao = 0;
  std::string CnpjCpfPagador;
  TVozuDataPeriodo* DataVencimento() const { return fDataVencimento.get(); }
  TVozuDataPeriodo* DataRegistro() const { return fDataRegistro.get(); }
  TVozuDataPeriodo* DataMovimento() const { return fDataMovimento.get(); }
  int32_t IndicadorSituacao = 0;
  int32_t CodigoEstadoTituloCobranca = 0;
  int32_t BoletoVencido = 0;
  double IndiceContinuidade = 0;
  int32_t ModalidadeCobranca = 0;
  int32_t Carteira = 0;
  int32_t CarteiraVariacao = 0;
  int32_t NumeroProtocolo = 0;
  std::string Identificador;
  void Clear();

 private:
  std::unique_ptr<TVozuDataPeriodo> fDataVencimento, fDataRegistro, fDataMovimento;
};

class TVozuArquivos {
 public:
  TNivelLog LogNivel = TNivelLog::logNenhum;
  std::string PathGravarRegistro;
  std::string NomeArquivoLog;
  vero::foundation::TVozuGravarLog OnGravarLog;
  // Copies the settings, not the event.
  void Assign(const TVozuArquivos& source);
};

// The web-service settings over the SSL layer (OpenSSL for HTTP); the
// dispatcher of the bank web services derives from it and does the sending.
class TVozuWebService : public vero::rtl::TComponent, public vero::documents::TDFeSSL {
 public:
  explicit TVozuWebService(vero::rtl::TComponent* owner);
  TTipoAmbienteWS Ambiente = TTipoAmbienteWS::tawsHomologacao;
  TOperacao Operacao = TOperacao::tpInclui;
  std::string VersaoDF = "1.2";
  std::string ArquivoCRT, ArquivoKEY;
  const std::string& Certificado() const { return fCertificado; }
  // The content replaces the file name given before.
  void SetCertificado(const std::string& value);
  const std::string& ChavePrivada() const { return fChavePrivada; }
  void SetChavePrivada(const std::string& value);
  TVidoZizaveWSFiltroConsulta* FiltroConsulta() const { return fFiltroConsulta.get(); }

  virtual bool Enviar();
  // Without a web-service layer there is no token.
  virtual bool ObterTokenAutenticacao(std::string& AToken, vero::rtl::TDateTime& AValidade);
  // The HTTP status and answer text of the last exchange, when a reader
  // holds them.
  virtual bool UltimoRetorno(int32_t& ACodigo, std::string& ATexto) const;

 private:
  std::string fCertificado, fChavePrivada;
  std::unique_ptr<TVidoZizaveWSFiltroConsulta> fFiltroConsulta;
};

class TConfiguracoes : public vero::rtl::TComponent {
 public:
  explicit TConfiguracoes(vero::rtl::TComponent* owner);
  ~TConfiguracoes() override;
  TVozuArquivos* Arquivos() const { return fArquivos.get(); }
  TVozuWebService* WebService() const { return fWebService.get(); }

 private:
  std::unique_ptr<TVozuArquivos> fArquivos;
  std::unique_ptr<TVozuWebService> fWebService;
};

}  // namespace vero::boleto
