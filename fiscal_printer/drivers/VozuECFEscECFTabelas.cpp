// The ESC/ECF printer's tables: each list is read from one register of
// repeated field groups, refreshed from another, and programmed with one
// command followed by a reload.

#include <cctype>
#include <cmath>
#include <memory>

#include "fiscal_printer/drivers/VozuECFEscECF.h"
#include "fiscal_printer/drivers/VozuECFEscECFInterno.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;
using escecf::Inteiro;
using escecf::InteiroOu;

namespace {

// The groups of a register answer: whole groups only.
template <class F>
void PorGrupo(const std::vector<std::string>& ACampos, size_t ATamanho, F&& AFaz) {
  // The division drops a trailing partial group, so AFaz may index f[0] up to f[ATamanho - 1]
  // without a check. With groups of 4, an answer of 9 fields gives 2 calls and the ninth field is
  // ignored; an empty answer gives none.
  const size_t grupos = ACampos.size() / ATamanho;
  for (size_t g = 0; g < grupos; ++g) AFaz(&ACampos[g * ATamanho], g);
}

}  // namespace

// The Programa methods send this shortened form and the searches by description look for it too,
// so a long name is compared with the text that was sent, not with its full length. Accents go
// first, so the cut counts characters of the plain text.
std::string TVozuECFEscECF::AjustaDescricao(const std::string& ADescricao) const {
  return vero::foundation::TiraAcentos(ADescricao).substr(0, 15);
}

// 1 for an empty list, else the last index + 1 (an index that is no number
// counts as the list's length); a numeric APosicao wins.
std::string TVozuECFEscECF::PosicaoNova(int32_t ATamanho, const std::string& AUltimoIndice,
                                        const std::string& APosicao) const {
  // With 3 entries and a last index of "7" the new position is 8; with a last index that is no
  // number it is 3 + 1 = 4. An APosicao of "5" replaces either result, while one that is no number
  // leaves it as computed.
  int64_t pos = 1;
  if (ATamanho > 0) pos = InteiroOu(AUltimoIndice, ATamanho) + 1;
  if (!APosicao.empty()) pos = InteiroOu(APosicao, pos);
  return IntToStr(pos);
}

// ---------------------------------------------------------------- tax rates

void TVozuECFEscECF::CarregaAliquotas() {
  TVozuECFClass::CarregaAliquotas();
  RetornaInfoECF("5");
  // A copy of the fields, because the pointers handed to the lambda must stay valid whatever
  // happens to fResposta during the loop.
  const auto campos = fResposta->Params;
  PorGrupo(campos, 4, [&](const std::string* f, size_t g) {
    auto a = std::make_unique<TVozuECFAliquota>();
    // An empty type field counts as 'T'. The cast to unsigned char is needed because toupper is
    // undefined for negative char values.
    const char tipo = f[1].empty() ? 'T' : static_cast<char>(std::toupper(static_cast<unsigned char>(f[1][0])));
    // The index carries the type letter in front, so type "T" and index "01" become "T01", the
    // shape AchaICMSAliquota builds for its search.
    a->Indice = std::string(1, tipo) + f[0];
    // The rate arrives in hundredths once everything but digits is dropped: "1800" becomes 18.0.
    a->Aliquota = static_cast<double>(Inteiro(vero::foundation::OnlyNumber(f[2]))) / 100.0;
    a->Total = escecf::Valor(f[3]);
    a->SetTipo(tipo);
    // The plain pointer is taken before the move, which leaves a empty. Sequencia is written after
    // Add, so the zero-based group number stands whatever Add does to that field.
    auto* p = a.get();
    Aliquotas().Add(std::move(a));
    p->Sequencia = static_cast<uint8_t>(g);
  });
}

// The totals sit in the same register as the rates, so refreshing them means reloading the whole
// list.
void TVozuECFEscECF::LerTotaisAliquota() { CarregaAliquotas(); }

TVozuECFAliquota* TVozuECFEscECF::AchaICMSAliquota(std::string& AAliquota) {
  if (!AAliquota.empty()) {
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(AAliquota[0])));
    // Changes the caller's string: "T5" becomes "T05", "T" alone becomes "T00", and of "T123" only
    // "T12" is kept. Text that starts with another letter or a digit goes to the base search as it
    // came.
    if (c == 'T' || c == 'S')
      AAliquota = AAliquota.substr(0, 1) + vero::foundation::PadLeft(AAliquota.substr(1, 2), 2, '0');
  }
  return TVozuECFClass::AchaICMSAliquota(AAliquota);
}

