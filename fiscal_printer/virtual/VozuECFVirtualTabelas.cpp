// The software printer's tables, operator, PAF identification, summer
// time and tags: a real printer keeps these in its own memory, this one in
// its memory file.

#include "fiscal_printer/virtual/VozuECFVirtualClass.h"
#include "fiscal_printer/virtual/VozuECFVirtualTexto.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;
using virtual_::ChaveINI;

namespace {

// The first ACount characters of a UTF-8 text, never splitting one.
std::string PrimeirosCaracteres(const std::string& ATexto, size_t ACount) {
  size_t i = 0;
  size_t n = 0;
  while (i < ATexto.size() && n < ACount) {
    const auto c = static_cast<unsigned char>(ATexto[i]);
    i += c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    ++n;
  }
  return ATexto.substr(0, std::min(i, ATexto.size()));
}

std::string DescricaoTabela(const std::string& ADescricao) {
  std::string d = PrimeirosCaracteres(Trim(ADescricao), 20);
  VerificaTextoCampo(d, "Descrição");
  return d;
}

template <typename L>
bool ExisteDescricao(const L& ALista, const std::string& ADescricao) {
  for (const auto* e : ALista)
    if (AnsiSameText(Trim(e->Descricao), ADescricao)) return true;
  return false;
}

// A value of its own INI line: a line break would end it there and start
// a key of the caller's choosing.
void VerificaLinhaUnica(const std::string& ATexto, const std::string& ANome) {
  if (ATexto.find_first_of("\r\n") != std::string::npos)
    throw EVozuECFErro(ANome + " não pode conter quebra de linha");
}

}  // namespace

// ---------------------------------------------------------------- loading

void TVozuECFVirtualClass::CarregaAliquotas() {
  GravaLog("CarregaAliquotas");
  LeArqINI();
}
void TVozuECFVirtualClass::CarregaFormasPagamento() {
  GravaLog("CarregaFormasPagamento");
  LeArqINI();
}
void TVozuECFVirtualClass::CarregaRelatoriosGerenciais() {
  GravaLog("CarregaRelatoriosGerenciais");
  LeArqINI();
}
void TVozuECFVirtualClass::CarregaComprovantesNaoFiscais() {
  GravaLog("CarregaComprovantesNaoFiscais");
  LeArqINI();
}
void TVozuECFVirtualClass::LerTotaisAliquota() {
  GravaLog("LerTotaisAliquota");
  CarregaAliquotas();
}
void TVozuECFVirtualClass::LerTotaisFormaPagamento() {
  GravaLog("LerTotaisFormaPagamento");
  CarregaFormasPagamento();
}
void TVozuECFVirtualClass::LerTotaisRelatoriosGerenciais() {
  GravaLog("LerTotaisRelatoriosGerenciais");
  CarregaRelatoriosGerenciais();
}
void TVozuECFVirtualClass::LerTotaisComprovanteNaoFiscal() {
  GravaLog("LerTotaisComprovanteNaoFiscal");
  CarregaComprovantesNaoFiscais();
}

TVozuECFAliquota* TVozuECFVirtualClass::AchaICMSAliquota(double AAliquota, char Tipo) {
  return TVozuECFClass::AchaICMSAliquota(AAliquota, Tipo);
}

TVozuECFAliquota* TVozuECFVirtualClass::AchaICMSAliquota(std::string& AAliquota) {
  GravaLog(ComandoLOG);
  return TVozuECFClass::AchaICMSAliquota(AAliquota);
}

// ---------------------------------------------------------------- programming

