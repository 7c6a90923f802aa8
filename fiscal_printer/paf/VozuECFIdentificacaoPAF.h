#pragma once
// The point-of-sale application as a certified PAF-ECF program: the
// software house, the application with its declarations, the registered
// program files and the authorised printers. Plain data holders; the
// setters normalise what they are given, also while the auxiliary file is
// read back.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "fiscal_printer/paf/VozuAACECF.h"
#include "foundation/base/VozuObjectList.h"
#include "foundation/runtime/DateTime.h"

namespace vero::fiscal_printer {

// Kept in the auxiliary file by ordinal.
enum class TVozuPAFTipoFuncionamento { tpfStandAlone, tpfEmRede, tpfParametrizavel };
enum class TVozuPAFTipoDesenvolvimento { tpdComercializavel, tpdExclusivoProprio, tpdExclusivoTerceirizado };
enum class TVozuPAFTipoIntegracao { tpiRetaguarda, tpiPED, tpiAmbos, tpiNaoIntegra };

class TVozuECFEmpresa {
 public:
  // Digits only, the first 14.
  const std::string& CNPJ() const { return fCNPJ; }
  void SetCNPJ(std::string_view AValor);
  std::string RazaoSocial;
  std::string Endereco;
  std::string Cep;
  std::string Cidade;
  std::string Uf;
  std::string Telefone;
  std::string Contato;
  std::string Email;
  // "ISENTO" (exactly) as given, anything else digits only, the first 14.
  const std::string& IE() const { return fIE; }
  void SetIE(std::string_view AValor);
  // Digits only, the first 14.
  const std::string& IM() const { return fIM; }
  void SetIM(std::string_view AValor);

 private:
  std::string fCNPJ;
  std::string fIE;
  std::string fIM;
};

class TVozuECFArquivo {
 public:
  // The first 40 characters, then trimmed.
  const std::string& Nome() const { return fNome; }
  void SetNome(std::string_view AValor);
  // The first 32 characters, trimmed, upper case: the cut comes first, so
  // a leading blank costs the last digit.
  const std::string& MD5() const { return fMD5; }
  void SetMD5(std::string_view AValor);

 private:
  std::string fNome;
  std::string fMD5;
};

using TVozuECFArquivos = vero::foundation::TVozuObjectList<TVozuECFArquivo>;

class TVozuECFInfoPaf {
 public:
  std::string Nome;
  // The first 10 characters, then trimmed.
  const std::string& Versao() const { return fVersao; }
  void SetVersao(std::string_view AValor);
  TVozuECFArquivo& PrincipalExe() { return fPrincipalExe; }
  const TVozuECFArquivo& PrincipalExe() const { return fPrincipalExe; }
  std::string BancoDados;
  std::string Linguagem;
  std::string SistemaOperacional;
  TVozuPAFTipoFuncionamento TipoFuncionamento = TVozuPAFTipoFuncionamento::tpfStandAlone;
  TVozuPAFTipoDesenvolvimento TipoDesenvolvimento = TVozuPAFTipoDesenvolvimento::tpdComercializavel;
  TVozuPAFTipoIntegracao IntegracaoPAFECF = TVozuPAFTipoIntegracao::tpiRetaguarda;

  // The application's declarations. RecompoeGT and RecompoeNumSerie let the
  // auxiliary file take a diverging grand total or an unknown printer; the
  // others are only stored and given back.
  bool RealizaPreVenda = false;
  bool RealizaDAVECF = false;
  bool RealizaDAVNaoFiscal = false;
  bool RealizaDAVOS = false;
  bool DAVConfAnexoII = false;
  bool RealizaLancamentoMesa = false;
  bool IndiceTecnicoProd = false;
  bool BarSimilarECFRestaurante = false;
  bool BarSimilarECFComum = false;
  bool BarSimilarBalanca = false;
  bool UsaImpressoraNaoFiscal = false;
  bool DAVDiscrFormula = false;
  bool ImpedeVendaVlrZero = false;
  bool AcumulaVolumeDiario = false;
  bool ArmazenaEncerranteIniFinal = false;
  bool EmiteContrEncerrAposREDZLEIX = false;
  bool IntegradoComBombas = false;
  bool CriaAbastDivergEncerrante = false;
  bool CadastroPlacaBomba = false;
  bool TransportePassageiro = false;
  bool TotalizaValoresLista = false;
  bool TransfPreVenda = false;
  bool TransfDAV = false;
  bool RecompoeGT = false;
  bool RecompoeNumSerie = false;
  bool EmitePED = false;
  bool CupomMania = false;
  bool MinasLegal = false;
  bool NotaLegalDF = false;
  bool ParaibaLegal = false;
  bool TrocoEmCartao = false;

  std::string PerfilRequisitos;
  std::string UFContribuinte;

 private:
  std::string fVersao;
  TVozuECFArquivo fPrincipalExe;
};

// The declarations by name, in their published order: the auxiliary file
// walks this table.
struct TVozuPAFDeclaracao {
  const char* Nome;
  bool TVozuECFInfoPaf::*Campo;
};
extern const std::array<TVozuPAFDeclaracao, 31> CDeclaracoesPAF;

class TVozuECFIdentificacaoPAF {
 public:
  std::string NumeroLaudo;
  vero::rtl::TDateTime DataLaudo = 0;
  std::string NumeroCredencimento;
  std::string VersaoER;
  TVozuECFEmpresa& Empresa() { return fEmpresa; }
  const TVozuECFEmpresa& Empresa() const { return fEmpresa; }
  TVozuECFInfoPaf& Paf() { return fPaf; }
  const TVozuECFInfoPaf& Paf() const { return fPaf; }
  TVozuECFArquivos& OutrosArquivos() { return fOutrosArquivos; }
  TVozuAACECFs& ECFsAutorizados() { return fECFsAutorizados; }
  const TVozuAACECFs& ECFsAutorizados() const { return fECFsAutorizados; }
  // Its MD5 is the digest of the list of authenticated files.
  TVozuECFArquivo& ArquivoListaAutenticados() { return fArquivoListaAutenticados; }
  const TVozuECFArquivo& ArquivoListaAutenticados() const { return fArquivoListaAutenticados; }

 private:
  TVozuECFEmpresa fEmpresa;
  TVozuECFInfoPaf fPaf;
  TVozuECFArquivos fOutrosArquivos;
  TVozuAACECFs fECFsAutorizados;
  TVozuECFArquivo fArquivoListaAutenticados;
};

}  // namespace vero::fiscal_printer
