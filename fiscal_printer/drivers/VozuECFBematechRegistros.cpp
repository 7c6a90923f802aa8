// The Bematech driver's readings (identity, counters, dates, state, flags,
// totals, the last Z reduction), its tables and its tag translation.

#include <algorithm>
#include <cmath>

#include "fiscal_printer/drivers/VozuECFBematech.h"
#include "fiscal_printer/drivers/VozuECFBematechInterno.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilMath.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;
using namespace bematech;
using vero::foundation::BcdToAsc;
using vero::foundation::PadLeft;
using vero::foundation::PadRight;

namespace {

// Characters APos.. (1-based) of a text; what lies beyond its end is empty.
std::string Trecho(const std::string& s, size_t APos, size_t ATamanho) {
  if (APos < 1 || APos > s.size()) return "";
  return s.substr(APos - 1, ATamanho);
}

// A fixed field that must be there: a short answer raises instead of
// reading a number that is not in it.
std::string Campo(const std::string& s, size_t APos, size_t ATamanho) {
  if (APos < 1 || APos - 1 + ATamanho > s.size())
    throw EVozuECFErro("Resposta da impressora curta: " + std::to_string(s.size()) + " bytes, esperados " +
                       std::to_string(APos - 1 + ATamanho));
  return s.substr(APos - 1, ATamanho);
}

// "ddmmyy[hhnnss]"; "000000" is no date.
TDateTime DataDoTexto(const std::string& t, bool AComHora) {
  if (t.size() < 6 || t.substr(0, 6) == "000000") return 0;
  const int d = StrToIntDef(t.substr(0, 2), 0), m = StrToIntDef(t.substr(2, 2), 0);
  int a = StrToIntDef(t.substr(4, 2), 0);
  a += a < 50 ? 2000 : 1900;
  TDateTime r = 0;
  if (!TryEncodeDate(a, m, d, r)) throw EVozuECFErro("Data inválida da impressora: \"" + t + "\"");
  if (AComHora && t.size() >= 12) {
    TDateTime h = 0;
    if (TryEncodeTime(StrToIntDef(t.substr(6, 2), 0), StrToIntDef(t.substr(8, 2), 0),
                      StrToIntDef(t.substr(10, 2), 0), 0, h))
      r += h;
  }
  return r;
}

double Centavos(const std::string& t) { return Arred(NumeroDeDigitos(t) / 100, 2); }

}  // namespace

uint8_t TVozuECFBematech::ByteDoRegistrador(int ARegistrador) {
  try {
    const std::string r = RetornaInfoECF(IntToStr(ARegistrador));
    return r.empty() ? 0 : static_cast<uint8_t>(r[0]);
  } catch (const std::exception&) {
    return 0;
  }
}

// ---------------------------------------------------------------- identity and counters

