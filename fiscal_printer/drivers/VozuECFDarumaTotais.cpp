// The Daruma driver's accumulated amounts and counters, and the data of
// the last Z reduction read from its register block.

#include "fiscal_printer/base/VozuECFDadosRZ.h"
#include "fiscal_printer/drivers/VozuECFDaruma.h"
#include "fiscal_printer/drivers/VozuECFDarumaInterno.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;
using namespace daruma;

namespace {

std::string Esc(char c) { return std::string(1, ESC) + c; }
std::string Trecho(const std::string& s, size_t APos, size_t ATam) {
  return APos >= 1 && APos - 1 < s.size() ? s.substr(APos - 1, ATam) : std::string();
}
// Amount fields of the ESC blocks read 0 when they are no number.
double Valor(const std::string& s) { return Centavos(s); }

}  // namespace

double TVozuECFDaruma::TotalRegistroOuF0(const char* ARegistro, int APosF0) {
  if (MFD) return Centavos(RetornaInfoECF(ARegistro));
  if (!CaminhoFS345()) return 0;
  const std::string a = EnviaComando(Esc('\xf0'));
  return a.rfind(":", 0) == 0 ? Valor(Trecho(a, static_cast<size_t>(APosF0), 14)) : 0;
}

double TVozuECFDaruma::GetVendaBruta() {
  const double gt = GetGrandeTotal();
  double inicial = 0;
  if (MFD) {
    inicial = Centavos(RetornaInfoECF("2"));
  } else if (FS2000()) {
    const std::string a = EnviaComando(Esc('\xec'));
    if (a.rfind(":", 0) == 0) inicial = Valor(Trecho(a, 7, 18));
  } else {
    const std::string a = EnviaComando(Esc('\xf0'));
    if (a.rfind(std::string(":") + ESC + '\xf0', 0) == 0) inicial = Valor(Trecho(a, 4, 18));
  }
  return Arred(gt - inicial, 2);
}

std::string TVozuECFDaruma::GetNumCOOInicial() {
  if (MFD) return IntToStr(StrToInt(RetornaInfoECF("27")) + 1);
  if (FS2000()) return Trecho(EnviaComando(Esc('\xed')), 7, 6);
  return Trecho(GetRet244(), 4, 6);
}

double TVozuECFDaruma::GetTotalTroco() {
  if (MFD) return Centavos(RetornaInfoECF("7"));
  return Valor(Trecho(GetRet244(), 274, 14));
}

double TVozuECFDaruma::GetTotalDescontos() { return TotalRegistroOuF0("11", 22); }
double TVozuECFDaruma::GetTotalAcrescimos() { return TotalRegistroOuF0("12", 316); }
double TVozuECFDaruma::GetTotalCancelamentos() { return TotalRegistroOuF0("13", 36); }
double TVozuECFDaruma::GetTotalDescontosISSQN() { return MFD ? Centavos(RetornaInfoECF("14")) : 0; }
double TVozuECFDaruma::GetTotalAcrescimosISSQN() { return MFD ? Centavos(RetornaInfoECF("15")) : 0; }
double TVozuECFDaruma::GetTotalCancelamentosISSQN() { return MFD ? Centavos(RetornaInfoECF("16")) : 0; }
double TVozuECFDaruma::GetTotalDescontosOPNF() { return MFD ? Centavos(RetornaInfoECF("17")) : 0; }
double TVozuECFDaruma::GetTotalAcrescimosOPNF() { return MFD ? Centavos(RetornaInfoECF("18")) : 0; }
double TVozuECFDaruma::GetTotalCancelamentosOPNF() { return MFD ? Centavos(RetornaInfoECF("19")) : 0; }

double TVozuECFDaruma::GetTotalIsencao() {
  if (!MFD) return TotalRegistroOuF0("", 50);
  LerTotaisTotalizadoresNaoTributados();
  return SomaTotalizadoresNaoTributados("I");
}
double TVozuECFDaruma::GetTotalNaoTributado() {
  if (!MFD) return TotalRegistroOuF0("", 64);
  LerTotaisTotalizadoresNaoTributados();
  return SomaTotalizadoresNaoTributados("N");
}
double TVozuECFDaruma::GetTotalSubstituicaoTributaria() {
  if (!MFD) return TotalRegistroOuF0("", 78);
  LerTotaisTotalizadoresNaoTributados();
  return SomaTotalizadoresNaoTributados("F");
}
double TVozuECFDaruma::GetTotalIsencaoISSQN() {
  if (!MFD) return 0;
  LerTotaisTotalizadoresNaoTributados();
  return SomaTotalizadoresNaoTributados("IS");
}
double TVozuECFDaruma::GetTotalNaoTributadoISSQN() {
  if (!MFD) return 0;
  LerTotaisTotalizadoresNaoTributados();
  return SomaTotalizadoresNaoTributados("NS");
}
double TVozuECFDaruma::GetTotalSubstituicaoTributariaISSQN() {
  if (!MFD) return 0;
  LerTotaisTotalizadoresNaoTributados();
  return SomaTotalizadoresNaoTributados("FS");
}

