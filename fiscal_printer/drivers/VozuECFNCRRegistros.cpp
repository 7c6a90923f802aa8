// The NCR driver's readings: state, clock, counters, identification, money
// registers and sensors, and the tax-rate, payment-method and non-fiscal
// tables read from and programmed into the printer.

#include <cmath>
#include <cctype>
#include <cstdlib>

#include "fiscal_printer/base/VozuECFTipos.h"
#include "fiscal_printer/drivers/VozuECFNCR.h"
#include "fiscal_printer/drivers/VozuECFNCRInterno.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;

// ---------------------------------------------------------------- conversions

namespace ncr {

// A field that is no number converts to 0.
int64_t Numero(const std::string& ACampo) {
  const std::string t = Trim(ACampo);
  int64_t v = 0;
  for (char c : t) {
    if (c < '0' || c > '9' || v > 100000000000000000LL) return 0;
    v = v * 10 + (c - '0');
  }
  return v;
}

double Dinheiro(const std::string& ACampo) { return ArredondarECF(static_cast<double>(Numero(ACampo)) / 100.0, 2); }

// Two digits of a date or time; -1, which no date or time takes, when they
// are not two digits.
int Par(const std::string& s, size_t APos) {
  if (APos + 2 > s.size() || s[APos] < '0' || s[APos] > '9' || s[APos + 1] < '0' || s[APos + 1] > '9') return -1;
  return (s[APos] - '0') * 10 + (s[APos + 1] - '0');
}

TDateTime Data(const std::string& ACampo) {
  const std::string t = Trim(ACampo);
  if (t.empty() || t == "000000") return 0;
  const int d = Par(t, 0), m = Par(t, 2), a = Par(t, 4);
  TDateTime r = 0;
  if (t.size() != 6 || a < 0 || !TryEncodeDate(2000 + a, m, d, r))
    throw EVozuECFErro("Resposta inválida: data \"" + t + "\"");
  return r;
}

std::string NumeroTexto(double AValor) { return FloatToStr(AValor); }

bool EhRepouso(const std::exception& E) { return std::string(E.what()).find("012/015") != std::string::npos; }

}  // namespace ncr

namespace {

// Two fixed positions of a table are compared as numbers: the printer
// writes "02" where the caller asks for "2".
bool MesmaPosicao(const std::string& AIndice, int APosicao) {
  int n = 0;
  return TryStrToInt(Trim(AIndice), n) && n == APosicao;
}

}  // namespace

// ---------------------------------------------------------------- registers

std::string TVozuECFNCR::Contador(const std::string& ACmd, const std::string& ARegistrador) {
  Envia(ACmd, {ARegistrador});
  return NCRResposta.Campo(0);
}

double TVozuECFNCR::Dinheiro(const std::string& ACmd, const std::string& ARegistrador) {
  Envia(ACmd, {ARegistrador});
  return ncr::Dinheiro(NCRResposta.Campo(0));
}

std::string TVozuECFNCR::GetNumCupom() { return Contador("220", "02"); }
std::string TVozuECFNCR::GetNumCCF() { return Contador("220", "05"); }
std::string TVozuECFNCR::GetNumCRO() { return Contador("220", "01"); }
std::string TVozuECFNCR::GetNumCRZ() { return Contador("220", "03"); }
std::string TVozuECFNCR::GetNumCOOInicial() { return Contador("221", "02"); }

std::string TVozuECFNCR::GetNumECF() {
  Envia("7");
  return NCRResposta.Campo(0);
}

std::string TVozuECFNCR::GetNumSerie() {
  Envia("1");
  return Trim(NCRResposta.Campo(0));
}

std::string TVozuECFNCR::GetNumVersao() {
  Envia("189", {"0"});
  return NCRResposta.Campo(0) + "." + NCRResposta.Campo(1) + "." + NCRResposta.Campo(2);
}

std::string TVozuECFNCR::GetNumLoja() {
  if (fCacheNumLoja.empty()) {
    Envia("3", {"0"});
    const std::string loja = NCRResposta.Campo(0);
    const std::string cnpj = Trim(NCRResposta.Campo(1));
    const std::string ie = Trim(NCRResposta.Campo(2));
    fCacheNumLoja = loja;
    fCacheCNPJ = cnpj;
    fCacheIE = ie;
  }
  return fCacheNumLoja;
}

std::string TVozuECFNCR::GetCNPJ() {
  if (fCacheCNPJ.empty()) GetNumLoja();
  return fCacheCNPJ;
}

std::string TVozuECFNCR::GetIE() {
  if (fCacheIE.empty()) GetNumLoja();
  return fCacheIE;
}

double TVozuECFNCR::GetSubTotal() {
  try {
    return Dinheiro("70", "95");
  } catch (const EVozuECFSemResposta& e) {
    if (ncr::EhRepouso(e)) return 0;
    throw;
  }
}

double TVozuECFNCR::GetTotalPago() {
  try {
    return Dinheiro("70", "98");
  } catch (const EVozuECFSemResposta& e) {
    if (ncr::EhRepouso(e)) return 0;
    throw;
  }
}