void TVozuECFVirtualClass::ProgramaAliquota(double AAliquota, char Tipo, const std::string&) {
  GravaLog(ComandoLOG);
  if (Tipo >= 'a' && Tipo <= 'z') Tipo = static_cast<char>(Tipo - 'a' + 'A');
  // The kind is checked before the table grows: a refusal changes nothing.
  TVozuECFAliquota modelo;
  modelo.SetTipo(Tipo);
  auto& tabela = Aliquotas();
  for (const auto* a : tabela)
    if (a->Aliquota == AAliquota && a->Tipo() == modelo.Tipo()) return;
  ComDesfazer([&] {
    auto* a = tabela.New();
    a->Indice = ChaveINI(tabela.Count(), 2);
    a->Aliquota = AAliquota;
    a->SetTipo(modelo.Tipo());
    GravaArqINI();
  });
}

void TVozuECFVirtualClass::ProgramaFormaPagamento(std::string& Descricao, bool PermiteVinculado,
                                                  const std::string&) {
  GravaLog(ComandoLOG);
  Descricao = DescricaoTabela(Descricao);
  auto& tabela = FormasPagamento();
  if (ExisteDescricao(tabela, Descricao)) return;
  ComDesfazer([&] {
    const int antes = tabela.Count();
    auto* f = tabela.New();
    f->Indice = ChaveINI(antes, 2);
    f->Descricao = Descricao;
    f->PermiteVinculado = PermiteVinculado;
    GravaArqINI();
  });
}

void TVozuECFVirtualClass::ProgramaRelatoriosGerenciais(std::string& Descricao, const std::string&) {
  GravaLog(ComandoLOG);
  Descricao = DescricaoTabela(Descricao);
  auto& tabela = RelatoriosGerenciais();
  if (ExisteDescricao(tabela, Descricao)) return;
  ComDesfazer([&] {
    auto* r = tabela.New();
    r->Indice = ChaveINI(tabela.Count(), 2);
    r->Descricao = Descricao;
    GravaArqINI();
  });
}

void TVozuECFVirtualClass::ProgramaComprovanteNaoFiscal(std::string& Descricao, const std::string& Tipo,
                                                        const std::string&) {
  GravaLog(ComandoLOG);
  auto& tabela = ComprovantesNaoFiscais();
  Descricao = DescricaoTabela(Descricao);
  std::string tipo = UpperCase(Tipo);
  if (tipo.empty()) tipo = "V";
  if (ExisteDescricao(tabela, Descricao)) return;
  ComDesfazer([&] {
    auto* c = tabela.New();
    c->Indice = ChaveINI(tabela.Count(), 2);
    c->Descricao = Descricao;
    c->PermiteVinculado = tipo == "V";
    GravaArqINI();
  });
}

// ---------------------------------------------------------------- identity, summer time, tags

void TVozuECFVirtualClass::IdentificaOperador(const std::string& Nome) {
  GravaLog(ComandoLOG);
  VerificaLinhaUnica(Nome, "Operador");
  Operador = Nome;
}

void TVozuECFVirtualClass::IdentificaPAF(const std::string& NomeVersao, const std::string& MD5) {
  GravaLog(ComandoLOG);
  VerificaLinhaUnica(NomeVersao + MD5, "PAF");
  PAF = NomeVersao;
  if (!MD5.empty()) {
    if (!PAF.empty()) PAF += "|";
    PAF += MD5;
  }
}

void TVozuECFVirtualClass::MudaHorarioVerao() {
  GravaLog("MudaHorarioVerao");
  HorarioVerao = !HorarioVerao;
  try {
    GravaArqINI();
  } catch (...) {
    HorarioVerao = !HorarioVerao;
    throw;
  }
}

void TVozuECFVirtualClass::MudaHorarioVerao(bool EHorarioVerao) {
  GravaLog(ComandoLOG);
  if (GetHorarioVerao() != EHorarioVerao) MudaHorarioVerao();
}

std::string TVozuECFVirtualClass::TraduzirTag(const std::string& ATag) { return ATag; }

std::string TVozuECFVirtualClass::TraduzirTagBloco(const std::string& ATag, const std::string& Conteudo) {
  return ATag + Conteudo + TraduzirTag("</" + (ATag.size() > 1 ? ATag.substr(1) : std::string()));
}

}  // namespace vero::fiscal_printer