std::string TVozuECFBematech::GetNumCupom() { return Trim(BcdToAsc(Comando("\x1E", 3))); }
std::string TVozuECFBematech::GetNumECF() {
  if (fNumECFCache.empty()) fNumECFCache = RetornaInfoECF("14");
  return fNumECFCache;
}
std::string TVozuECFBematech::GetNumLoja() {
  if (fNumLojaCache.empty()) fNumLojaCache = RetornaInfoECF("15");
  return fNumLojaCache;
}
std::string TVozuECFBematech::GetNumCRO() {
  if (fNumCROCache.empty()) fNumCROCache = RetornaInfoECF("10");
  return fNumCROCache;
}
std::string TVozuECFBematech::GetNumSerie() {
  if (fProtocoloEstendido) {
    try {
      return Trim(SemReTentar([&] { return RetornaInfoECF("40"); }));
    } catch (const std::exception&) {
    }
  }
  return Trim(RetornaInfoECF("0"));
}
std::string TVozuECFBematech::GetNumSerieMFD() { return MFD ? RetornaInfoECF("58") : ""; }
std::string TVozuECFBematech::GetNumCCF() { return MFD ? RetornaInfoECF("55") : ""; }
std::string TVozuECFBematech::GetNumCRZ() { return RetornaInfoECF("9"); }
std::string TVozuECFBematech::GetNumCFC() { return RetornaInfoECF("8"); }
std::string TVozuECFBematech::GetNumGNF() { return RetornaInfoECF("7"); }
std::string TVozuECFBematech::GetNumGNFC() { return RetornaInfoECF("53"); }
std::string TVozuECFBematech::GetNumCFD() { return RetornaInfoECF("56"); }
std::string TVozuECFBematech::GetNumNCN() { return RetornaInfoECF("57"); }
std::string TVozuECFBematech::GetNumGRG() { return MFD ? RetornaInfoECF("54") : ""; }
std::string TVozuECFBematech::GetNumCDC() { return MFD ? RetornaInfoECF("52") : ""; }
std::string TVozuECFBematech::GetNumCCDC() { return "0000"; }
std::string TVozuECFBematech::GetNumReducoesZRestantes() { return MFD ? RetornaInfoECF("59") : ""; }
int32_t TVozuECFBematech::GetNumUltimoItem() { return StrToIntDef(Trim(RetornaInfoECF("12")), 0); }
std::string TVozuECFBematech::GetCNPJ() {
  return fProtocoloEstendido ? RetornaInfoECF("42") : Trim(Trecho(RetornaInfoECF("2"), 1, 18));
}
std::string TVozuECFBematech::GetIE() {
  return fProtocoloEstendido ? RetornaInfoECF("43") : Trim(Trecho(RetornaInfoECF("2"), 19, 18));
}
std::string TVozuECFBematech::GetIM() {
  return fProtocoloEstendido ? RetornaInfoECF("44") : Trim(Trecho(RetornaInfoECF("2"), 37, 18));
}
std::string TVozuECFBematech::GetCliche() { return RetornaInfoECF("13"); }
std::string TVozuECFBematech::GetUsuarioAtual() { return RetornaInfoECF("11"); }
std::string TVozuECFBematech::GetSubModeloECF() {
  if (!fProtocoloEstendido) return "";
  if (fSubModeloCache.empty()) fSubModeloCache = Trim(RetornaInfoECF("60"));
  return fSubModeloCache;
}

// ---------------------------------------------------------------- dates

TDateTime TVozuECFBematech::GetDataHora() { return DataDoTexto(RetornaInfoECF("23"), true); }
TDateTime TVozuECFBematech::GetDataMovimento() { return DataDoTexto(RetornaInfoECF("27"), false); }
TDateTime TVozuECFBematech::GetDataHoraUltimaReducaoZ() { return DataDoTexto(RetornaInfoECF("26"), true); }
TDateTime TVozuECFBematech::GetDataHoraSB() {
  return GetEstado() == TVozuECFEstado::estLivre ? TVozuECFClass::GetDataHoraSB() : 0;
}

// ---------------------------------------------------------------- state and flags

TVozuECFEstado TVozuECFBematech::GetEstado() {
  TVozuECFEstado e = TVozuECFEstado::estNaoInicializada;
  if (Ativo()) {
    e = TVozuECFEstado::estDesconhecido;
    const uint8_t b = ByteDoRegistrador(17);
    if (BitLigado(b, 1))
      e = TVozuECFEstado::estPagamento;
    else if (BitLigado(b, 0))
      e = TVozuECFEstado::estVenda;
    else if (BitLigado(b, 3))
      e = TVozuECFEstado::estBloqueada;
    else if (MFD && Termica) {
      try {
        const std::string r = RetornaInfoECF("65");
        const uint8_t c = r.empty() ? 0 : static_cast<uint8_t>(r[0]);
        if (BitLigado(c, 0))
          e = TVozuECFEstado::estNaoFiscal;
        else if (BitLigado(c, 1) || BitLigado(c, 2))
          e = TVozuECFEstado::estRelatorio;
      } catch (const std::exception&) {
      }
    }
    if (e == TVozuECFEstado::estDesconhecido) {
      e = TVozuECFEstado::estLivre;
      const TDateTime movimento = GetDataMovimento();
      if (movimento > 0) {
        const TDateTime agora = GetDataHora();
        if (DateOf(movimento) < DateOf(agora) && HoursBetween(agora, DateOf(agora)) >= 2)
          e = TVozuECFEstado::estRequerZ;
      }
    }
  }
  SetEstado(e);
  return e;
}

