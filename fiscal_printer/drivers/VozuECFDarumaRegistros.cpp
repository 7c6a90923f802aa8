// The Daruma driver's identity, counters, state and small settings: the FS
// dialect reads numbered registers, the ESC dialects cut fields out of one
// query's answer.

#include <chrono>
#include <cmath>
#include <thread>

#include "fiscal_printer/drivers/VozuECFDaruma.h"
#include "fiscal_printer/drivers/VozuECFDarumaInterno.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;
using namespace daruma;
using vero::foundation::IntToStrZero;

namespace {

std::string Esc(char c) { return std::string(1, ESC) + c; }
bool Comeca(const std::string& s, const std::string& p) { return s.compare(0, p.size(), p) == 0; }
// 1-based, clipped: the ESC reads leave a field empty when the answer is short.
std::string Trecho(const std::string& s, size_t APos, size_t ATam) {
  return APos >= 1 && APos - 1 < s.size() ? s.substr(APos - 1, ATam) : std::string();
}
int Digito(const std::string& s, size_t APos) {
  if (APos < 1 || APos > s.size()) throw EVozuECFErro("Resposta de status curta: \"" + s + "\"");
  const int d = Hexa(s[APos - 1]);
  if (d < 0) throw EVozuECFErro("'" + s.substr(APos - 1, 1) + "' não é um valor hexadecimal válido");
  return d;
}

}  // namespace

// ---------------------------------------------------------------- counters

std::string TVozuECFDaruma::GetNumCupom() {
  if ((MFD || FS2000()) && !fNumCupomCache.empty()) return fNumCupomCache;
  std::string r;
  if (MFD) {
    r = RetornaInfoECF("26");
  } else if (FS2000()) {
    const std::string a = EnviaComando(Esc('\xeb'));
    if (Comeca(a, ":")) r = IntToStrZero(static_cast<int64_t>(NumeroDeDigitos(PosicaoEm(a, 8, 6))), 6);
  } else {
    const std::string a = EnviaComando(Esc('\xef'));
    if (Comeca(a, std::string(":") + ESC + '\xef')) {
      int64_t n = static_cast<int64_t>(NumeroDeDigitos(PosicaoEm(a, 9, 6)));
      if (PosicaoEm(a, 8, 1) == "2") --n;
      r = IntToStrZero(n, 6);
    }
  }
  return r;
}

std::string TVozuECFDaruma::GetNumCCF() {
  if (MFD) return fNumCCFCache.empty() ? RetornaInfoECF("30") : fNumCCFCache;
  return GetNumCupom();
}

std::string TVozuECFDaruma::GetNumReducoesZRestantes() { return MFD ? RetornaInfoECF("25") : ""; }

std::string TVozuECFDaruma::GetNumGNF() {
  if (MFD) return RetornaInfoECF("28");
  if (FS2000()) {
    const std::string a = EnviaComando(Esc('\xed'));
    return Comeca(a, ":") ? Trecho(a, 19, 6) : "";
  }
  return Trecho(GetRet244(), 16, 6);
}

std::string TVozuECFDaruma::GetNumGRG() { return MFD ? RetornaInfoECF("33") : "0"; }
std::string TVozuECFDaruma::GetNumCDC() { return MFD ? RetornaInfoECF("45") : "0"; }
std::string TVozuECFDaruma::GetNumCFC() { return MFD ? RetornaInfoECF("39") : "0"; }

std::string TVozuECFDaruma::GetNumECF() {
  if (fNumECFCache.empty()) {
    if (MFD) {
      fNumECFCache = RetornaInfoECF("107");
    } else if (FS2000()) {
      fNumECFCache = Trecho(EnviaComando(Esc('\xe9')), 29, 4);
    } else {
      const std::string a = EnviaComando(Esc('\xef'));
      if (Comeca(a, std::string(":") + ESC + '\xef')) fNumECFCache = Trecho(a, 4, 4);
    }
  }
  return fNumECFCache;
}

std::string TVozuECFDaruma::GetNumLoja() {
  if (fNumLojaCache.empty()) fNumLojaCache = MFD ? RetornaInfoECF("129") : TVozuECFClass::GetNumLoja();
  return fNumLojaCache;
}

std::string TVozuECFDaruma::GetNumCRO() {
  if (MFD) {
    fNumCROCache = RetornaInfoECF("23");
  } else if (FS2000()) {
    if (fNumCROCache.empty()) {
      const std::string a = EnviaComando(Esc('\xed'));
      if (Comeca(a, ":")) fNumCROCache = Trecho(a, 49, 6);
    }
  } else {
    fNumCROCache = Trecho(GetRet244(), 38, 4);
  }
  return fNumCROCache;
}

std::string TVozuECFDaruma::GetNumSerie() {
  if (MFD) return RetornaInfoECF("78");
  if (FS2000()) return Trecho(EnviaComando(Esc('\xe9')), 17, 8);
  const std::string a = EnviaComando(Esc('\xec'));
  if (!Comeca(a, ":V")) return "";
  return Trecho(a, 3, StrToIntDef(GetNumVersao(), 0) < 345 ? 6 : 8);
}

