// The Quattro driver: state, counters and totals read from the printer.

#include <cmath>
#include <cstdio>

#include "fiscal_printer/drivers/VozuECFQuattro.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;

namespace {

bool Comeca(const std::string& R, const char* APrefixo) { return R.rfind(APrefixo, 0) == 0; }

std::string Zeros(const std::string& ACampo, int ATam) {
  const int n = StrToIntDef(Trim(ACampo), 0);
  char b[32];
  std::snprintf(b, sizeof b, "%0*d", ATam, n);
  return b;
}

// Two-digit day, month and year; a date the printer cannot hold is a broken answer.
TDateTime Data(const std::string& ddmmyy) {
  TDateTime d = 0;
  const int ano = StrToIntDef(ddmmyy.substr(4, 2), -1);
  if (ano < 0 || !TryEncodeDate(2000 + ano, StrToIntDef(ddmmyy.substr(2, 2), 0), StrToIntDef(ddmmyy.substr(0, 2), 0), d))
    throw EVozuECFErro("Resposta inválida: data \"" + ddmmyy + "\"");
  return d;
}

}  // namespace

TDateTime TVozuECFQuattro::GetDataHora() {
  const std::string r = EnviaComando("28");
  const size_t p = r.find('!');
  if (p == std::string::npos) return 0;
  const std::string c = Campo(r, p + 2, 10);
  const int h = StrToIntDef(c.substr(6, 2), -1), n = StrToIntDef(c.substr(8, 2), -1);
  if (h < 0 || h > 23 || n < 0 || n > 59) throw EVozuECFErro("Resposta inválida: hora \"" + c + "\"");
  return Data(c.substr(0, 6)) + EncodeTime(h, n, 0, 0);
}

TDateTime TVozuECFQuattro::GetDataMovimento() {
  const std::string r = EnviaComando("271");
  if (r.rfind(".+C", 0) != 0) return Date();
  return Data(Campo(r, 8, 6));
}

std::string TVozuECFQuattro::Campo(const std::string& R, size_t APos, size_t ATam) {
  if (APos == 0 || R.size() < APos - 1 + ATam)
    throw EVozuECFErro("Resposta inválida: " + std::to_string(R.size()) + " caracteres, esperado o campo " +
                       std::to_string(APos) + " a " + std::to_string(APos + ATam - 1));
  return R.substr(APos - 1, ATam);
}

double TVozuECFQuattro::Centavos(const std::string& ACampo) {
  // Cents; a field that is no number reads 0.
  const std::string t = Trim(ACampo);
  if (t.empty() || t.find_first_not_of("0123456789") != std::string::npos) return 0;
  return ArredondarECF(std::stod(t) / 100.0);
}

std::string TVozuECFQuattro::GetNumCupom() {
  const std::string r = EnviaComando("5609");
  if (!Comeca(r, ".+09")) return "      ";
  return Zeros(Campo(r, 5, 4), 6);
}

std::string TVozuECFQuattro::GetNumCCF() {
  const std::string r = EnviaComando("271");
  if (!Comeca(r, ".+C")) return "";
  return Zeros(Campo(r, 121, 4), 6);
}

std::string TVozuECFQuattro::GetNumCRO() {
  if (Trim(CacheNumCRO).empty()) {
    const std::string r = EnviaComando("5602");
    if (Comeca(r, ".+02")) CacheNumCRO = Zeros(Campo(r, 5, 4), 4);
  }
  return CacheNumCRO;
}

std::string TVozuECFQuattro::GetNumECF() {
  if (Trim(CacheNumECF).empty()) {
    const std::string r = EnviaComando("27");
    if (Comeca(r, ".+C")) CacheNumECF = Zeros(Campo(r, 4, 3), 4);
  }
  return CacheNumECF;
}

std::string TVozuECFQuattro::GetNumSerie() {
  const std::string r = EnviaComando("5603");
  return Comeca(r, ".+03") ? Trim(Campo(r, 5, 6)) : "";
}

std::string TVozuECFQuattro::GetNumCRZ() {
  const std::string r = EnviaComando("5601");
  return Comeca(r, ".+01") ? Zeros(Campo(r, 5, 4), 4) : "";
}

std::string TVozuECFQuattro::GetNumCOOInicial() {
  const std::string r = EnviaComando("271");
  return Comeca(r, ".+C") ? Campo(r, 14, 4) : "";
}

double TVozuECFQuattro::GetSubTotal() {
  const std::string r = EnviaComando("28");
  return r.find('!') != std::string::npos ? Centavos(Campo(r, 19, 12)) : 0;
}

double TVozuECFQuattro::GetTotalPago() {
  const std::string f = EnviaComando("5608");
  if (f.size() < 6 || f.substr(4, 2).find('S') == std::string::npos) return 0;
  const std::string r = EnviaComando("28");
  if (r.find('!') == std::string::npos) return 0;
  const double pago = ArredondarECF(Centavos(Campo(r, 19, 12)) - Centavos(Campo(r, 100, 12)));
  return pago < 0 ? 0 : pago;
}

