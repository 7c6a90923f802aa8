#pragma once
// The MF-e driver: every SAT operation becomes one request of the state's
// Integrador for the component "MF-e", and the Integrador's answer, in the
// device's pipe-separated form, is the operation's result.

#include <cstdint>
#include <string>

#include "documents/core/dfe/VozuIntegrador.h"
#include "documents/sat/VozuSATClass.h"

namespace vero::documents::sat {

class TVozuSATMFe_integrador_XML : public TVozuSATClass {
 public:
  // Raises when the component has no Integrador. Puts the component's
  // session number and log in place of the Integrador's own handlers.
  explicit TVozuSATMFe_integrador_XML(TVozuSAT& AOwner);
  // Gives the Integrador its handlers back.
  ~TVozuSATMFe_integrador_XML() override;

  // No library to load.
  void LoadDLLFunctions() override {}
  void UnLoadDLLFunctions() override {}

  std::string AssociarAssinatura(const std::string& CNPJvalue, const std::string& assinaturaCNPJs) override;
  std::string AtivarSAT(int32_t subComando, const std::string& CNPJ, int32_t cUF) override;
  std::string AtualizarSoftwareSAT() override;
  std::string BloquearSAT() override;
  std::string CancelarUltimaVenda(const std::string& chave, const std::string& dadosCancelamento) override;
  std::string ComunicarCertificadoICPBRASIL(const std::string& certificado) override;
  std::string ConfigurarInterfaceDeRede(const std::string& dadosConfiguracao) override;
  std::string ConsultarNumeroSessao(int32_t cNumeroDeSessao) override;
  std::string ConsultarSAT() override;
  std::string ConsultarStatusOperacional() override;
  std::string DesbloquearSAT() override;
  std::string EnviarDadosVenda(const std::string& dadosVenda) override;
  std::string ExtrairLogs() override;
  std::string TesteFimAFim(const std::string& dadosVenda) override;
  std::string TrocarCodigoDeAtivacao(const std::string& codigoDeAtivacaoOuEmergencia, int32_t opcao,
                                     const std::string& novoCodigo) override;

  // The Integrador is gone: nothing to give back, and requests refused.
  void IntegradorRemovido() { fIntegrador = nullptr; }

  // One line: line breaks out, runs of blanks down to one, no blank
  // between tags.
  static std::string AjustaComando(const std::string& Comando);

 private:
  struct TParametro {
    const char* Nome;
    std::string Valor;
  };
  std::string Enviar(const char* AMetodo, std::initializer_list<TParametro> AParametros);

  vero::documents::TVozuIntegrador* fIntegrador;
  vero::documents::TIntegradorGetNumeroSessao fGetNumeroSessaoAnterior;
  vero::foundation::TVozuGravarLog fGravarLogAnterior;
};

}  // namespace vero::documents::sat
