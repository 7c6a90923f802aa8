// The Sweda registers: state ("28"), counters and totals ("27" + letter),
// owner and header tables ("29" + letter) and the short status ("23").

#include <chrono>
#include <thread>

#include "fiscal_printer/drivers/VozuECFSweda.h"
#include "fiscal_printer/drivers/VozuECFSwedaInterno.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;
using sweda::Arredonda2;
using sweda::Montante;

namespace {

void Dorme(int32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

bool SoDigitos(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// "ddmmyy" (and "hhnn"), 0 when they make no date.
TDateTime DataDe(const std::string& ADDMMAA, const std::string& AHHNN = "") {
  if (ADDMMAA.size() != 6 || !SoDigitos(ADDMMAA)) return 0;
  TDateTime d;
  if (!TryEncodeDate(2000 + StrToInt(ADDMMAA.substr(4, 2)), StrToInt(ADDMMAA.substr(2, 2)),
                     StrToInt(ADDMMAA.substr(0, 2)), d))
    return 0;
  if (AHHNN.size() == 4 && SoDigitos(AHHNN)) {
    TDateTime t;
    if (TryEncodeTime(StrToInt(AHHNN.substr(0, 2)), StrToInt(AHHNN.substr(2, 2)), 0, 0, t)) d += t;
  }
  return d;
}

// The fields of a "28" answer around its "!" marker.
struct TEstado28 {
  bool Valido = false;
  size_t p = 0;  // 1-based position of "!"
  const std::string* r = nullptr;
  std::string Em(int32_t ADesloc, int32_t ATam) const {
    const int64_t pos = static_cast<int64_t>(p) + ADesloc;
    if (pos < 1 || static_cast<size_t>(pos) > r->size()) return "";
    return r->substr(static_cast<size_t>(pos - 1), static_cast<size_t>(ATam));
  }
};

TEstado28 Le28(const std::string& r) {
  TEstado28 e;
  e.r = &r;
  const size_t x = r.find('!');
  if (x == std::string::npos) return e;
  e.Valido = true;
  e.p = x + 1;
  return e;
}

}  // namespace

// ---------------------------------------------------------------- state

TVozuECFEstado TVozuECFSweda::GetEstado() {
  SetEstado(TVozuECFEstado::estNaoInicializada);
  if (!Ativo()) return Estado();
  SetEstado(TVozuECFEstado::estDesconhecido);
  const std::string r = EnviaComando("28");
  const TEstado28 e = Le28(r);
  if (!e.Valido) return Estado();
  auto um = [&](int32_t d) {
    const std::string s = e.Em(d, 1);
    return s.empty() ? ' ' : s[0];
  };
  const char flagX = um(76), flagZ = um(77);
  const double subtotal = Arredonda2(Montante(e.Em(-24, 12)));
  const double devido = Arredonda2(Montante(e.Em(52, 12)));
  const double naoFiscal = Arredonda2(Montante(e.Em(64, 12)));
  const int32_t f = fGeracao <= 1 ? 7 : 10;
  const std::string flag = UpperCase(Campo(r, f, 1));
  const std::string doc = UpperCase(Trim(Campo(r, f + 1, 8)));

  TVozuECFEstado est = TVozuECFEstado::estDesconhecido;
  if (flag == "C" || flag == "E") {
    if (flagZ == 'S') est = TVozuECFEstado::estBloqueada;
    else if (flagZ == 'F') est = TVozuECFEstado::estRequerZ;
    else if (flagX == 'F') est = TVozuECFEstado::estRequerX;
    else est = TVozuECFEstado::estLivre;
  } else if (doc == "N.FISCAL" && naoFiscal > 0) {
    est = TVozuECFEstado::estNaoFiscal;
  } else if (doc == "N.FISCAL" || doc == "LEIT. X") {
    est = TVozuECFEstado::estRelatorio;
  } else if (fTotalPagoCupom >= 0 || (subtotal != 0 && subtotal != devido)) {
    est = TVozuECFEstado::estPagamento;
  } else if (doc == "VENDAS") {
    est = TVozuECFEstado::estVenda;
  }
  SetEstado(est);
  return est;
}

TDateTime TVozuECFSweda::GetDataHora() {
  const std::string r = EnviaComando("28");
  const TEstado28 e = Le28(r);
  if (!e.Valido) return 0;
  return DataDe(e.Em(1, 6), e.Em(7, 4));
}

bool TVozuECFSweda::GetHorarioVerao() {
  const std::string r = EnviaComando("28");
  const TEstado28 e = Le28(r);
  return e.Valido && e.Em(11, 1) == "S";
}

double TVozuECFSweda::GetSubTotal() {
  const std::string r = EnviaComando("28");
  const TEstado28 e = Le28(r);
  return e.Valido ? Arredonda2(Montante(e.Em(-24, 12))) : 0;
}

double TVozuECFSweda::GetTotalPago() {
  if (fTotalPagoCupom >= 0) return fTotalPagoCupom;
  const std::string r = EnviaComando("28");
  const TEstado28 e = Le28(r);
  if (!e.Valido) return 0;
  const int32_t f = fGeracao <= 1 ? 7 : 10;
  if (UpperCase(Campo(r, f, 1)) != "P") return 0;
  const double pago = Arredonda2(Montante(e.Em(-24, 12)) - Montante(e.Em(52, 12)));
  return pago > 0 ? pago : 0;
}

int32_t TVozuECFSweda::GetNumUltimoItem() {
  const std::string r = EnviaComando("28");
  if (r.rfind(".+0", 0) != 0) return 0;
  return StrToInt(Campo(r, 7, 3));
}

// ---------------------------------------------------------------- counters

namespace {
std::string ZeroEsq(const std::string& s, int n) { return vero::foundation::IntToStrZero(StrToIntDef(Trim(s), 0), n); }
}  // namespace

std::string TVozuECFSweda::GetNumCupom() {
  std::string r;
  for (int i = 0; i < 3 && Trim(r).empty(); ++i) {
    if (i) Dorme(100);
    r = MFD ? Contador("27H", 73, 6) : Contador("271", 14, 4);
  }
  return Trim(r).empty() ? "" : ZeroEsq(r, 6);
}

std::string TVozuECFSweda::GetNumCCF() {
  std::string r;
  for (int i = 0; i < 3 && Trim(r).empty(); ++i) {
    if (i) Dorme(100);
    r = MFD ? Contador("27H", 61, 6) : Contador("271", 121, 4);
  }
  return Trim(r).empty() ? "" : ZeroEsq(r, 6);
}

std::string TVozuECFSweda::GetNumGNF() {
  std::string r;
  for (int i = 0; i < 3 && Trim(r).empty(); ++i) {
    if (i) Dorme(100);
    r = MFD ? Contador("27H", 49, 6) : Contador("271", 117, 4);
  }
  return Trim(r).empty() ? "" : ZeroEsq(r, 6);
}

std::string TVozuECFSweda::GetNumGRG() {
  std::string r;
  for (int i = 0; i < 3 && Trim(r).empty(); ++i) {
    if (i) Dorme(100);
    if (MFD) r = Contador("27H", 55, 6);
  }
  return Trim(r).empty() ? "" : ZeroEsq(r, 6);
}

std::string TVozuECFSweda::GetNumCDC() {
  std::string r;
  for (int i = 0; i < 3 && Trim(r).empty(); ++i) {
    if (i) Dorme(100);
    if (MFD) r = Contador("27H", 79, 4);
  }
  return Trim(r).empty() ? "" : ZeroEsq(r, 4);
}

std::string TVozuECFSweda::GetNumCRO() {
  if (fNumCRO.empty()) {
    const std::string r = fGeracao < 2 ? Contador("279", 116, 4) : Contador("27G", 16, 4);
    if (!Trim(r).empty()) fNumCRO = ZeroEsq(r, 4);
  }
  return fNumCRO;
}

std::string TVozuECFSweda::GetNumECF() {
  if (fNumECF.empty()) {
    const std::string r = Contador("27F", 4, 3);
    if (!Trim(r).empty()) fNumECF = ZeroEsq(r, 4);
  }
  return fNumECF;
}

std::string TVozuECFSweda::GetNumSerie() {
  if (fGeracao >= 5) return Trim(Contador("27H", 8, 21));
  if (fGeracao < 2) return Trim(Contador("272", 8, 11));
  return Trim(Contador("273", 13, 9));
}

std::string TVozuECFSweda::GetNumVersao() {
  if (fLetraModelo == ' ') {
    const std::string r = Registro("271", ".+C");
    if (Campo(r, 7, 1) == "1" && r.size() >= 125) fLetraModelo = r[124];
  }
  if (fVersao.empty()) {
    const std::string r = Registro("27G", ".+C");
    fVersao = Campo(r, 7, 1) == "G" ? Campo(r, 28, 3) : "0.3";
  }
  return fVersao;
}

std::string TVozuECFSweda::GetSubModeloECF() { return fSubModelo; }

std::string TVozuECFSweda::GetNumCRZ() { return Contador("271", 41, 4); }

std::string TVozuECFSweda::GetNumCOOInicial() {
  if (fGeracao == 1) return Contador("271", 14, 4);
  if (fGeracao >= 2 && fGeracao <= 4) return Contador("27G", 8, 4);
  return Contador("27H", 49, 6);
}

std::string TVozuECFSweda::GetNumReducoesZRestantes() {
  const std::string crz = Trim(GetNumCRZ());
  const int n = SoDigitos(crz) ? StrToInt(crz) : 0;
  return vero::foundation::IntToStrZero(3693 - n, 4);
}

TDateTime TVozuECFSweda::GetDataMovimento() {
  const std::string r = Registro("271", ".+C");
  if (r.empty()) return Date();
  return DataDe(Campo(r, 8, 6));
}

double TVozuECFSweda::GetGrandeTotal() { return ValorRegistro("271", 20, 17); }
double TVozuECFSweda::GetVendaBruta() { return ValorRegistro("271", 45, 12); }
double TVozuECFSweda::GetTotalCancelamentos() {
  const std::string r = Registro("271", ".+C");
  return Montante(Campo(r, 61, 12)) + Montante(Campo(r, 77, 12));
}
double TVozuECFSweda::GetTotalDescontos() { return ValorRegistro("271", 93, 12); }
double TVozuECFSweda::GetTotalCancelamentosISSQN() { return ValorRegistro("272", 28, 12); }
double TVozuECFSweda::GetTotalDescontosISSQN() { return ValorRegistro("272", 44, 12); }
double TVozuECFSweda::GetTotalIsencao() {
  const double v = ValorRegistro("273", 22, 12);
  return v > 0 ? v : 0;
}
double TVozuECFSweda::GetTotalNaoTributado() {
  const double v = ValorRegistro("273", 34, 12);
  return v > 0 ? v : 0;
}
double TVozuECFSweda::GetTotalSubstituicaoTributaria() {
  const double v = ValorRegistro("273", 46, 12);
  return v > 0 ? v : 0;
}
double TVozuECFSweda::GetTotalTroco() { return ValorRegistro("277", 56, 12); }
double TVozuECFSweda::GetTotalAcrescimos() { return ValorRegistro("27F", 12, 12); }
double TVozuECFSweda::GetTotalAcrescimosISSQN() { return ValorRegistro("27F", 44, 12); }
double TVozuECFSweda::GetTotalSubstituicaoTributariaISSQN() { return ValorRegistro("27J", 8, 12); }
double TVozuECFSweda::GetTotalNaoTributadoISSQN() { return ValorRegistro("27J", 44, 12); }
double TVozuECFSweda::GetTotalIsencaoISSQN() { return ValorRegistro("27J", 80, 12); }

// ---------------------------------------------------------------- owners and header

void TVozuECFSweda::DadosProprietario(std::string& ACNPJ, std::string& AIE, std::string& AIM,
                                      std::string& AUsuario) {
  static const char kTabelas[] = "HIJKL";
  for (int i = 0; i < 5; ++i) {
    const std::string r = Registro(std::string("29") + kTabelas[i], ".+T");
    const std::string cnpj = Campo(r, 8, 22);
    if (r.empty() || Trim(cnpj).empty()) continue;
    ACNPJ = cnpj;
    AIE = Campo(r, 30, 21);
    AIM = Campo(r, 51, 16);
    AUsuario = vero::foundation::IntToStrZero(i + 1, 4);
  }
}

std::string TVozuECFSweda::GetCNPJ() {
  std::string c, ie, im, u;
  DadosProprietario(c, ie, im, u);
  return c;
}
std::string TVozuECFSweda::GetIE() {
  std::string c, ie, im, u;
  DadosProprietario(c, ie, im, u);
  return ie;
}
std::string TVozuECFSweda::GetIM() {
  std::string c, ie, im, u;
  DadosProprietario(c, ie, im, u);
  return im;
}
std::string TVozuECFSweda::GetUsuarioAtual() {
  std::string c, ie, im, u;
  DadosProprietario(c, ie, im, u);
  return u;
}

TDateTime TVozuECFSweda::GetDataHoraSB() {
  const std::string r = EnviaComando("29H");
  if (r.find('H') == std::string::npos) return 0;
  return MFD ? DataDe(Campo(r, 71, 6), Campo(r, 77, 4)) : DataDe(Campo(r, 67, 6), Campo(r, 73, 4));
}

std::string TVozuECFSweda::GetCliche() {
  std::string res;
  std::string r = Registro("291", ".+T");
  if (!r.empty()) res += Campo(r, 12, 40) + "\r\n" + Campo(r, 53, 40) + "\r\n";
  r = Registro("292", ".+T");
  if (!r.empty()) res += Campo(r, 9, 40) + "\r\n" + Campo(r, 50, 40) + "\r\n";
  r = Registro("293", ".+T");
  if (!r.empty()) res += Campo(r, 9, 40);
  return res;
}

// ---------------------------------------------------------------- flags

bool TVozuECFSweda::GetGavetaAberta() {
  const std::string r = EnviaComando(fLetraModelo == 'B' ? "22" : "43");
  return r.rfind(".+G000", 0) == 0;
}

bool TVozuECFSweda::GetPoucoPapel() {
  fUltimoCodigoRetorno.clear();
  const std::string r = EnviaComando("23");
  return Campo(r, 6, 1) == "5";
}

bool TVozuECFSweda::GetChequePronto() {
  const std::string r = EnviaComando("23");
  return Campo(r, 5, 1) == "0";
}

bool TVozuECFSweda::GetArredonda() { return fArredondamento; }

}  // namespace vero::fiscal_printer