bool TVozuECFBematech::GetGavetaAberta() {
  const std::string r = Comando("\x17", 1);
  return !r.empty() && r[0] != 0;
}
bool TVozuECFBematech::GetPoucoPapel() { return BitLigado(fST1, 6); }
bool TVozuECFBematech::GetHorarioVerao() { return BitLigado(ByteDoRegistradorObrigatorio(17), 2); }
bool TVozuECFBematech::GetArredonda() {
  if (fArredondaCache == ' ') {
    const std::string r = RetornaInfoECF("28");
    fArredondaCache = !r.empty() && r[0] != 0 ? 'S' : 'N';
  }
  return fArredondaCache == 'S';
}
bool TVozuECFBematech::GetChequePronto() {
  const std::string r = Comando(">0", 1);
  return !BitLigado(r.empty() ? 0 : static_cast<uint8_t>(r[0]), 5);
}
bool TVozuECFBematech::GetParamDescontoISSQN() {
  return MFD && BitLigado(ByteDoRegistradorObrigatorio(76), 4);
}

uint8_t TVozuECFBematech::ByteDoRegistradorObrigatorio(int ARegistrador) {
  const std::string r = RetornaInfoECF(IntToStr(ARegistrador));
  if (r.empty()) throw EVozuECFErro("Resposta da impressora curta: registrador " + IntToStr(ARegistrador));
  return static_cast<uint8_t>(r[0]);
}

// ---------------------------------------------------------------- totals

std::string TVozuECFBematech::TotalizadoresParciais() {
  if (fTotalizadoresCache.empty()) {
    if (MFD || fProtocoloEstendido)
      fTotalizadoresCache = Comando("W", 436, 5);
    else
      // Command 27 is the start byte itself: it goes after its own ESC.
      fTotalizadoresCache = Comando("\x1B\x1B", 219, 15);
  }
  return fTotalizadoresCache;
}

double TVozuECFBematech::TotalDoBloco(int APosicao) {
  return NumeroDeDigitos(BcdToAsc(Campo(TotalizadoresParciais(), APosicao, 7))) / 100;
}

double TVozuECFBematech::GetGrandeTotal() { return Centavos(RetornaInfoECF("3")); }
double TVozuECFBematech::GetTotalAcrescimos() { return Centavos(RetornaInfoECF("30")); }
double TVozuECFBematech::GetTotalCancelamentos() { return Centavos(RetornaInfoECF("4")); }
double TVozuECFBematech::GetTotalDescontos() { return Centavos(RetornaInfoECF("5")); }
double TVozuECFBematech::GetTotalIsencao() { return TotalDoBloco(113); }
double TVozuECFBematech::GetTotalNaoTributado() { return TotalDoBloco(120); }
double TVozuECFBematech::GetTotalSubstituicaoTributaria() { return TotalDoBloco(127); }
double TVozuECFBematech::GetTotalIsencaoISSQN() { return TotalDoBloco(134); }
double TVozuECFBematech::GetTotalNaoTributadoISSQN() { return TotalDoBloco(141); }
double TVozuECFBematech::GetTotalSubstituicaoTributariaISSQN() { return TotalDoBloco(148); }
double TVozuECFBematech::GetTotalDescontosISSQN() { return TotalDoBloco(176); }
double TVozuECFBematech::GetTotalAcrescimosISSQN() { return TotalDoBloco(183); }
double TVozuECFBematech::GetTotalCancelamentosISSQN() { return TotalDoBloco(190); }
double TVozuECFBematech::GetTotalDescontosOPNF() { return TotalDoBloco(407); }
double TVozuECFBematech::GetTotalAcrescimosOPNF() { return TotalDoBloco(414); }
double TVozuECFBematech::GetTotalCancelamentosOPNF() { return TotalDoBloco(421); }

double TVozuECFBematech::GetTotalTroco() {
  const std::string r = Comando("# ", 1925, 8);
  return Arred(NumeroDeDigitos(BcdToAsc(Campo(r, 1344, 10))) / 10000, 4);
}

double TVozuECFBematech::GetSubTotal() {
  if (MFD && BitLigado(ByteDoRegistradorObrigatorio(65), 0)) return NumeroDeDigitos(RetornaInfoECF("66")) / 100;
  return NumeroDeDigitos(BcdToAsc(Comando("\x1D", 7))) / 100;
}