void TVozuECFEscECF::ProgramaAliquota(double AAliquota, char Tipo, const std::string& Posicao) {
  auto& lista = Aliquotas();
  // Stored rate indexes start with the type letter, so PosicaoNova finds no number in them and
  // uses the count: after 3 rates the next position is 4.
  const std::string ultimo = lista.Count() > 0 ? lista[lista.Count() - 1]->Indice : "";
  const char tipo = static_cast<char>(std::toupper(static_cast<unsigned char>(Tipo == ' ' ? 'T' : Tipo)));
  // Rounded rather than truncated, because 4.35 * 100 is slightly below 435 in binary and a plain
  // cast would send 434.
  const int64_t taxa = std::llround(AAliquota * 100);
  // Only 0 to 99.99 fits the four digits sent below. The check comes before SetCMD, so a refused
  // rate starts no command.
  if (taxa < 0 || taxa > 9999) throw EVozuECFCMDInvalido("Alíquota inválida: " + FloatToStr(AAliquota));
  fComando->SetCMD(81);
  fComando->AddParamString(PosicaoNova(lista.Count(), ultimo, Posicao));
  fComando->AddParamString(std::string(1, tipo));
  fComando->AddParamString(vero::foundation::IntToStrZero(taxa, 4));
  EnviaRecord();
  // Reloading takes the index and sequence from the printer instead of guessing them here. It is
  // not reached when EnviaRecord throws, and the list then stays as it was.
  CarregaAliquotas();
}

// ---------------------------------------------------------------- non-taxed totalizers

void TVozuECFEscECF::CarregaTotalizadoresNaoTributados() {
  TVozuECFClass::CarregaTotalizadoresNaoTributados();
  auto& lista = TotalizadoresNaoTributados();
  // Emptied after the base call, so the list holds just the groups of this answer, however the
  // base call left it.
  lista.Clear();
  RetornaInfoECF("6|0");
  const auto campos = fResposta->Params;
  PorGrupo(campos, 2, [&](const std::string* f, size_t) {
    auto* t = lista.New();
    t->Indice = f[0];
    // A capital S anywhere in the index selects type 'S'; all other indexes get 'T'.
    t->SetTipo(f[0].find('S') != std::string::npos ? 'S' : 'T');
    t->Total = escecf::Valor(f[1]);
  });
}

void TVozuECFEscECF::LerTotaisTotalizadoresNaoTributados() { CarregaTotalizadoresNaoTributados(); }

// ---------------------------------------------------------------- payment methods

void TVozuECFEscECF::CarregaFormasPagamento() {
  TVozuECFClass::CarregaFormasPagamento();
  RetornaInfoECF("14");
  const auto campos = fResposta->Params;
  PorGrupo(campos, 3, [&](const std::string* f, size_t) {
    auto* p = FormasPagamento().New();
    p->Indice = f[0];
    p->Descricao = f[1];
    p->PermiteVinculado = f[2] == "1";
  });
}

void TVozuECFEscECF::LerTotaisFormaPagamento() {
  // The load has to come before the totals are requested, since it uses fResposta for its own
  // answer.
  if (!TemFormasPagamento()) CarregaFormasPagamento();
  RetornaInfoECF("7");
  const auto campos = fResposta->Params;
  PorGrupo(campos, 2, [&](const std::string* f, size_t) {
    // Going through a number removes leading zeros, so "01" is looked up as "1". A total whose
    // index is not in the list is skipped.
    if (auto* p = AchaFPGIndice(IntToStr(Inteiro(f[0])))) p->Total = escecf::Valor(f[1]);
  });
}

TVozuECFFormaPagamento* TVozuECFEscECF::AchaFPGDescricao(const std::string& Descricao, bool BuscaExata,
                                                         bool IgnorarCase, bool IgnorarAcentos) {
  return TVozuECFClass::AchaFPGDescricao(AjustaDescricao(Descricao), BuscaExata, IgnorarCase, IgnorarAcentos);
}

void TVozuECFEscECF::ProgramaFormaPagamento(std::string& Descricao, bool PermiteVinculado,
                                            const std::string& Posicao) {
  auto& lista = FormasPagamento();
  // Descricao is a reference, so the caller gets back the shortened text that is sent to the
  // printer.
  Descricao = AjustaDescricao(Descricao);
  const std::string ultimo = lista.Count() > 0 ? lista[lista.Count() - 1]->Indice : "";
  fComando->SetCMD(84);
  fComando->AddParamString(PosicaoNova(lista.Count(), ultimo, Posicao));
  fComando->AddParamString(Descricao);
  // The same "1" that CarregaFormasPagamento reads back as PermiteVinculado.
  fComando->AddParamInteger(PermiteVinculado ? 1 : 0);
  EnviaRecord();
  CarregaFormasPagamento();
}

