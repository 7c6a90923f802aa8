// The Daruma driver's non-fiscal receipts and cash movements; most exist
// only on the detail-memory printers.

#include <cmath>

#include "fiscal_printer/base/EcfOwner.h"
#include "fiscal_printer/drivers/VozuECFDaruma.h"
#include "fiscal_printer/drivers/VozuECFDarumaInterno.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;
using namespace daruma;

namespace {

std::string FsF(char c) { return std::string(1, FS) + "F" + c; }
// Trimmed of blanks and control characters at both ends.
std::string Aparado(const std::string& s) {
  size_t i = 0, j = s.size();
  while (i < j && static_cast<unsigned char>(s[i]) <= ' ') ++i;
  while (j > i && static_cast<unsigned char>(s[j - 1]) <= ' ') --j;
  return s.substr(i, j - i);
}

}  // namespace

void TVozuECFDaruma::AbreNaoFiscal(const std::string& CPF_CNPJ, const std::string& Nome,
                                   const std::string& Endereco) {
  fNumCupomCache.clear();
  fSubTotalCache = 0.0;
  if (MFD) EnviaComando(FsF('\xdb') + Aparado(CPF_CNPJ) + FF + Aparado(Nome) + FF + Aparado(Endereco) + FF);
  fRegistradoresCache.clear();
}

void TVozuECFDaruma::RegistraItemNaoFiscal(const std::string& CodCNF, double Valor, const std::string& Obs) {
  if (MFD)
    EnviaComando(FsF('\xdc') + CodCNF + Digitos(Valor, 11, 100) + std::string(12, '0'));
  else
    EnviaComando(std::string(1, ESC) + '\xd9' + CodCNF + std::string(13, '0') + Digitos(Valor, 12, 100) +
                 Obs.substr(0, 40) + FF);
  fRegistradoresCache.clear();
}

void TVozuECFDaruma::SubtotalizaNaoFiscal(double DescontoAcrescimo, const std::string&) {
  if (MFD)
    EnviaComando(FsF('\xdf') + (DescontoAcrescimo > 0 ? "3" : "1") + Digitos(std::fabs(DescontoAcrescimo), 12, 100));
  fRegistradoresCache.clear();
}

void TVozuECFDaruma::EfetuaPagamentoNaoFiscal(const std::string& CodFormaPagto, double Valor,
                                              const std::string& Observacao, bool ImprimeVinculado) {
  if (MFD)
    EnviaComando(FsF('\xe1') + CodFormaPagto + Digitos(Valor, 12, 100) + Observacao.substr(0, 84) + FF);
  else
    EfetuaPagamento(CodFormaPagto, Valor, Observacao, ImprimeVinculado);
  fRegistradoresCache.clear();
}

void TVozuECFDaruma::FechaNaoFiscal(const std::string& Observacao, int32_t IndiceBMP) {
  if (MFD) {
    ValidaIndiceBMP(IndiceBMP, Observacao);
    std::string obs = StringReplace(Observacao, "\n", "\r\n", rfReplaceAll).substr(0, 619);
    if (IndiceBMP > 0) obs = std::string(1, ESC) + "B" + IntToStr(IndiceBMP) + obs;
    EnviaComando(FsF('\xe2') + obs + FF);
  }
  fEmPagamento = false;
  fRegistradoresCache.clear();
}

void TVozuECFDaruma::CancelaNaoFiscal() {
  fNumCupomCache.clear();
  if (MFD)
    EnviaComando(FsF('\xe5'));
  else
    CancelaCupom(0);
  fRegistradoresCache.clear();
}

void TVozuECFDaruma::CancelaItemNaoFiscal(int32_t NumItem) {
  EnviaComando(FsF('\xdd') + Digitos(NumItem, 3));
}

void TVozuECFDaruma::MovimentoCaixa(char AComando, double Valor, const std::string& Obs, int32_t IndiceBMP) {
  const std::string prefixo = IndiceBMP >= 1 ? std::string(1, ESC) + "B" + IntToStr(IndiceBMP) : "";
  EnviaComando(FsF(AComando) + Digitos(Valor, 11, 100) + (prefixo + Obs).substr(0, 619) + FF);
}

void TVozuECFDaruma::Sangria(double Valor, const std::string& Obs, const std::string& DescricaoCNF,
                             const std::string& DescricaoFPG, int32_t IndiceBMP) {
  fNumCupomCache.clear();
  ValidaIndiceBMP(IndiceBMP, Obs);
  if (MFD)
    MovimentoCaixa('\xe3', Valor, Obs, IndiceBMP);
  else
    TVozuECFClass::Sangria(Valor, Obs, DescricaoCNF, DescricaoFPG, IndiceBMP);
}

void TVozuECFDaruma::Suprimento(double Valor, const std::string& Obs, const std::string& DescricaoCNF,
                                const std::string& DescricaoFPG, int32_t IndiceBMP) {
  fNumCupomCache.clear();
  ValidaIndiceBMP(IndiceBMP, Obs);
  if (MFD)
    MovimentoCaixa('\xec', Valor, Obs, IndiceBMP);
  else
    TVozuECFClass::Suprimento(Valor, Obs, DescricaoCNF, DescricaoFPG, IndiceBMP);
}

void TVozuECFDaruma::NaoFiscalCompleto(const std::string& CodCNF, double Valor, const std::string& CodFormaPagto,
                                       const std::string& Obs, int32_t IndiceBMP) {
  fNumCupomCache.clear();
  ValidaIndiceBMP(IndiceBMP, Obs);
  EcfOwner& ecf = DonoObrigatorio();
  ecf.AbreNaoFiscal("", "", "");
  try {
    ecf.RegistraItemNaoFiscal(CodCNF, Valor, "");
    // The subtotal and the payment may be refused by printers that close
    // the receipt without them; the closing decides.
    try {
      ecf.SubtotalizaNaoFiscal(0, "");
    } catch (const std::exception&) {
    }
    try {
      ecf.EfetuaPagamentoNaoFiscal(CodFormaPagto, Valor, "", false);
    } catch (const std::exception&) {
    }
    ecf.FechaNaoFiscal(Obs, IndiceBMP);
  } catch (...) {
    try {
      ecf.CancelaNaoFiscal();
    } catch (...) {
    }
    throw;
  }
}

}  // namespace vero::fiscal_printer
