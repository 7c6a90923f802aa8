// The printer's tables through the component: each read names itself in
// the log, descriptions are decoded from the printer's code page once when
// a table loads, and encoded before they are programmed.

#include "fiscal_printer/ecf/VozuECF.h"
#include "fiscal_printer/ecf/VozuECFFormato.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;
using namespace formato;

TVozuECFAliquotas& TVozuECF::Aliquotas() {
  SetComandoLOG("Aliquotas");
  return fECF->Aliquotas();
}

void TVozuECF::CarregaAliquotas() {
  SetComandoLOG("CarregaAliquotas");
  fECF->CarregaAliquotas();
}

void TVozuECF::LerTotaisAliquota() {
  SetComandoLOG("LerTotaisAliquota");
  fECF->LerTotaisAliquota();
}

TVozuECFAliquota* TVozuECF::AchaICMSAliquota(std::string& AAliquota) {
  LogSeVazio("AchaICMSAliquota( " + AAliquota + " )");
  return fECF->AchaICMSAliquota(AAliquota);
}

TVozuECFAliquota* TVozuECF::AchaICMSAliquota(double AAliquota, char Tipo) {
  LogSeVazio("AchaICMSAliquota( " + Num(AAliquota) + " , " + std::string(1, Tipo) + " )");
  return fECF->AchaICMSAliquota(AAliquota, Tipo);
}

void TVozuECF::ProgramaAliquota(double AAliquota, char Tipo, const std::string& Posicao) {
  SetComandoLOG("ProgramaAliquota( " + Num(AAliquota) + " , " + std::string(1, Tipo) + " , " + Posicao + " )");
  fECF->ProgramaAliquota(AAliquota, Tipo, Posicao);
}

void TVozuECF::CarregaTotalizadoresNaoTributados() {
  SetComandoLOG("CarregaTotalizadoresNaoTributados");
  fECF->CarregaTotalizadoresNaoTributados();
}

TVozuECFFormasPagamento& TVozuECF::FormasPagamento() {
  SetComandoLOG("FormasPagamento");
  return fECF->FormasPagamento();
}

void TVozuECF::CarregaFormasPagamento() {
  SetComandoLOG("CarregaFormasPagamento");
  fECF->CarregaFormasPagamento();
  // A loader that built no list has nothing to decode (and asking for
  // the list would load it again).
  if (!fECF->TemFormasPagamento()) return;
  for (int i = 0; i < FormasPagamento().Count(); ++i) {
    auto* f = FormasPagamento().Items(i);
    f->Descricao = DecodificarPaginaDeCodigoECF(f->Descricao);
  }
}

void TVozuECF::LerTotaisFormaPagamento() {
  SetComandoLOG("LerTotaisFormaPagamento");
  fECF->LerTotaisFormaPagamento();
}

TVozuECFFormaPagamento* TVozuECF::AchaFPGDescricao(const std::string& Descricao, bool BuscaExata, bool IgnorarCase,
                                                   bool IgnorarAcentos) {
  LogSeVazio("AchaFPGDescricao( " + Descricao + ", " + Flag(BuscaExata) + ", " + Flag(IgnorarCase) + ", " +
             Flag(IgnorarAcentos) + " )");
  return fECF->AchaFPGDescricao(Descricao, BuscaExata, IgnorarCase, IgnorarAcentos);
}

TVozuECFFormaPagamento* TVozuECF::AchaFPGIndice(const std::string& IndiceArg) {
  const std::string Indice = Trim(IndiceArg);
  LogSeVazio("AchaFPGIndice( " + Indice + " )");
  return fECF->AchaFPGIndice(Indice);
}

void TVozuECF::ProgramaFormaPagamento(std::string& Descricao, bool PermiteVinculado, const std::string& Posicao) {
  SetComandoLOG("ProgramaFormaPagamento( " + Descricao + " , " + Flag(PermiteVinculado) + " , " + Posicao + " )");
  Descricao = CodificarPaginaDeCodigoECF(Descricao);
  fECF->ProgramaFormaPagamento(Descricao, PermiteVinculado, Posicao);
}

TVozuECFRelatoriosGerenciais& TVozuECF::RelatoriosGerenciais() {
  SetComandoLOG("RelatoriosGerenciais");
  return fECF->RelatoriosGerenciais();
}