// ---------------------------------------------------------------- management reports

void TVozuECFEscECF::CarregaRelatoriosGerenciais() {
  TVozuECFClass::CarregaRelatoriosGerenciais();
  RetornaInfoECF("13");
  const auto campos = fResposta->Params;
  PorGrupo(campos, 2, [&](const std::string* f, size_t) {
    auto* r = RelatoriosGerenciais().New();
    r->Indice = f[0];
    r->Descricao = f[1];
  });
}

void TVozuECFEscECF::LerTotaisRelatoriosGerenciais() {
  if (!TemRelatoriosGerenciais()) CarregaRelatoriosGerenciais();
  RetornaInfoECF("2");
  const auto campos = fResposta->Params;
  PorGrupo(campos, 2, [&](const std::string* f, size_t) {
    // Here the index is looked up exactly as received, unlike the payment totals. Counters of
    // unlisted reports are ignored.
    if (auto* r = AchaRGIndice(f[0])) r->Contador = static_cast<int32_t>(Inteiro(f[1]));
  });
}

TVozuECFRelatorioGerencial* TVozuECFEscECF::AchaRGDescricao(const std::string& Descricao, bool BuscaExata,
                                                            bool IgnorarCase) {
  return TVozuECFClass::AchaRGDescricao(AjustaDescricao(Descricao), BuscaExata, IgnorarCase);
}

void TVozuECFEscECF::ProgramaRelatoriosGerenciais(std::string& Descricao, const std::string& Posicao) {
  auto& lista = RelatoriosGerenciais();
  Descricao = AjustaDescricao(Descricao);
  const std::string ultimo = lista.Count() > 0 ? lista[lista.Count() - 1]->Indice : "";
  fComando->SetCMD(86);
  fComando->AddParamString(PosicaoNova(lista.Count(), ultimo, Posicao));
  fComando->AddParamString(Descricao);
  EnviaRecord();
  CarregaRelatoriosGerenciais();
}

// ---------------------------------------------------------------- non-fiscal receipt kinds

void TVozuECFEscECF::CarregaComprovantesNaoFiscais() {
  TVozuECFClass::CarregaComprovantesNaoFiscais();
  RetornaInfoECF("12");
  const auto campos = fResposta->Params;
  PorGrupo(campos, 2, [&](const std::string* f, size_t) {
    auto* c = ComprovantesNaoFiscais().New();
    c->Indice = f[0];
    c->Descricao = f[1];
  });
}

void TVozuECFEscECF::LerTotaisComprovanteNaoFiscal() {
  if (!TemComprovantesNaoFiscais()) CarregaComprovantesNaoFiscais();
  RetornaInfoECF("3");
  const auto campos = fResposta->Params;
  PorGrupo(campos, 3, [&](const std::string* f, size_t) {
    // Updates entries in place, so descriptions loaded earlier are kept; an index without an entry
    // is passed over.
    if (auto* c = AchaCNFIndice(f[0])) {
      c->Contador = static_cast<int32_t>(Inteiro(f[1]));
      c->Total = escecf::Valor(f[2]);
    }
  });
}

TVozuECFComprovanteNaoFiscal* TVozuECFEscECF::AchaCNFDescricao(const std::string& Descricao, bool BuscaExata,
                                                               bool IgnorarCase) {
  return TVozuECFClass::AchaCNFDescricao(AjustaDescricao(Descricao), BuscaExata, IgnorarCase);
}

void TVozuECFEscECF::ProgramaComprovanteNaoFiscal(std::string& Descricao, const std::string& Tipo,
                                                  const std::string& Posicao) {
  auto& lista = ComprovantesNaoFiscais();
  Descricao = AjustaDescricao(Descricao);
  const std::string ultimo = lista.Count() > 0 ? lista[lista.Count() - 1]->Indice : "";
  fComando->SetCMD(85);
  fComando->AddParamString(PosicaoNova(lista.Count(), ultimo, Posicao));
  fComando->AddParamString(Descricao);
  // Only "-" selects "S"; any other Tipo, an empty one included, is sent as "E".
  fComando->AddParamString(Tipo == "-" ? "S" : "E");
  EnviaRecord();
  CarregaComprovantesNaoFiscais();
}

}  // namespace vero::fiscal_printer