double TVozuECFBematech::GetTotalPago() {
  const std::string r = Trim(RetornaInfoECF("22"));
  double v = -1;
  if (!r.empty() && r.find_first_not_of("0123456789") == std::string::npos) v = Arred(std::stod(r) / 100, 2);
  return v < 0 ? fTotalPago : v;
}

double TVozuECFBematech::GetVendaBruta() {
  double x = 0;
  try {
    const std::string d = BcdToAsc(Comando(">7", 308, 5));
    x = NumeroDeDigitos(Campo(d, 3, 18)) / 100;
    fNumCOOInicialCache = IntToStr(static_cast<int64_t>(NumeroDeDigitos(Campo(d, 569, 6))) + 1);
  } catch (const std::exception&) {
    x = 0;
  }
  return Arred(GetGrandeTotal() - x, 2);
}

std::string TVozuECFBematech::GetNumCOOInicial() {
  bool falhou = false;
  if (MFD) {
    try {
      int64_t n = static_cast<int64_t>(NumeroDeDigitos(Trecho(RetornaInfoECF("72"), 7, 6)));
      if (n > 0) n = std::min<int64_t>(n + 2, StrToIntDef(GetNumCupom(), 0));
      if (n > 0) fNumCOOInicialCache = vero::foundation::IntToStrZero(n, 6);
    } catch (const std::exception&) {
      falhou = true;
    }
  }
  if (falhou || fNumCOOInicialCache.empty()) GetVendaBruta();
  return fNumCOOInicialCache;
}

// ---------------------------------------------------------------- last Z reduction

