#include "documents/sat/VozuSATConfig.h"

#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/sat/VozuSAT.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::sat {

using vero::foundation::PathWithDelim;

void TVozuSATConfig::Clear() {
  TVozuSATConfig padrao(*fOwner);
  padrao.PaginaDeCodigo = PaginaDeCodigo;
  *this = padrao;
}

void TVozuSATConfig::SetXmlSignLib(vero::documents::TSSLXmlSignLib AValor) {
  fOwner->SSL().SetSSLXmlSignLib(AValor);
  fXmlSignLib = AValor;
}

void TVozuSATConfig::SetEhUTF8(bool AValor) {
  if (AValor)
    PaginaDeCodigo = 65001;
  else if (PaginaDeCodigo == 65001)
    PaginaDeCodigo = 0;
}

void TVozuSATConfigArquivos::Clear() {
  fPastaCFeVenda.clear();
  fPastaCFeCancelamento.clear();
  SalvarCFe = SalvarCFeCanc = SalvarEnvio = false;
  SepararPorCNPJ = SepararPorModelo = false;
  fSepararPorMes = fSepararPorDia = false;
  PrefixoArqCFe = "AD";
  PrefixoArqCFeCanc = "ADC";
}

void TVozuSATConfigArquivos::SetSepararPorMes(bool AValor) {
  fSepararPorMes = AValor;
  if (!AValor) fSepararPorDia = false;
}

void TVozuSATConfigArquivos::SetSepararPorDia(bool AValor) {
  fSepararPorDia = AValor;
  if (AValor) fSepararPorMes = true;
}

std::string TVozuSATConfigArquivos::PastaOuPadrao(std::string& APasta, const char* ANomePadrao) {
  if (APasta.empty()) APasta = PathWithDelim(vero::foundation::ApplicationPath()) + ANomePadrao;
  return APasta;
}

std::string TVozuSATConfigArquivos::PastaCFeVenda() { return PastaOuPadrao(fPastaCFeVenda, "Vendas"); }
std::string TVozuSATConfigArquivos::PastaCFeCancelamento() {
  return PastaOuPadrao(fPastaCFeCancelamento, "Cancelamentos");
}
std::string TVozuSATConfigArquivos::PastaEnvio() { return PastaOuPadrao(fPastaEnvio, "Enviado"); }

void TVozuSATConfigArquivos::SetPastaCFeVenda(const std::string& AValor) {
  fPastaCFeVenda = vero::foundation::PathWithoutDelim(AValor);
}
void TVozuSATConfigArquivos::SetPastaCFeCancelamento(const std::string& AValor) {
  fPastaCFeCancelamento = vero::foundation::PathWithoutDelim(AValor);
}
void TVozuSATConfigArquivos::SetPastaEnvio(const std::string& AValor) {
  fPastaEnvio = vero::foundation::PathWithoutDelim(AValor);
}

std::string TVozuSATConfigArquivos::CalcPath(const std::string& APath, const std::string& CNPJ,
                                             vero::rtl::TDateTime Data) {
  std::string pasta = APath.empty() ? PastaCFeVenda() : APath;
  std::string cnpj = CNPJ;
  auto subpasta = [&pasta](const std::string& ANome) { pasta = PathWithDelim(pasta) + ANome; };

  if (SepararPorCNPJ) {
    cnpj = vero::foundation::OnlyNumber(cnpj);
    if (cnpj.empty()) cnpj = vero::foundation::OnlyNumber(fOwner.Config().emit_CNPJ);
    if (!cnpj.empty()) subpasta(cnpj);
  }
  if (SepararPorModelo) subpasta(fOwner.GetNomeModeloCFe());

  if (SepararPorAno || fSepararPorMes || fSepararPorDia) {
    if (Data == 0) Data = vero::rtl::Now();
    const std::string ano = vero::rtl::FormatDateTime("yyyy", Data);
    const std::string mes = vero::rtl::FormatDateTime("mm", Data);
    if (SepararPorAno) subpasta(ano);
    if (fSepararPorMes) {
      subpasta(SepararPorAno ? mes : ano + mes);
      if (fSepararPorDia) subpasta(vero::rtl::FormatDateTime("dd", Data));
    }
  }

  if (fOwner.OnCalcPath) fOwner.OnCalcPath(pasta, cnpj, Data);
  return PathWithDelim(pasta);
}

}  // namespace vero::documents::sat
