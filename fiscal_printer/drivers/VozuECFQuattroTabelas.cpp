// The Quattro tables: tax rates, payment methods and non-fiscal receipt
// types, read from the printer's name registers.

#include <cctype>
#include <cmath>
#include <cstdint>

#include "fiscal_printer/drivers/VozuECFQuattro.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;

namespace {

// The registers of one table, each sent only after the previous one was
// of the expected kind.
std::string Junta(TVozuECFQuattro& d, std::initializer_list<std::tuple<const char*, size_t, size_t>> APartes,
                  const char* APrefixo = ".+T") {
  std::string t;
  for (const auto& [cmd, de, ate] : APartes) {
    const std::string r = d.EnviaComando(cmd);
    if (r.rfind(APrefixo, 0) != 0) break;
    t += TVozuECFQuattro::Campo(r, de, ate - de + 1);
  }
  return t;
}

}  // namespace

void TVozuECFQuattro::CarregaAliquotas() {
  const std::string t = Junta(*this, {{"293", 49, 112}, {"294", 8, 119}, {"295", 8, 71}});
  TVozuECFClass::CarregaAliquotas();
  try {
    for (size_t i = 0; i + 16 <= t.size() && i < 15 * 16; i += 16) {
      const std::string e = t.substr(i, 16);
      const double v = StrToIntDef(Trim(e.substr(8, 4)), 0) / 100.0;
      if (StrToIntDef(e.substr(1, 2), 0) <= 0 || (e[0] != 'T' && e[0] != 'S')) continue;
      auto* a = Aliquotas().New();
      a->Indice = e.substr(0, 3);
      a->Aliquota = v;
      if (e[0] == 'S') a->SetTipo('S');
    }
  } catch (...) {
    DescartaAliquotas();
    throw;
  }
}

TVozuECFAliquota* TVozuECFQuattro::AchaICMSAliquota(std::string& AAliquota) {
  if (AAliquota.size() >= 2 && (AAliquota.substr(0, 2) == "TT" || AAliquota.substr(0, 2) == "SS"))
    AAliquota.erase(0, 1);
  const char c = AAliquota.empty() ? ' ' : AAliquota[0];
  switch (c) {
    case 'F':
    case 'I':
    case 'N': AAliquota = std::string(1, c) + "  "; return nullptr;
    case 'S': AAliquota = "TS" + vero::foundation::PadLeft(AAliquota.substr(1, 2), 2, '0'); break;
    case 'T': AAliquota = "TT" + vero::foundation::PadLeft(AAliquota.substr(1, 2), 2, '0'); break;
    default: break;
  }
  return TVozuECFClass::AchaICMSAliquota(AAliquota);
}

void TVozuECFQuattro::CarregaFormasPagamento() {
  const std::string t = Junta(*this, {{"295", 72, 116}, {"296", 8, 112}});
  TVozuECFClass::CarregaFormasPagamento();
  try {
    for (size_t i = 0; i + 15 <= t.size() && i < 10 * 15; i += 15) {
      const std::string nome = TrimRight(t.substr(i, 15));
      if (nome.empty()) continue;
      auto* f = FormasPagamento().New();
      f->Indice = vero::foundation::IntToStrZero(static_cast<int64_t>(i / 15 + 1), 2);
      f->Descricao = nome;
      f->PermiteVinculado = nome[0] == '$';
    }
  } catch (...) {
    DescartaFormasPagamento();
    throw;
  }
}

void TVozuECFQuattro::CarregaComprovantesNaoFiscais() {
  const std::string t = Junta(*this, {{"297", 8, 127}, {"298", 8, 127}, {"299", 8, 67}});
  TVozuECFClass::CarregaComprovantesNaoFiscais();
  try {
    for (size_t i = 0; i + 15 <= t.size() && i < 20 * 15; i += 15) {
      const std::string nome = Trim(t.substr(i, 15));
      if (nome.empty() || nome == std::string(15, '-')) continue;
      auto* c = ComprovantesNaoFiscais().New();
      c->Indice = vero::foundation::IntToStrZero(static_cast<int64_t>(i / 15 + 11), 2);
      c->Descricao = nome;
    }
  } catch (...) {
    DescartaComprovantesNaoFiscais();
    throw;
  }
}