double TVozuECFNCR::GetGrandeTotal() { return Dinheiro("69", "10"); }
double TVozuECFNCR::GetTotalAcrescimos() { return Dinheiro("69", "08"); }
double TVozuECFNCR::GetTotalCancelamentos() { return Dinheiro("69", "09"); }
double TVozuECFNCR::GetTotalDescontos() { return Dinheiro("69", "07"); }
double TVozuECFNCR::GetTotalSubstituicaoTributaria() { return Dinheiro("69", "02"); }
double TVozuECFNCR::GetTotalNaoTributado() { return Dinheiro("69", "03"); }
double TVozuECFNCR::GetTotalIsencao() { return Dinheiro("69", "01"); }

double TVozuECFNCR::GetVendaBruta() {
  const double inicio = Dinheiro("71", "10");
  return ArredondarECF(std::fabs(GetGrandeTotal() - inicio), 2);
}

TDateTime TVozuECFNCR::GetDataMovimento() {
  Envia("65");
  return ncr::Data(NCRResposta.Campo(1));
}

TDateTime TVozuECFNCR::GetDataHora() {
  Envia("12");
  const std::string d = NCRResposta.Campo(0), h = NCRResposta.Campo(1), verao = NCRResposta.Campo(2);
  TDateTime r = ncr::Data(d);
  TDateTime t = 0;
  if (!TryEncodeTime(ncr::Par(h, 0), ncr::Par(h, 2), ncr::Par(h, 4), 0, t))
    throw EVozuECFErro("Resposta inválida: hora \"" + h + "\"");
  fCacheHorarioVerao = verao;
  return r + t;
}

bool TVozuECFNCR::GetHorarioVerao() {
  if (fCacheHorarioVerao.empty()) GetDataHora();
  return fCacheHorarioVerao == "1";
}

bool TVozuECFNCR::GetGavetaAberta() {
  Envia("67");
  return NCRResposta.Campo(0) == "1";
}

bool TVozuECFNCR::GetPoucoPapel() {
  Envia("66");
  return NCRResposta.Campo(0) == "1";
}

bool TVozuECFNCR::GetChequePronto() {
  Envia("66");
  return NCRResposta.Campo(2) == "1";
}

TVozuECFEstado TVozuECFNCR::GetEstado() {
  if (!Ativo()) {
    SetEstado(TVozuECFEstado::estNaoInicializada);
    return Estado();
  }
  TVozuECFEstado e = TVozuECFEstado::estDesconhecido;
  Envia("65");
  const std::string dia = NCRResposta.Campo(0), movimento = NCRResposta.Campo(1);
  if (dia == "9") e = TVozuECFEstado::estRequerZ;
  if (e == TVozuECFEstado::estDesconhecido && dia == "1" && movimento == "000000") {
    Envia("60");
    const std::string d = NCRResposta.Campo(1);
    TDateTime limite = 0;
    if (d != "000000") {
      TDateTime base = 0;
      if (ncr::Par(d, 4) < 0 || !TryEncodeDate(2000 + ncr::Par(d, 4), ncr::Par(d, 2), ncr::Par(d, 0), base))
        throw EVozuECFErro("Resposta inválida: data \"" + d + "\"");
      limite = IncHour(IncDay(base, 1), 2);
    }
    e = GetDataHora() > limite ? TVozuECFEstado::estRequerX : TVozuECFEstado::estBloqueada;
  }
  Envia("64");
  const std::string doc = NCRResposta.Campo(0), fase = NCRResposta.Campo(1);
  if (e == TVozuECFEstado::estDesconhecido) {
    if (doc == "15")
      e = TVozuECFEstado::estLivre;
    else if (fase >= "04")
      e = TVozuECFEstado::estPagamento;
    else if (doc == "04")
      e = TVozuECFEstado::estVenda;
    else if (doc == "14")
      e = TVozuECFEstado::estRelatorio;
    else if (doc == "07" || doc == "09")
      e = TVozuECFEstado::estNaoFiscal;
  }
  SetEstado(e);
  return e;
}

// ---------------------------------------------------------------- tax rates

void TVozuECFNCR::CarregaAliquotas() {
  // Everything is read before the list is rebuilt; a failure leaves no list,
  // so the next use reads it again instead of trusting a short or old one.
  try {
    CarregaAliquotasLidas();
  } catch (...) {
    DescartaAliquotas();
    throw;
  }
}

void TVozuECFNCR::CarregaAliquotasLidas() {
  Envia("160", {"1"});
  const int64_t n = ncr::Numero(NCRResposta.Campo(0));
  std::vector<TVozuECFAliquota> lidas;
  for (int64_t i = 1; i <= n; ++i) {
    TVozuECFAliquota a;
    a.Indice = vero::foundation::IntToStrZero(i, 2);
    Envia("161", {"1", a.Indice});
    a.Aliquota = ArredondarECF(static_cast<double>(ncr::Numero(NCRResposta.Campo(0))) / 100.0, 2);
    Envia("72", {"1", ncr::NumeroTexto(a.Aliquota)});
    a.Total = ncr::Dinheiro(NCRResposta.Campo(1));
    lidas.push_back(a);
  }
  TVozuECFClass::CarregaAliquotas();
  for (const auto& a : lidas) {
    auto* nova = Aliquotas().New();
    nova->Assign(a);
  }
}