void TVozuECFDaruma::LerTotaisTotalizadoresNaoTributados() {
  if (!MFD) return TVozuECFClass::LerTotaisTotalizadoresNaoTributados();
  if (!TemTotalizadoresNaoTributados()) CarregaTotalizadoresNaoTributados();
  const std::string r = RetornaInfoECF("3");
  int n = 0;
  for (auto* t : TotalizadoresNaoTributados()) {
    t->Total = Valor(Trecho(r, static_cast<size_t>(209 + 13 * n), 13));
    ++n;
  }
}

void TVozuECFDaruma::LerTotaisAliquota() {
  CarregaAliquotas();
  if (MFD) {
    const std::string r = RetornaInfoECF("3");
    int i = 0;
    for (auto* a : Aliquotas()) {
      a->Total = Valor(Trecho(r, static_cast<size_t>(13 * i + 1), 13));
      ++i;
    }
  } else if (CaminhoFS345()) {
    const std::string a = EnviaComando(Esc('\xf0'));
    const std::string resto = a.size() >= 92 ? a.substr(91) : "";
    int i = 0;
    for (auto* x : Aliquotas()) {
      x->Total = Valor(Trecho(resto, static_cast<size_t>(14 * i + 1), 14));
      ++i;
    }
  }
}

std::string TVozuECFDaruma::GetDadosUltimaReducaoZ() {
  if (!MFD) return "";
  InicializaDadosReducaoZ();
  if (!TemAliquotas()) CarregaAliquotas();
  if (!TemComprovantesNaoFiscais()) CarregaComprovantesNaoFiscais();
  if (!TemRelatoriosGerenciais()) CarregaRelatoriosGerenciais();
  TVozuECFDadosRZ& rz = DadosReducaoZClass();
  rz.DataHoraEmissao = GetDataHoraUltimaReducaoZ();
  const std::string r = RetornaInfoECF("140");
  // A short block would shift every field: refuse it whole.
  if (r.size() < 1164)
    throw EVozuECFSemResposta("Dados da última Redução Z incompletos: " + IntToStr(r.size()) + " caracteres");
  auto v = [&](size_t p, size_t t) { return Valor(r.substr(p - 1, t)); };
  auto n = [&](size_t p, size_t t) { return StrToIntDef(r.substr(p - 1, t), 0); };
  try {
    rz.SetDataMovimento(EncodeDate(2000 + StrToInt(r.substr(6, 2)), StrToInt(r.substr(2, 2)), StrToInt(r.substr(0, 2))));
  } catch (const std::exception&) {
    rz.SetDataMovimento(0);
  }
  rz.GrandeTotal = v(9, 18);
  rz.VendaBruta = Arred(rz.GrandeTotal - v(27, 18), 2);
  rz.TotalDescontos = v(45, 14);
  rz.TotalDescontosISSQN = v(59, 14);
  rz.TotalCancelamentos = v(73, 14);
  rz.TotalCancelamentosISSQN = v(87, 14);
  rz.TotalAcrescimos = v(101, 14);
  rz.TotalAcrescimosISSQN = v(115, 14);
  int i = 0;
  for (auto* a : Aliquotas()) {
    auto* novo = new TVozuECFAliquota();
    novo->Assign(*a);
    novo->Total = i < 16 ? v(129 + 14 * static_cast<size_t>(i), 14) : 0;
    rz.AdicionaAliquota(novo);
    ++i;
  }
  rz.TotalSubstituicaoTributaria = Arred(v(353, 14) + v(367, 14), 2);
  rz.TotalIsencao = Arred(v(381, 14) + v(395, 14), 2);
  rz.TotalNaoTributado = Arred(v(409, 14) + v(423, 14), 2);
  rz.TotalSubstituicaoTributariaISSQN = Arred(v(437, 14) + v(451, 14), 2);
  rz.TotalIsencaoISSQN = Arred(v(465, 14) + v(479, 14), 2);
  rz.TotalNaoTributadoISSQN = Arred(v(493, 14) + v(507, 14), 2);
  i = 0;
  for (auto* c : ComprovantesNaoFiscais()) {
    auto* novo = rz.TotalizadoresNaoFiscais().New();
    novo->Assign(*c);
    novo->Total = i < 20 ? v(521 + 14 * static_cast<size_t>(i), 14) : 0;
    novo->Contador = i < 20 ? n(1005 + 4 * static_cast<size_t>(i), 4) : 0;
    ++i;
  }
  rz.TotalDescontosOPNF = v(801, 14);
  rz.TotalCancelamentosOPNF = v(815, 14);
  rz.TotalAcrescimosOPNF = v(829, 14);
  rz.NumCRO = n(923, 4);
  rz.NumCRZ = n(927, 4);
  rz.NumCOO = n(935, 6);
  rz.NumGNF = n(941, 6);
  rz.NumCCF = n(947, 6);
  rz.NumGRG = n(959, 6);
  rz.NumCFD = n(965, 6);
  rz.NumCFC = n(985, 4);
  rz.NumNCN = n(997, 4);
  rz.NumCDC = n(1001, 4);
  i = 0;
  for (auto* g : RelatoriosGerenciais()) {
    auto* novo = rz.RelatoriosGerenciais().New();
    novo->Assign(*g);
    novo->Contador = i < 20 ? n(1085 + 4 * static_cast<size_t>(i), 4) : 0;
    ++i;
  }
  rz.CalculaValoresVirtuais();
  return rz.MontaDadosReducaoZ();
}

}  // namespace vero::fiscal_printer