std::string TVozuECFDaruma::GetNumSerieMFD() { return MFD ? RetornaInfoECF("77") : ""; }

std::string TVozuECFDaruma::GetNumCRZ() {
  if (MFD) return RetornaInfoECF("24");
  if (FS2000()) return Trecho(EnviaComando(Esc('\xed')), 55, 6);
  return Trecho(GetRet244(), 42, 4);
}

int32_t TVozuECFDaruma::GetNumUltimoItem() {
  if (MFD) return fItensVendidos > 0 ? fItensVendidos : static_cast<int32_t>(NumeroDeDigitos(RetornaInfoECF("58")));
  if (FS2000()) {
    const std::string a = EnviaComando(Esc('\xeb'));
    return Comeca(a, ":") ? static_cast<int32_t>(NumeroDeDigitos(Trecho(a, 14, 3))) : 0;
  }
  return 0;
}

std::string TVozuECFDaruma::GetCNPJ() {
  if (MFD) return Trim(RetornaInfoECF("90"));
  if (!CaminhoFS345()) return "";
  const std::string a = EnviaComando(Esc('\xfb') + "00");
  return Comeca(a, ":") ? Trecho(a, 7, 18) : "";
}

std::string TVozuECFDaruma::GetIE() {
  if (MFD) return Trim(RetornaInfoECF("91"));
  if (!CaminhoFS345()) return "";
  const std::string a = EnviaComando(Esc('\xfb') + "00");
  return Comeca(a, ":") ? Trecho(a, 30, 15) : "";
}

std::string TVozuECFDaruma::GetIM() {
  if (MFD) return Trecho(RetornaInfoECF("92"), 6, 20);
  if (!CaminhoFS345()) return "";
  const std::string a = EnviaComando(Esc('\xfb') + "00");
  return Comeca(a, ":") ? Trecho(a, 56, 15) : "";
}

std::string TVozuECFDaruma::GetSubModeloECF() {
  if (!Trim(fSubModelo).empty()) return Trim(fSubModelo);
  fSubModelo = Trim(RetornaInfoECF("81"));
  return fSubModelo;
}

// ---------------------------------------------------------------- date and amounts

TDateTime TVozuECFDaruma::GetDataHora() {
  auto n = [](const std::string& s) { return StrToInt(s); };
  if (MFD) {
    const std::string r = RetornaInfoECF("66");
    const std::string p = PosicaoEm(r, 1, 14);
    return EncodeDateTime(n(p.substr(4, 4)), n(p.substr(2, 2)), n(p.substr(0, 2)), n(p.substr(8, 2)),
                          n(p.substr(10, 2)), n(p.substr(12, 2)), 0);
  }
  const std::string r = EnviaComando(Esc('\xe6'));
  if (r.size() < 13) throw EVozuECFSemResposta("Resposta curta da impressora " + ModeloStr + ": \"" + r + "\"");
  const std::string p = r.substr(r.size() - 13, 12);
  int ano = 0, mes = 0, dia = 0;
  DecodeDate(Now(), ano, mes, dia);
  return EncodeDateTime(ano / 100 * 100 + n(p.substr(4, 2)), n(p.substr(2, 2)), n(p.substr(0, 2)),
                        n(p.substr(6, 2)), n(p.substr(8, 2)), n(p.substr(10, 2)), 0);
}

double TVozuECFDaruma::GetSubTotal() {
  std::string t = "0";
  if (MFD) {
    if (fSubTotalCache > 0) return fSubTotalCache;
    t = RetornaInfoECF("47");
  } else if (FS2000()) {
    const std::string a = EnviaComando(Esc('\xeb'));
    if (Comeca(a, ":")) t = PosicaoEm(a, 29, 12);
  } else {
    const std::string a = EnviaComando(Esc('\xef'));
    if (Comeca(a, std::string(":") + ESC + '\xef'))
      t = StrToIntDef(GetNumVersao(), 0) < 345 ? PosicaoEm(a, 31, 21) : PosicaoEm(a, 29, 14);
  }
  return Centavos(t);
}

double TVozuECFDaruma::GetTotalPago() {
  if (MFD) return Centavos(RetornaInfoECF("48"));
  if (fSaldoAPagar == -987654.0) return 0;
  return Arred(GetSubTotal() - fSaldoAPagar, 2);
}

double TVozuECFDaruma::GetGrandeTotal() {
  if (MFD) return Centavos(RetornaInfoECF("1"));
  if (FS2000()) {
    const std::string a = EnviaComando(Esc('\xeb'));
    return Comeca(a, ":") ? Centavos(PosicaoEm(a, 41, 18)) : 0;
  }
  const std::string a = EnviaComando(Esc('\xef'));
  return Comeca(a, std::string(":") + ESC + '\xef') ? Centavos(PosicaoEm(a, 43, 18)) : 0;
}

// ---------------------------------------------------------------- state and flags