std::string TVozuECFBematech::GetDadosUltimaReducaoZ() {
  InicializaDadosReducaoZ();
  if (!TemAliquotas()) CarregaAliquotas();
  if (!TemComprovantesNaoFiscais()) CarregaComprovantesNaoFiscais();
  TVozuECFDadosRZ& rz = DadosReducaoZClass();
  auto total = [](const std::string& d, size_t p) { return Arred(NumeroDeDigitos(Campo(d, p, 14)) / 100, 2); };
  auto inteiro = [](const std::string& d, size_t p, size_t n) {
    return static_cast<int32_t>(NumeroDeDigitos(Campo(d, p, n)));
  };
  auto aliquotas = [&](const std::string& d, size_t inicio) {
    for (int i = 0; i < Aliquotas().Count(); ++i) {
      auto* a = new TVozuECFAliquota();
      a->Assign(*Aliquotas()[i]);
      a->Total = total(d, inicio + 14 * i);
      rz.AdicionaAliquota(a);
    }
  };
  if (MFD) {
    if (!TemRelatoriosGerenciais()) CarregaRelatoriosGerenciais();
    rz.DataHoraEmissao = GetDataHoraUltimaReducaoZ();
    ComandoLOG = "GetDadosUltimaReducaoZ_MFD";
    const std::string d = BcdToAsc(Comando("X", 621, 5));
    rz.SetDataMovimento(DataDoTexto(Campo(d, 1237, 6), false));
    rz.NumCRO = inteiro(d, 3, 4);
    rz.NumCRZ = inteiro(d, 7, 4);
    rz.NumCOO = inteiro(d, 11, 6);
    rz.NumGNF = inteiro(d, 17, 6);
    rz.NumCCF = inteiro(d, 23, 6);
    rz.NumGRG = inteiro(d, 29, 6);
    rz.NumCFD = inteiro(d, 35, 6);
    rz.NumGNFC = inteiro(d, 41, 4);
    rz.NumCFC = inteiro(d, 45, 4);
    rz.NumCDC = inteiro(d, 289, 4);
    rz.NumNCN = inteiro(d, 293, 4);
    rz.NumCCDC = inteiro(d, 297, 4);
    rz.GrandeTotal = Arred(NumeroDeDigitos(Campo(d, 301, 18)) / 100, 2);
    aliquotas(d, 319);
    rz.TotalIsencao = total(d, 543);
    rz.TotalNaoTributado = total(d, 557);
    rz.TotalSubstituicaoTributaria = total(d, 571);
    rz.TotalIsencaoISSQN = total(d, 585);
    rz.TotalNaoTributadoISSQN = total(d, 599);
    rz.TotalSubstituicaoTributariaISSQN = total(d, 613);
    rz.TotalDescontos = total(d, 627);
    rz.TotalDescontosISSQN = total(d, 641);
    rz.TotalAcrescimos = total(d, 655);
    rz.TotalAcrescimosISSQN = total(d, 669);
    rz.TotalCancelamentos = total(d, 683);
    rz.TotalCancelamentosISSQN = total(d, 697);
    rz.TotalDescontosOPNF = total(d, 1131);
    rz.TotalAcrescimosOPNF = total(d, 1145);
    rz.TotalCancelamentosOPNF = total(d, 1159);
    // Slots 1-2 stand apart from slots 3-30 in both blocks.
    auto posTotal = [](int slot) -> size_t { return slot <= 2 ? 1103 + 14 * (slot - 1) : 711 + 14 * (slot - 3); };
    auto posContador = [](int slot) -> size_t { return slot <= 2 ? 161 + 4 * (slot - 1) : 49 + 4 * (slot - 3); };
    auto& cnfs = ComprovantesNaoFiscais();
    for (int i = 0; i < cnfs.Count(); ++i) {
      const int idx = StrToIntDef(cnfs[i]->Indice, 0);
      const int slot = (idx > 0 ? idx : i) + 1;
      if (slot < 1 || slot > 30) continue;
      auto* c = new TVozuECFComprovanteNaoFiscal();
      c->Assign(*cnfs[i]);
      c->Total = total(d, posTotal(slot));
      c->Contador = inteiro(d, posContador(slot), 4);
      rz.TotalizadoresNaoFiscais().Add(c);
    }
    auto& rgs = RelatoriosGerenciais();
    for (int i = 0; i < rgs.Count() && i < 30; ++i) {
      auto* r = new TVozuECFRelatorioGerencial();
      r->Assign(*rgs[i]);
      r->Contador = inteiro(d, 169 + 4 * static_cast<size_t>(i), 4);
      rz.RelatoriosGerenciais().Add(r);
    }
  } else {
    rz.NumCRO = StrToIntDef(Trim(GetNumCRO()), 0);
    rz.NumCRZ = StrToIntDef(Trim(GetNumCRZ()), 0);
    ComandoLOG = "GetDadosUltimaReducaoZ";
    const std::string d = BcdToAsc(Comando(">7", 308, 5));
    rz.SetDataMovimento(DataDoTexto(Campo(d, 583, 6), false));
    rz.NumCOO = inteiro(d, 569, 6);
    rz.GrandeTotal = Arred(NumeroDeDigitos(Campo(d, 3, 18)) / 100, 2);
    rz.TotalCancelamentos = total(d, 21);
    rz.TotalDescontos = total(d, 35);
    aliquotas(d, 113);
    rz.TotalIsencao = total(d, 337);
    rz.TotalNaoTributado = total(d, 351);
    rz.TotalSubstituicaoTributaria = total(d, 365);
    auto& cnfs = ComprovantesNaoFiscais();
    for (int i = 0; i < cnfs.Count() && 379 + 14 * i + 14 <= 533; ++i) {
      auto* c = new TVozuECFComprovanteNaoFiscal();
      c->Assign(*cnfs[i]);
      c->Total = total(d, 379 + 14 * static_cast<size_t>(i));
      rz.TotalizadoresNaoFiscais().Add(c);
    }
    rz.TotalAcrescimos = total(d, 589);
  }
  rz.CalculaValoresVirtuais();
  return rz.MontaDadosReducaoZ();
}

// ---------------------------------------------------------------- tables

void TVozuECFBematech::CarregaAliquotas() {
  std::string f;
  try {
    f = RetornaInfoECF("29");
  } catch (const std::exception&) {
    f.clear();
  }
  const auto flag = [&](size_t i) -> uint8_t { return i < f.size() ? static_cast<uint8_t>(f[i]) : 0; };
  const std::string r = Comando("\x1A", 33);
  const std::string digitos = BcdToAsc(Campo(r, 2, 32));
  TVozuECFClass::CarregaAliquotas();
  int k = 0;
  for (int i = 1; i <= 16; ++i)
    if (NumeroDeDigitos(digitos.substr(4 * (i - 1), 4)) > 0) k = i;
  for (int i = 1; i <= k; ++i) {
    auto* a = Aliquotas().New();
    a->Indice = vero::foundation::IntToStrZero(i, 2);
    a->Aliquota = Arred(NumeroDeDigitos(digitos.substr(4 * (i - 1), 4)) / 100, 2);
    const bool iss = i <= 8 ? BitLigado(flag(0), 8 - i) : BitLigado(flag(1), 16 - i);
    a->SetTipo(iss ? 'S' : 'T');
  }
}