void TVozuECF::CarregaRelatoriosGerenciais() {
  SetComandoLOG("CarregaRelatoriosGerenciais");
  fECF->CarregaRelatoriosGerenciais();
  if (!fECF->TemRelatoriosGerenciais()) return;
  for (int i = 0; i < RelatoriosGerenciais().Count(); ++i) {
    auto* r = RelatoriosGerenciais().Items(i);
    r->Descricao = DecodificarPaginaDeCodigoECF(r->Descricao);
  }
}

void TVozuECF::LerTotaisRelatoriosGerenciais() {
  SetComandoLOG("LerTotaisRelatoriosGerenciais");
  fECF->LerTotaisRelatoriosGerenciais();
}

TVozuECFRelatorioGerencial* TVozuECF::AchaRGDescricao(const std::string& Descricao, bool BuscaExata,
                                                      bool IgnorarCase) {
  LogSeVazio("AchaRGDescricao( " + Descricao + ", " + Flag(BuscaExata) + ", " + Flag(IgnorarCase) + " )");
  return fECF->AchaRGDescricao(Descricao, BuscaExata, IgnorarCase);
}

void TVozuECF::ProgramaRelatoriosGerenciais(std::string& Descricao, const std::string& Posicao) {
  SetComandoLOG("ProgramaRelatoriosGerenciais( " + Descricao + " , " + Posicao + " )");
  Descricao = CodificarPaginaDeCodigoECF(Descricao);
  fECF->ProgramaRelatoriosGerenciais(Descricao, Posicao);
}

TVozuECFComprovantesNaoFiscais& TVozuECF::ComprovantesNaoFiscais() {
  SetComandoLOG("ComprovantesNaoFiscais");
  return fECF->ComprovantesNaoFiscais();
}

void TVozuECF::CarregaComprovantesNaoFiscais() {
  SetComandoLOG("CarregaComprovantesNaoFiscais");
  fECF->CarregaComprovantesNaoFiscais();
  if (!fECF->TemComprovantesNaoFiscais()) return;
  for (int i = 0; i < ComprovantesNaoFiscais().Count(); ++i) {
    auto* c = ComprovantesNaoFiscais().Items(i);
    c->Descricao = DecodificarPaginaDeCodigoECF(c->Descricao);
  }
}

void TVozuECF::LerTotaisComprovanteNaoFiscal() {
  SetComandoLOG("LerTotaisComprovanteNaoFiscal");
  fECF->LerTotaisComprovanteNaoFiscal();
}

TVozuECFComprovanteNaoFiscal* TVozuECF::AchaCNFDescricao(const std::string& Descricao, bool BuscaExata,
                                                         bool IgnorarCase) {
  LogSeVazio("AchaCNFDescricao( " + Descricao + ", " + Flag(BuscaExata) + ", " + Flag(IgnorarCase) + " )");
  return fECF->AchaCNFDescricao(Descricao, BuscaExata, IgnorarCase);
}

TVozuECFComprovanteNaoFiscal* TVozuECF::AchaCNFIndice(const std::string& IndiceArg) {
  const std::string Indice = Trim(IndiceArg);
  LogSeVazio("AchaCNFIndice( " + Indice + " )");
  return fECF->AchaCNFIndice(Indice);
}

void TVozuECF::ProgramaComprovanteNaoFiscal(std::string& Descricao, const std::string& Tipo,
                                            const std::string& Posicao) {
  SetComandoLOG("ProgramaComprovanteNaoFiscal( " + Descricao + " , " + Tipo + " , " + Posicao + " )");
  Descricao = CodificarPaginaDeCodigoECF(Descricao);
  fECF->ProgramaComprovanteNaoFiscal(Descricao, Tipo, Posicao);
}

TVozuECFUnidadesMedida& TVozuECF::UnidadesMedida() {
  SetComandoLOG("UnidadesMedida");
  return fECF->UnidadesMedida();
}

void TVozuECF::CarregaUnidadesMedida() {
  SetComandoLOG("CarregaUnidadesMedida");
  fECF->CarregaUnidadesMedida();
  if (!fECF->TemUnidadesMedida()) return;
  for (int i = 0; i < UnidadesMedida().Count(); ++i) {
    auto* u = UnidadesMedida().Items(i);
    u->Descricao = DecodificarPaginaDeCodigoECF(u->Descricao);
  }
}

void TVozuECF::ProgramaUnidadeMedida(std::string& Descricao) {
  SetComandoLOG("ProgramaUnidadeMedida( " + Descricao + " )");
  Descricao = CodificarPaginaDeCodigoECF(Descricao);
  fECF->ProgramaUnidadeMedida(Descricao);
}

}  // namespace vero::fiscal_printer