void TVozuECFQuattro::LerTotaisAliquota() {
  if (!TemAliquotas()) CarregaAliquotas();
  const std::string t =
      Junta(*this, {{"272", 95, 109}, {"273", 8, 122}, {"274", 8, 122}, {"275", 8, 122}}, ".+C");
  for (int i = 0; i < Aliquotas().Count(); ++i)
    Aliquotas()[i]->Total = Centavos(Campo(t, static_cast<size_t>(i) * 15 + 4, 12));
}

void TVozuECFQuattro::LerTotaisFormaPagamento() {
  if (!TemFormasPagamento()) CarregaFormasPagamento();
  const std::string t = Junta(*this, {{"275", 8, 126}, {"276", 8, 55}}, ".+C");
  for (int i = 0; i < FormasPagamento().Count(); ++i)
    FormasPagamento()[i]->Total = Centavos(Campo(t, static_cast<size_t>(i) * 16 + 5, 12));
}

void TVozuECFQuattro::LerTotaisComprovanteNaoFiscal() {
  if (!TemComprovantesNaoFiscais()) CarregaComprovantesNaoFiscais();
  const std::string t =
      Junta(*this, {{"276", 56, 119}, {"277", 8, 119}, {"278", 8, 119}, {"279", 8, 67}}, ".+C");
  for (int i = 0; i < ComprovantesNaoFiscais().Count(); ++i) {
    const std::string b = Campo(t, static_cast<size_t>(i) * 16 + 1, 16);
    ComprovantesNaoFiscais()[i]->Contador = StrToIntDef(Trim(b.substr(0, 4)), 0);
    ComprovantesNaoFiscais()[i]->Total = Centavos(b.substr(4, 12));
  }
}

void TVozuECFQuattro::ProgramaAliquota(double AAliquota, char Tipo, const std::string& Posicao) {
  const int64_t v = static_cast<int64_t>(std::nearbyint(AAliquota * 100));
  if (v < 0 || v > 9999) throw EVozuECFCMDInvalido("Alíquota inválida: " + std::to_string(AAliquota));
  const char tipo = static_cast<char>(std::toupper(static_cast<unsigned char>(Tipo))) == 'S' ? 'S' : 'T';
  CarregaAliquotas();
  int pos = StrToIntDef(Trim(Posicao), 0);
  if (pos < 1 || pos > 15) {
    pos = 0;
    for (int n = 1; n <= 15 && pos == 0; ++n) {
      const std::string nn = vero::foundation::IntToStrZero(n, 2);
      if (!AchaICMSIndice("T" + nn) && !AchaICMSIndice("S" + nn)) pos = n;
    }
    if (pos == 0) throw EVozuECFErro("Não há espaço para programar novas Aliquotas");
  }
  EnviaComando(std::string("33") + tipo + vero::foundation::IntToStrZero(pos, 2) + vero::foundation::IntToStrZero(v, 4));
  auto* a = Aliquotas().New();
  a->Indice = std::string(1, tipo) + vero::foundation::IntToStrZero(pos, 2);
  a->Aliquota = AAliquota;
  a->SetTipo(tipo);
}

// The new entry's index is the printer's, read back, not the list's count.
void TVozuECFQuattro::ProgramaFormaPagamento(std::string& Descricao, bool PermiteVinculado, const std::string&) {
  std::string nome = PermiteVinculado ? "$" + Descricao : Descricao;
  nome = vero::foundation::PadRight(nome, 15);
  EnviaComando("37" + nome);
  Descricao = nome;
  DescartaFormasPagamento();
  CarregaFormasPagamento();
}

void TVozuECFQuattro::ProgramaComprovanteNaoFiscal(std::string& Descricao, const std::string& Tipo,
                                                   const std::string&) {
  std::string tipo = Trim(Tipo);
  if (tipo.empty()) tipo = "+";
  if (tipo != "&" && tipo != "+" && tipo != "-")
    throw EVozuECFErro("Os Tipos válidos para Quattro são:\r\n&  Criaçao de um novo Grupo (Titulo)\r\n"
                       "+  Entrada de Recursos\r\n-  Saida de Recursos");
  EnviaComando("38N" + vero::foundation::PadRight(tipo + Descricao, 15));
  DescartaComprovantesNaoFiscais();
  CarregaComprovantesNaoFiscais();
}

}  // namespace vero::fiscal_printer