void TVozuECFBematech::LerTotaisAliquota() {
  if (!TemAliquotas()) CarregaAliquotas();
  fTotalizadoresCache.clear();
  for (int i = 0; i < Aliquotas().Count(); ++i)
    Aliquotas()[i]->Total = Arred(TotalDoBloco(7 * i + 1), 2);
}

void TVozuECFBematech::ProgramaAliquota(double AAliquota, char Tipo, const std::string&) {
  EnviaComando("\x07" + Digitos(AAliquota, 4, 100) + (std::toupper(static_cast<unsigned char>(Tipo)) == 'S' ? "1" : "0"));
  CarregaAliquotas();
}

TVozuECFAliquota* TVozuECFBematech::AchaICMSAliquota(std::string& AAliquota) {
  if (!AAliquota.empty() && (AAliquota[0] == 'T' || AAliquota[0] == 't'))
    AAliquota = "T" + PadLeft(AAliquota.substr(1, 2), 2, '0');
  TVozuECFAliquota* r = TVozuECFClass::AchaICMSAliquota(AAliquota);
  if (!AAliquota.empty() && (AAliquota[0] == 'F' || AAliquota[0] == 'I' || AAliquota[0] == 'N')) {
    const char l = AAliquota[0];
    AAliquota = AAliquota.size() > 1 && AAliquota[1] == 'S' ? std::string("S") + l : std::string(2, l);
  }
  return r;
}

void TVozuECFBematech::CarregaFormasPagamento() {
  TVozuECFClass::CarregaFormasPagamento();
  auto& lista = FormasPagamento();
  if (fProtocoloEstendido) {
    const std::string d = RetornaInfoECF("49");
    Campo(d, 1, 620);
    for (int i = 1; i <= 20; ++i) {
      const std::string desc = Trim(d.substr(16 * i - 16, 16));
      if (desc.empty()) continue;
      auto* f = lista.New();
      f->Indice = vero::foundation::IntToStrZero(i, 2);
      f->Descricao = desc;
      f->PermiteVinculado = i >= 2 && d[600 + i - 1] == 'U';
      f->Total = Arred(NumeroDeDigitos(BcdToAsc(d.substr(7 * i + 314 - 1, 7))) / 100, 4);
    }
  } else {
    const std::string d = RetornaInfoECF("32");
    Campo(d, 1, 1925);
    for (int i = 1; i <= 50; ++i) {
      const std::string desc = Trim(d.substr(16 * i - 15, 16));
      if (desc.empty()) continue;
      auto* f = lista.New();
      f->Indice = vero::foundation::IntToStrZero(i, 2);
      f->Descricao = desc;
      f->PermiteVinculado = i >= 2;
      f->Total = Arred(NumeroDeDigitos(BcdToAsc(d.substr(10 * i + 824 - 1, 10))) / 10000, 4);
    }
  }
}

void TVozuECFBematech::LerTotaisFormaPagamento() { CarregaFormasPagamento(); }

TVozuECFFormaPagamento* TVozuECFBematech::AchaFPGDescricao(const std::string& Descricao, bool BuscaExata,
                                                           bool IgnorarCase, bool IgnorarAcentos) {
  if (!fProtocoloEstendido) {
    std::string d = Descricao;
    ProgramaFormaPagamento(d, true, "");
  }
  return TVozuECFClass::AchaFPGDescricao(Descricao, BuscaExata, IgnorarCase, IgnorarAcentos);
}

void TVozuECFBematech::ProgramaFormaPagamento(std::string& Descricao, bool PermiteVinculado, const std::string&) {
  const std::string desc = PadRight(Descricao, 16);
  const std::string vinc = fProtocoloEstendido ? (PermiteVinculado ? "1" : "2") : "";
  const bool permite = fProtocoloEstendido ? PermiteVinculado : true;
  const std::string r = BcdToAsc(Campo(Comando("G" + desc + vinc, 2), 1, 2));
  const std::string indice = std::string(1, r[1]) + r[3];
  if (StrToIntDef(indice, 0) > 0 && TemFormasPagamento()) {
    TVozuECFFormaPagamento* f = AchaFPGIndice(indice);
    if (!f) {
      f = FormasPagamento().New();
      f->Indice = indice;
      f->Descricao = Trim(desc);
      f->PermiteVinculado = permite;
    }
    Descricao = f->Descricao;
  }
}

