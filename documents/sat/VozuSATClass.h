#pragma once
// The base of every SAT driver: the sixteen device operations, which here
// raise the not-implemented error, and the loading of library functions.

#include <cstdint>
#include <string>

#include "documents/sat/BibliotecaSAT.h"

namespace vero::documents::sat {

class TVozuSAT;

enum class TVozuSATModelo : uint8_t { satNenhum, satDinamico_cdecl, satDinamico_stdcall, mfe_Integrador_XML };

class TVozuSATClass {
 public:
  explicit TVozuSATClass(TVozuSAT& AOwner);
  virtual ~TVozuSATClass();
  TVozuSATClass(const TVozuSATClass&) = delete;
  TVozuSATClass& operator=(const TVozuSATClass&) = delete;

  virtual std::string GetModeloStr() { return ModeloStr; }
  virtual void LoadDLLFunctions();
  virtual void UnLoadDLLFunctions();
  // Loads one function into AEntrada, unless it is already set.
  virtual void CarregarFuncaoDLL(void*& AEntrada, const std::string& ANomeFuncao);
  virtual void Inicializar() { LoadDLLFunctions(); }
  virtual void DesInicializar() { UnLoadDLLFunctions(); }

  virtual std::string AssociarAssinatura(const std::string& CNPJvalue, const std::string& assinaturaCNPJs);
  virtual std::string AtivarSAT(int32_t subComando, const std::string& CNPJ, int32_t cUF);
  virtual std::string AtualizarSoftwareSAT();
  virtual std::string BloquearSAT();
  virtual std::string CancelarUltimaVenda(const std::string& chave, const std::string& dadosCancelamento);
  virtual std::string ComunicarCertificadoICPBRASIL(const std::string& certificado);
  virtual std::string ConfigurarInterfaceDeRede(const std::string& dadosConfiguracao);
  virtual std::string ConsultarNumeroSessao(int32_t cNumeroDeSessao);
  virtual std::string ConsultarSAT();
  virtual std::string ConsultarStatusOperacional();
  virtual std::string DesbloquearSAT();
  virtual std::string EnviarDadosVenda(const std::string& dadosVenda);
  virtual std::string ExtrairLogs();
  virtual std::string TesteFimAFim(const std::string& dadosVenda);
  virtual std::string TrocarCodigoDeAtivacao(const std::string& codigoDeAtivacaoOuEmergencia, int32_t opcao,
                                             const std::string& novoCodigo);
  virtual std::string ConsultarUltimaSessaoFiscal();

  std::string GetNomeDLL() const;
  std::string GetcodigoDeAtivacao() const;
  int32_t GetnumeroSessao() const;

  std::string ModeloStr = "Não Definido";

 protected:
  [[noreturn]] void ErroNaoImplementado(const std::string& AOperacao);

  TVozuSAT& fOwner;
  TBibliotecaSAT fBiblioteca;
};

}  // namespace vero::documents::sat
