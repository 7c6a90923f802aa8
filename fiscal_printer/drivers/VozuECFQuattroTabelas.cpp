// The Quattro tables: tax rates, payment methods and non-fiscal receipt
// types, read from the printer's name registers.

#include "fiscal_printer/drivers/VozuECFQuattro.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;

namespace {

// The registers of one table, each sent only after the previous one was
// of the expected kind.
std::string Junta(TVozuECFQuattro& d, std::initializer_list<std::tuple<const char*, size_t, size_t>> APartes) {
  std::string t;
  for (const auto& [cmd, de, ate] : APartes) {
    const std::string r = d.EnviaComando(cmd);
    if (r.rfind(".+T", 0) != 0) break;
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

}  // namespace vero::fiscal_printer