void TVozuECFBematech::CarregaRelatoriosGerenciais() {
  TVozuECFClass::CarregaRelatoriosGerenciais();
  if (!MFD) return;
  auto& lista = RelatoriosGerenciais();
  const std::string d = RetornaInfoECF("51");
  Campo(d, 1, 570);
  for (int i = 1; i <= 30; ++i) {
    const size_t p = 19 * static_cast<size_t>(i) - 18;
    const std::string desc = Trim(d.substr(p + 1, 17));
    if (desc.empty() || (desc.size() > 1 && static_cast<uint8_t>(desc[1]) == 255)) continue;
    auto* r = lista.New();
    r->Indice = vero::foundation::IntToStrZero(i, 2);
    r->Descricao = desc;
    r->Contador = static_cast<int32_t>(NumeroDeDigitos(BcdToAsc(d.substr(p - 1, 2))));
  }
}

void TVozuECFBematech::LerTotaisRelatoriosGerenciais() { CarregaRelatoriosGerenciais(); }

void TVozuECFBematech::ProgramaRelatoriosGerenciais(std::string& Descricao, const std::string& Posicao) {
  CarregaRelatoriosGerenciais();
  Descricao = Trim(Descricao);
  int pos = StrToIntDef(Trim(Posicao), -1);
  if (!MFD) throw EVozuECFErro("Impressoras sem MFD não suportam Programação de Relatórios Gerenciais");
  if (AchaRGDescricao(Descricao, true, true))
    throw EVozuECFErro("Relatório Gerencial (" + Descricao + ") já existe.");
  if (pos < 2 || pos > 30) {
    pos = 0;
    for (int i = 2; i <= 30 && pos == 0; ++i)
      if (!AchaRGIndice(vero::foundation::IntToStrZero(i, 2))) pos = i;
    if (pos == 0) throw EVozuECFErro("Não há espaço para programar novos RGs");
  }
  EnviaComando("R" + vero::foundation::IntToStrZero(pos, 2) + PadRight(Descricao, 17));
  CarregaRelatoriosGerenciais();
}

void TVozuECFBematech::CarregaComprovantesNaoFiscais() {
  const std::string d = RetornaInfoECF("33");
  TVozuECFClass::CarregaComprovantesNaoFiscais();
  auto& lista = ComprovantesNaoFiscais();
  for (size_t n = 1; 31 * n <= d.size(); ++n) {
    const std::string reg = d.substr(31 * (n - 1), 31);
    const std::string desc = Trim(reg.substr(12, 19));
    if (desc.empty()) continue;
    auto* c = lista.New();
    c->Indice = vero::foundation::IntToStrZero(static_cast<int64_t>(n), 2);
    c->Descricao = desc;
    c->Contador = static_cast<int32_t>(NumeroDeDigitos(BcdToAsc(reg.substr(0, 2))));
    c->Total = Arred(NumeroDeDigitos(BcdToAsc(reg.substr(2, 10))) / 10000, 4);
  }
  const std::string e = fProtocoloEstendido ? RetornaInfoECF("47") : "";
  const bool fs = fProtocoloEstendido;
  auto contador = [&](size_t p) { return e.empty() ? 0 : static_cast<int32_t>(NumeroDeDigitos(Campo(e, p, 4))); };
  auto* sa = new TVozuECFComprovanteNaoFiscal();
  sa->Indice = "SA";
  sa->Descricao = "Sangria";
  sa->Total = TotalDoBloco(fs ? 393 : 197);
  sa->Contador = contador(113);
  lista.Insert(0, sa);
  auto* su = new TVozuECFComprovanteNaoFiscal();
  su->Indice = "SU";
  su->Descricao = "Suprimento";
  su->Total = TotalDoBloco(fs ? 400 : 204);
  su->Contador = contador(117);
  lista.Insert(1, su);
}

void TVozuECFBematech::LerTotaisComprovanteNaoFiscal() { CarregaComprovantesNaoFiscais(); }

