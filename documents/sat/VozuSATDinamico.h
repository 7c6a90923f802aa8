#pragma once
// The drivers that bind a maker's SAT library at run time. On x86-64 the C
// and the standard convention are the same one, so the two twins differ
// only in their model text.

#include <array>
#include <cstdint>
#include <string>

#include "documents/sat/VozuSATClass.h"

namespace vero::documents::sat {

class TVozuSATDinamico : public TVozuSATClass {
 public:
  TVozuSATDinamico(TVozuSAT& AOwner, const std::string& AModeloStr);
  ~TVozuSATDinamico() override;

  void LoadDLLFunctions() override;
  void UnLoadDLLFunctions() override;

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
  std::string ConsultarUltimaSessaoFiscal() override;

 private:
  // A call into an unloaded library would jump to nowhere: refused instead.
  template <typename F>
  F Entrada(int AIndice) const {
    if (!fEntradas[AIndice]) ErroEntradaVazia(AIndice);
    return reinterpret_cast<F>(fEntradas[AIndice]);
  }
  [[noreturn]] void ErroEntradaVazia(int AIndice) const;

  // One entry per library function, in the order they are loaded.
  std::array<void*, 16> fEntradas{};
};

class TVozuSATDinamico_cdecl : public TVozuSATDinamico {
 public:
  explicit TVozuSATDinamico_cdecl(TVozuSAT& AOwner) : TVozuSATDinamico(AOwner, "Emulador_SAT_Dinamico_cdecl") {}
};

class TVozuSATDinamico_stdcall : public TVozuSATDinamico {
 public:
  explicit TVozuSATDinamico_stdcall(TVozuSAT& AOwner) : TVozuSATDinamico(AOwner, "Emulador_SAT_Dinamico") {}
};

}  // namespace vero::documents::sat
