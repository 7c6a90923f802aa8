#include "fiscal_printer/paf/VozuECFIdentificacaoPAF.h"

#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::fiscal_printer {

namespace {

std::string Digitos14(std::string_view AValor) { return vero::foundation::OnlyNumber(AValor).substr(0, 14); }

// Trims blanks and control characters at both ends, as the run time does.
std::string CortarEAparar(std::string_view AValor, size_t ATamanho) {
  return vero::rtl::Trim(AValor.substr(0, ATamanho));
}

}  // namespace

void TVozuECFEmpresa::SetCNPJ(std::string_view AValor) { fCNPJ = Digitos14(AValor); }

void TVozuECFEmpresa::SetIE(std::string_view AValor) {
  fIE = AValor == "ISENTO" ? std::string(AValor) : Digitos14(AValor);
}

void TVozuECFEmpresa::SetIM(std::string_view AValor) { fIM = Digitos14(AValor); }

void TVozuECFArquivo::SetNome(std::string_view AValor) { fNome = CortarEAparar(AValor, 40); }

void TVozuECFArquivo::SetMD5(std::string_view AValor) { fMD5 = vero::rtl::UpperCase(CortarEAparar(AValor, 32)); }

void TVozuECFInfoPaf::SetVersao(std::string_view AValor) { fVersao = CortarEAparar(AValor, 10); }

const std::array<TVozuPAFDeclaracao, 31> CDeclaracoesPAF{{
    {"RealizaPreVenda", &TVozuECFInfoPaf::RealizaPreVenda},
    {"RealizaDAVECF", &TVozuECFInfoPaf::RealizaDAVECF},
    {"RealizaDAVNaoFiscal", &TVozuECFInfoPaf::RealizaDAVNaoFiscal},
    {"RealizaDAVOS", &TVozuECFInfoPaf::RealizaDAVOS},
    {"DAVConfAnexoII", &TVozuECFInfoPaf::DAVConfAnexoII},
    {"RealizaLancamentoMesa", &TVozuECFInfoPaf::RealizaLancamentoMesa},
    {"IndiceTecnicoProd", &TVozuECFInfoPaf::IndiceTecnicoProd},
    {"BarSimilarECFRestaurante", &TVozuECFInfoPaf::BarSimilarECFRestaurante},
    {"BarSimilarECFComum", &TVozuECFInfoPaf::BarSimilarECFComum},
    {"BarSimilarBalanca", &TVozuECFInfoPaf::BarSimilarBalanca},
    {"UsaImpressoraNaoFiscal", &TVozuECFInfoPaf::UsaImpressoraNaoFiscal},
    {"DAVDiscrFormula", &TVozuECFInfoPaf::DAVDiscrFormula},
    {"ImpedeVendaVlrZero", &TVozuECFInfoPaf::ImpedeVendaVlrZero},
    {"AcumulaVolumeDiario", &TVozuECFInfoPaf::AcumulaVolumeDiario},
    {"ArmazenaEncerranteIniFinal", &TVozuECFInfoPaf::ArmazenaEncerranteIniFinal},
    {"EmiteContrEncerrAposREDZLEIX", &TVozuECFInfoPaf::EmiteContrEncerrAposREDZLEIX},
    {"IntegradoComBombas", &TVozuECFInfoPaf::IntegradoComBombas},
    {"CriaAbastDivergEncerrante", &TVozuECFInfoPaf::CriaAbastDivergEncerrante},
    {"CadastroPlacaBomba", &TVozuECFInfoPaf::CadastroPlacaBomba},
    {"TransportePassageiro", &TVozuECFInfoPaf::TransportePassageiro},
    {"TotalizaValoresLista", &TVozuECFInfoPaf::TotalizaValoresLista},
    {"TransfPreVenda", &TVozuECFInfoPaf::TransfPreVenda},
    {"TransfDAV", &TVozuECFInfoPaf::TransfDAV},
    {"RecompoeGT", &TVozuECFInfoPaf::RecompoeGT},
    {"RecompoeNumSerie", &TVozuECFInfoPaf::RecompoeNumSerie},
    {"EmitePED", &TVozuECFInfoPaf::EmitePED},
    {"CupomMania", &TVozuECFInfoPaf::CupomMania},
    {"MinasLegal", &TVozuECFInfoPaf::MinasLegal},
    {"NotaLegalDF", &TVozuECFInfoPaf::NotaLegalDF},
    {"ParaibaLegal", &TVozuECFInfoPaf::ParaibaLegal},
    {"TrocoEmCartao", &TVozuECFInfoPaf::TrocoEmCartao},
}};

}  // namespace vero::fiscal_printer