TVozuECFEstado TVozuECFDaruma::GetEstado() {
  using E = TVozuECFEstado;
  if (!Ativo()) {
    SetEstado(E::estNaoInicializada);
    return E::estNaoInicializada;
  }
  E e = E::estDesconhecido;
  if (FS2000()) {
    if (fEmPagamento) {
      e = E::estPagamento;
    } else {
      const std::string a = EnviaComando(Esc('\xeb'));
      const char c = a.size() >= 7 ? a[6] : ' ';
      if (c == '0') e = E::estLivre;
      else if (c == '1') e = E::estVenda;
      else if (c >= '2' && c <= '5') e = E::estRelatorio;
      else if (c >= '7' && c <= '9') e = E::estPagamento;
      if (e == E::estLivre) {
        const int d = Digito(EnviaComando("\x1d\x05"), 5);
        if (d & 4) e = E::estBloqueada;
        else if (!(d & 2)) e = E::estRequerX;
      }
    }
  } else if (MFD) {
    const int doc = StrToIntDef(RetornaInfoECF("56"), 0);
    if (doc == 1) {
      const int fase = StrToIntDef(RetornaInfoECF("57"), 0);
      if (fase == 1) e = E::estVenda;
      else if (fase >= 2 && fase <= 4) e = E::estPagamento;
    } else if (doc == 2) {
      e = E::estNaoFiscal;
    } else if (doc == 3 || doc == 4) {
      e = E::estRelatorio;
    } else {
      e = E::estLivre;
      int d = -1;
      for (int i = 0; i < 3 && d < 0; ++i) {
        const std::string a = EnviaComando("\x1d\x06", 1);
        d = a.size() >= 5 ? Hexa(a[4]) : -1;
        if (d < 0) std::this_thread::sleep_for(std::chrono::milliseconds(200));
      }
      if (d < 0) d = 0xFF;
      if (d & 8) e = E::estBloqueada;
      else if (d & 4) e = E::estRequerZ;
    }
  } else {
    if (fEmPagamento) {
      e = E::estPagamento;
    } else {
      const std::string a = EnviaComando(Esc('\xef'));
      const char c = a.size() >= 8 ? a[7] : ' ';
      if (c == '1') e = E::estVenda;
      else if (c == '0' || c == '3') e = E::estRelatorio;
      else e = E::estLivre;
      if (e == E::estLivre) {
        const std::string s = EnviaComando("\x1d\xff");
        if (Digito(s, 5) & 4) e = E::estVenda;
        else if (Digito(s, 7) & 2) e = E::estBloqueada;
        else if (Digito(s, 3) & 2) e = E::estRequerZ;
        else if (!(Digito(s, 7) & 4)) e = E::estRequerX;
      }
    }
  }
  SetEstado(e);
  return e;
}

bool TVozuECFDaruma::GetGavetaAberta() {
  return Digito(EnviaComando(FS2000() ? "\x1d\x05" : "\x1d\xff"), 2) & 8;
}

bool TVozuECFDaruma::GetPoucoPapel() {
  if (FS2000()) return Digito(EnviaComando("\x1d\x05"), 3) & 3;
  const std::string s = EnviaComando("\x1d\xff");
  return (Digito(s, 3) & 1) || (Digito(s, 2) & 1);
}

bool TVozuECFDaruma::GetHorarioVerao() {
  if (MFD) return RetornaInfoECF("108") == "1";
  return Trecho(EnviaComando(Esc('\xe5')), FS2000() ? 9 : 7, 1) == "1";
}

bool TVozuECFDaruma::GetArredonda() {
  if (fArredondaCache == ' ') {
    if (MFD || FS2000())
      fArredondaCache = 'N';
    else
      fArredondaCache = Trecho(EnviaComando(Esc('\xe5')), 6, 1) == "1" ? 'S' : 'N';
  }
  return fArredondaCache == 'S';
}

bool TVozuECFDaruma::GetParamDescontoISSQN() { return MFD && RetornaInfoECF("109") == "1"; }

void TVozuECFDaruma::AbreGaveta() {
  const bool antes = ReTentar;
  ReTentar = false;
  try {
    EnviaComando(Esc('p') + "000");
    EnviaComando(Esc('\xe6'), 5);
  } catch (const std::exception&) {
  }
  ReTentar = antes;
}

void TVozuECFDaruma::MudaHorarioVerao() { MudaHorarioVerao(!GetHorarioVerao()); }

void TVozuECFDaruma::MudaHorarioVerao(bool EHorarioVerao) {
  const char flag = EHorarioVerao ? '1' : '0';
  // Index 12 is an unrecognised printer: it takes the FS command only when it speaks FS.
  if (MFD || (fModeloDaruma >= 3 && fModeloDaruma < 12))
    EnviaComando(std::string(1, FS) + "C" + '\xc8' + flag);
  else
    EnviaComando(Esc('\xe4') + "XXXXX" + flag + std::string(34, 'X'));
}

void TVozuECFDaruma::MudaArredondamento(bool Arredondar) {
  EnviaComando(Esc('\xe4') + "XXXX" + (Arredondar ? '1' : '0') + std::string(35, 'X'));
  fArredondaCache = ' ';
}

}  // namespace vero::fiscal_printer
