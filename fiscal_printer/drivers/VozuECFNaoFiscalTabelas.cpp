// The non-fiscal printer's tax rates, payment methods and non-fiscal
// receipt types: copied into the base tables the component reads, and
// programmed on demand so that any description a caller names exists.

#include <cctype>

#include "fiscal_printer/drivers/VozuECFNaoFiscal.h"
#include "fiscal_printer/drivers/VozuECFNaoFiscalInterno.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;
using vero::foundation::IntToStrZero;

namespace {

std::string Indice(size_t N) { return IntToStrZero(int64_t(N), 2); }

template <typename L>
bool TemDescricao(const L& ALista, const std::string& ADescricao) {
  const std::string procurada = UpperCase(Trim(ADescricao));
  for (const auto& r : ALista)
    if (UpperCase(Trim(r.Descricao)) == procurada) return true;
  return false;
}

}  // namespace

void TVozuECFNaoFiscal::RecarregaTabelasBase() {
  if (TemAliquotas()) CarregaAliquotas();
  if (TemFormasPagamento()) CarregaFormasPagamento();
  if (TemComprovantesNaoFiscais()) CarregaComprovantesNaoFiscais();
}

void TVozuECFNaoFiscal::CarregaAliquotas() {
  TVozuECFClass::CarregaAliquotas();
  TVozuECFAliquotas& base = Aliquotas();
  for (size_t i = 0; i < ListaAliquotas.size(); ++i) {
    TVozuECFAliquota* a = base.New();
    a->Indice = Indice(i + 1);
    a->Total = ListaAliquotas[i].TotalDia;
    a->Aliquota = ListaAliquotas[i].Aliquota;
    if (ListaAliquotas[i].ISS) a->SetTipo('S');
  }
}

void TVozuECFNaoFiscal::LerTotaisAliquota() { CarregaAliquotas(); }

void TVozuECFNaoFiscal::CarregaFormasPagamento() {
  TVozuECFClass::CarregaFormasPagamento();
  TVozuECFFormasPagamento& base = FormasPagamento();
  for (const auto& f : ListaFormasPagamento) {
    TVozuECFFormaPagamento* b = base.New();
    b->Indice = f.Indice;
    b->Descricao = f.Descricao;
    b->Total = f.TotalDia;
    b->PermiteVinculado = true;
  }
}

void TVozuECFNaoFiscal::LerTotaisFormaPagamento() { CarregaFormasPagamento(); }

void TVozuECFNaoFiscal::CarregaComprovantesNaoFiscais() {
  TVozuECFClass::CarregaComprovantesNaoFiscais();
  TVozuECFComprovantesNaoFiscais& base = ComprovantesNaoFiscais();
  for (const auto& c : ListaComprovantesNaoFiscais) {
    TVozuECFComprovanteNaoFiscal* b = base.New();
    b->Indice = c.Indice;
    b->Descricao = c.Descricao;
    b->Total = c.TotalDia;
    b->PermiteVinculado = true;
  }
}

void TVozuECFNaoFiscal::LerTotaisComprovanteNaoFiscal() { CarregaComprovantesNaoFiscais(); }

TVozuECFAliquota* TVozuECFNaoFiscal::AchaICMSAliquota(std::string& AAliquota) {
  const char c = AAliquota.empty() ? '\0' : AAliquota[0];
  // The three totalizers are the first three positions; they have no rate.
  switch (c) {
    case 'F': AAliquota = "01"; return nullptr;
    case 'N': AAliquota = "02"; return nullptr;
    case 'I': AAliquota = "03"; return nullptr;
    case 'T': AAliquota = "T" + vero::foundation::PadLeft(AAliquota.substr(1, 2), 2, '0'); break;
    default: break;
  }
  return TVozuECFClass::AchaICMSAliquota(AAliquota);
}

void TVozuECFNaoFiscal::ProgramaAliquota(double AAliquota, char Tipo, const std::string&) {
  for (const auto& a : ListaAliquotas)
    if (a.Aliquota == AAliquota && a.ISS == (Tipo == 'S')) return;
  const char tipo = char(std::toupper(static_cast<unsigned char>(Tipo)));
  Protegido([&] {
    TVozuECFNaoFiscalAliquota nova;
    nova.Aliquota = AAliquota;
    nova.Descricao = FloatToStr(AAliquota);
    nova.ISS = tipo == 'S';
    ListaAliquotas.push_back(nova);
    GravaEstadoINI();
    if (TemAliquotas()) {
      TVozuECFAliquotas& base = Aliquotas();
      const std::string indice = Indice(size_t(base.Count()) + 1);
      TVozuECFAliquota* a = base.New();
      a->Indice = indice;
      a->Aliquota = AAliquota;
      if (nova.ISS) a->SetTipo('S');
    }
  });
}

void TVozuECFNaoFiscal::ProgramaFormaPagamento(std::string& Descricao, bool PermiteVinculado, const std::string&) {
  if (TemDescricao(ListaFormasPagamento, Descricao)) return;
  Descricao = vero::foundation::PadRight(Descricao, 20);
  Protegido([&] {
    const std::string indice = Indice(ListaFormasPagamento.size() + 1);
    ListaFormasPagamento.push_back({Descricao, 0, indice});
    GravaEstadoINI();
    if (TemFormasPagamento()) {
      TVozuECFFormaPagamento* f = FormasPagamento().New();
      f->Indice = indice;
      f->Descricao = Descricao;
      f->PermiteVinculado = PermiteVinculado;
    }
  });
}

void TVozuECFNaoFiscal::ProgramaComprovanteNaoFiscal(std::string& Descricao, const std::string& Tipo,
                                                     const std::string&) {
  if (TemDescricao(ListaComprovantesNaoFiscais, Descricao)) return;
  Descricao = vero::foundation::PadRight(Descricao, 20);
  std::string tipo = UpperCase(Tipo);
  if (tipo.empty()) tipo = "V";
  Protegido([&] {
    const std::string indice = Indice(ListaComprovantesNaoFiscais.size() + 1);
    ListaComprovantesNaoFiscais.push_back({Descricao, 0, indice});
    GravaEstadoINI();
    if (TemComprovantesNaoFiscais()) {
      TVozuECFComprovanteNaoFiscal* c = ComprovantesNaoFiscais().New();
      c->Indice = indice;
      c->Descricao = Descricao;
      c->PermiteVinculado = tipo == "V";
    }
  });
}

TVozuECFFormaPagamento* TVozuECFNaoFiscal::AchaFPGDescricao(const std::string& Descricao, bool BuscaExata,
                                                            bool IgnorarCase, bool IgnorarAcentos) {
  TVozuECFFormaPagamento* f = TVozuECFClass::AchaFPGDescricao(Descricao, BuscaExata, IgnorarCase, IgnorarAcentos);
  if (f) return f;
  std::string d = Descricao;
  ProgramaFormaPagamento(d, true);
  return TVozuECFClass::AchaFPGDescricao(Descricao, BuscaExata, IgnorarCase, IgnorarAcentos);
}

TVozuECFComprovanteNaoFiscal* TVozuECFNaoFiscal::AchaCNFDescricao(const std::string& Descricao, bool BuscaExata,
                                                                  bool IgnorarCase) {
  TVozuECFComprovanteNaoFiscal* c = TVozuECFClass::AchaCNFDescricao(Descricao, BuscaExata, IgnorarCase);
  if (c) return c;
  std::string d = Descricao;
  ProgramaComprovanteNaoFiscal(d, "V");
  return TVozuECFClass::AchaCNFDescricao(Descricao, BuscaExata, IgnorarCase);
}

}  // namespace vero::fiscal_printer