void TVozuECFNCR::LerTotaisAliquota() { CarregaAliquotas(); }

void TVozuECFNCR::ProgramaAliquota(double AAliquota, char Tipo, const std::string&) {
  const char t = static_cast<char>(std::toupper(static_cast<unsigned char>(Tipo)));
  Envia("100", {t == 'T' ? "1" : "0", ncr::NumeroTexto(AAliquota)});
  CarregaAliquotas();
}

// ---------------------------------------------------------------- payment methods

void TVozuECFNCR::CarregaFormasPagamento() {
  try {
    CarregaFormasLidas();
  } catch (...) {
    DescartaFormasPagamento();
    throw;
  }
}

void TVozuECFNCR::CarregaFormasLidas() {
  Envia("167");
  const int64_t n = ncr::Numero(NCRResposta.Campo(0));
  Envia("168");
  std::vector<TVozuECFFormaPagamento> lidas;
  for (int64_t i = 1; i <= n; ++i) {
    Envia("169");
    TVozuECFFormaPagamento f;
    f.Indice = NCRResposta.Campo(0);
    Envia("166", {f.Indice});
    f.PermiteVinculado = NCRResposta.Campo(0) == "1";
    f.Descricao = NCRResposta.Campo(1);
    lidas.push_back(f);
  }
  TVozuECFClass::CarregaFormasPagamento();
  for (const auto& f : lidas) FormasPagamento().New()->Assign(f);
}

void TVozuECFNCR::LerTotaisFormaPagamento() {
  for (auto* f : FormasPagamento()) {
    Envia("74", {f->Indice});
    f->Total = ncr::Dinheiro(NCRResposta.Campo(0));
  }
}

void TVozuECFNCR::ProgramaFormaPagamento(std::string& Descricao, bool PermiteVinculado, const std::string& Posicao) {
  int n = 0;
  if (!TryStrToInt(Trim(Posicao), n)) n = 0;
  if (n < 1 || n > 20) {
    n = 0;
    for (int p = 2; p <= 20 && n == 0; ++p) {
      bool usada = false;
      for (auto* f : FormasPagamento())
        if (MesmaPosicao(f->Indice, p)) usada = true;
      if (!usada) n = p;
    }
    if (n == 0) throw EVozuECFErro("Não há espaço para programar novas Formas de Pagamento");
  }
  const std::string desc = Descricao.substr(0, 15);
  Envia("109", {std::to_string(n), PermiteVinculado ? "1" : "0", desc});
  if (TemFormasPagamento()) {
    auto* f = FormasPagamento().New();
    f->Indice = std::to_string(n);
    f->Descricao = desc;
    f->PermiteVinculado = PermiteVinculado;
  }
}

// ---------------------------------------------------------------- non-fiscal receipt types

void TVozuECFNCR::CarregaComprovantesNaoFiscais() {
  try {
    CarregaCNFLidos();
  } catch (...) {
    DescartaComprovantesNaoFiscais();
    throw;
  }
}

void TVozuECFNCR::CarregaCNFLidos() {
  Envia("163");
  const int64_t n = ncr::Numero(NCRResposta.Campo(0));
  Envia("164");
  std::vector<TVozuECFComprovanteNaoFiscal> lidos;
  for (int64_t i = 1; i <= n; ++i) {
    Envia("165");
    TVozuECFComprovanteNaoFiscal c;
    c.Indice = NCRResposta.Campo(0);
    Envia("162", {c.Indice});
    c.Descricao = NCRResposta.Campo(0);
    lidos.push_back(c);
  }
  TVozuECFClass::CarregaComprovantesNaoFiscais();
  for (const auto& c : lidos) ComprovantesNaoFiscais().New()->Assign(c);
}

void TVozuECFNCR::LerTotaisComprovanteNaoFiscal() {
  for (auto* c : ComprovantesNaoFiscais()) {
    Envia("76", {c->Indice});
    c->Contador = static_cast<int32_t>(ncr::Numero(NCRResposta.Campo(0)));
    c->Total = ncr::Dinheiro(NCRResposta.Campo(1));
  }
}

void TVozuECFNCR::ProgramaComprovanteNaoFiscal(std::string& Descricao, const std::string&, const std::string&) {
  int n = 0;
  for (int p = 1; p <= 20 && n == 0; ++p) {
    bool usada = false;
    for (auto* c : ComprovantesNaoFiscais())
      if (MesmaPosicao(c->Indice, p)) usada = true;
    if (!usada) n = p;
  }
  if (n == 0) throw EVozuECFErro("Não há espaço para programar novas Formas de Pagamento");
  Envia("104", {std::to_string(n), Descricao});
  CarregaComprovantesNaoFiscais();
}

}  // namespace vero::fiscal_printer