double TVozuECFQuattro::Campo271(size_t APos, size_t ATam) {
  const std::string r = EnviaComando("271");
  return Comeca(r, ".+C") ? Centavos(Campo(r, APos, ATam)) : 0;
}

double TVozuECFQuattro::GetGrandeTotal() { return Campo271(20, 17); }
double TVozuECFQuattro::GetVendaBruta() { return Campo271(45, 12); }
double TVozuECFQuattro::GetTotalDescontos() { return Campo271(93, 12); }

double TVozuECFQuattro::GetTotalCancelamentos() {
  const std::string r = EnviaComando("271");
  if (!Comeca(r, ".+C")) return 0;
  return ArredondarECF(Centavos(Campo(r, 61, 12)) + Centavos(Campo(r, 77, 12)));
}

double TVozuECFQuattro::GetTotalAcrescimos() {
  const std::string r = EnviaComando("279");
  return Comeca(r, ".+C") ? Centavos(Campo(r, 76, 12)) : 0;
}

double TVozuECFQuattro::GetTotalIsencao() {
  const std::string r = EnviaComando("272");
  return Comeca(r, ".+C") ? Centavos(Campo(r, 19, 12)) : 0;
}
double TVozuECFQuattro::GetTotalNaoTributado() {
  const std::string r = EnviaComando("272");
  return Comeca(r, ".+C") ? Centavos(Campo(r, 31, 12)) : 0;
}
double TVozuECFQuattro::GetTotalSubstituicaoTributaria() {
  const std::string r = EnviaComando("272");
  return Comeca(r, ".+C") ? Centavos(Campo(r, 43, 12)) : 0;
}

bool TVozuECFQuattro::GetGavetaAberta() {
  const std::string r = EnviaComando("22");
  return r.substr(0, 6) != ".+G000";
}

bool TVozuECFQuattro::GetPoucoPapel() { return Campo(EnviaComando("23"), 6, 1) == "5"; }

bool TVozuECFQuattro::GetHorarioVerao() {
  const std::string r = EnviaComando("28");
  return r.find('!') != std::string::npos && Campo(r, 54, 1) == "S";
}

bool TVozuECFQuattro::GetArredonda() {
  if (ModoArredondamento == ' ') {
    const std::string r = EnviaComando("5610", 6);
    if (Comeca(r, ".+10")) ModoArredondamento = Campo(r, 5, 1)[0];
  }
  return ModoArredondamento == 'S';
}

std::string TVozuECFQuattro::Proprietario(bool ACNPJ) {
  const size_t tam = ACNPJ ? 22 : 21;
  const size_t pos[2] = {ACNPJ ? 8u : 30u, ACNPJ ? 61u : 83u};
  std::string ultimo;
  for (char letra : std::string("ABCDE")) {
    const std::string r = EnviaComando(std::string("29") + letra);
    if (!Comeca(r, ".+T")) continue;
    for (size_t p : pos) {
      const std::string c = Campo(r, p, tam);
      if (c == std::string(tam, '-')) return Trim(ultimo);
      ultimo = c;
    }
  }
  return Trim(ultimo);
}

std::string TVozuECFQuattro::GetCNPJ() { return Proprietario(true); }
std::string TVozuECFQuattro::GetIE() { return Proprietario(false); }

TVozuECFEstado TVozuECFQuattro::GetEstado() {
  if (!Ativo()) {
    SetEstado(TVozuECFEstado::estNaoInicializada);
    return Estado();
  }
  const std::string r = EnviaComando("28");
  if (r.find('!') == std::string::npos) return Estado();
  const char f18 = r.size() >= 18 ? r[17] : ' ';
  const char f124 = r.size() >= 124 ? r[123] : ' ';
  TVozuECFEstado e = TVozuECFEstado::estDesconhecido;
  if (f18 == 'F')
    e = TVozuECFEstado::estRequerZ;
  else if (f124 == 'N')
    e = TVozuECFEstado::estRequerX;
  else if (f18 == 'S')
    e = TVozuECFEstado::estBloqueada;
  else if (EmPagamento)
    e = TVozuECFEstado::estPagamento;
  if (e == TVozuECFEstado::estDesconhecido) {
    const std::string p = EnviaComando("5608");
    if (p.size() >= 6 && p.substr(4, 2).find('S') != std::string::npos) e = TVozuECFEstado::estPagamento;
  }
  if (e == TVozuECFEstado::estDesconhecido) {
    const std::string d = EnviaComando("5606");
    if (Comeca(d, ".+06S")) {
      if (d.size() >= 6 && d[5] == 'S')
        e = TVozuECFEstado::estVenda;
      else if (d.size() >= 7 && d[6] == 'S')
        e = TVozuECFEstado::estRelatorio;
    }
  }
  if (e == TVozuECFEstado::estDesconhecido && Comeca(EnviaComando("5605"), ".+05S"))
    e = TVozuECFEstado::estRelatorio;
  if (e == TVozuECFEstado::estDesconhecido) e = TVozuECFEstado::estLivre;
  SetEstado(e);
  return e;
}

}  // namespace vero::fiscal_printer