void TVozuECFBematech::ProgramaComprovanteNaoFiscal(std::string& Descricao, const std::string&,
                                                    const std::string& Posicao) {
  const std::string desc = PadRight(Descricao, 19);
  CarregaComprovantesNaoFiscais();
  int pos = StrToIntDef(Trim(Posicao), 0);
  if (pos < 1 || pos > 50) pos = ComprovantesNaoFiscais().Count() + 1;
  if (pos > 50) throw EVozuECFErro("Não há espaço para programar novos Comprovantes não Fiscais");
  EnviaComando("(" + vero::foundation::IntToStrZero(pos, 2) + desc);
  auto* c = ComprovantesNaoFiscais().New();
  c->Indice = vero::foundation::IntToStrZero(pos, 2);
  c->Descricao = desc;
}

// ---------------------------------------------------------------- tags

std::string BematechTraduzirTag(const std::string& ATag) {
  struct T {
    const char* Tag;
    const char* Bytes;
  };
  static const T kTags[] = {{"<e>", "\x0E"},          {"</e>", "\x14"},         {"<n>", "\x1B" "E"},
                            {"</n>", "\x1B" "F"},     {"<s>", "\x1B-\x01"},     {"<c>", "\x1B\x0F"},
                            {"</c>", "\x12"},         {"<i>", "\x1B" "4"},      {"</i>", "\x1B" "5"}};
  if (ATag == "</s>") return std::string("\x1B-\0", 3);
  for (const auto& t : kTags)
    if (ATag == t.Tag) return t.Bytes;
  return "";
}

std::string BematechTraduzirTagBloco(const std::string& ATag, const std::string& Conteudo, TVozuECFClass& ADriver) {
  struct B {
    const char* Tag;
    uint8_t Tipo;
    int Tamanho;
    bool StartStop;
  };
  static const B kBarras[] = {{"<ean8>", 'D', 7, false},    {"<ean13>", 'C', 12, false},
                              {"<inter>", 'F', 0, false},   {"<code39>", 'E', 0, true},
                              {"<code93>", 'H', 0, false},  {"<code128>", 'I', 0, false},
                              {"<upca>", 'A', 11, false},   {"<codabar>", 'G', 0, true},
                              {"<msi>", 0x82, 0, false}};
  const B* b = nullptr;
  for (const auto& x : kBarras)
    if (ATag == x.Tag) b = &x;
  if (!b) return Conteudo;
  // The ESC/ECF driver of the same language is the one its component's
  // model makes.
  const EcfOwner* dono = ECFDoDriver(&ADriver);
  const bool escECF = dono && dono->Modelo() == TVozuECFModelo::ecfEscECF;
  std::string codigo = Conteudo;
  if (b->StartStop) {
    // Only these two tags depend on the printer's generation.
    const bool novaGeracao = escECF || StrToIntDef(Trim(ADriver.GetNumVersao()), 0) > 10000;
    if (!novaGeracao) return "";
    if (!escECF) {
      codigo = Trim(codigo);
      if (codigo.empty() || codigo.front() != '*') codigo = "*" + codigo;
      if (codigo.size() < 2 || codigo.back() != '*') codigo += "*";
    }
  }
  const TVozuECFConfigBarras& cfg = ADriver.GetConfigBarras();
  const int largura = cfg.LarguraLinha == 0 ? 2 : std::clamp(cfg.LarguraLinha, 2, 4);
  const int altura = cfg.Altura == 0 ? 50 : std::clamp(cfg.Altura, 1, 255);
  const uint16_t margem = static_cast<uint16_t>(cfg.Margem);
  codigo = Trim(codigo);
  if (b->Tamanho > 0) codigo = PadLeft(codigo, b->Tamanho, '0');
  std::string r = "\x1Dw";
  r += static_cast<char>(largura);
  r += "\x1Dh";
  r += static_cast<char>(altura);
  r += "\x1Dk";
  r += static_cast<char>(0x84);
  r += static_cast<char>(margem & 0xFF);
  r += static_cast<char>(margem >> 8);
  r += "\x1DH";
  r += static_cast<char>(cfg.MostrarCodigo ? 2 : 0);
  r += "\x1Dk";
  r += static_cast<char>(b->Tipo);
  r += static_cast<char>(codigo.size());
  r += codigo;
  return r;
}

}  // namespace vero::fiscal_printer
