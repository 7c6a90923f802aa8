// The Sweda table totals and the programming of payment methods,
// management reports and non-fiscal receipt types.

#include "fiscal_printer/drivers/VozuECFSweda.h"
#include "fiscal_printer/drivers/VozuECFSwedaInterno.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;
using sweda::Arredonda2;
using sweda::Montante;
using vero::foundation::IntToStrZero;
using vero::foundation::PadRight;

std::string TVozuECFSweda::TextoTotais(std::initializer_list<std::pair<const char*, std::pair<int, int>>> APartes) {
  std::string t;
  for (const auto& [reg, faixa] : APartes) {
    const std::string r = Registro(reg, ".+C");
    if (r.empty()) continue;
    t += Campo(r, faixa.first, faixa.second - faixa.first + 1);
  }
  return t;
}

void TVozuECFSweda::LerTotaisAliquota() {
  auto& lista = Aliquotas();
  if (fGeracao <= 1) return;
  const std::string t = TextoTotais({{"273", {94, 108}}, {"274", {8, 112}}, {"275", {8, 112}}});
  for (int i = 0; i < lista.Count(); ++i) lista[i]->Total = Arredonda2(Montante(Campo(t, 15 * i + 4, 12)));
}

void TVozuECFSweda::LerTotaisFormaPagamento() {
  if (fGeracao <= 1) return;
  auto& lista = FormasPagamento();
  std::string t = TextoTotais({{"276", {8, 119}}, {"277", {8, 55}}});
  if (fGeracao == 5) {
    const std::string r = Registro("27L", ".+C");
    for (int i = 0; i < 10; ++i) {
      const std::string v = Campo(r, 8 + 12 * i, 12);
      if (v.empty()) break;
      t += "0000" + v;
    }
  }
  for (int i = 0; i < lista.Count(); ++i) lista[i]->Total = Arredonda2(Montante(Campo(t, 16 * i + 5, 12)));
}

void TVozuECFSweda::ProgramaFormaPagamento(std::string& Descricao, bool PermiteVinculado, const std::string& Posicao) {
  if (fGeracao <= 3) PermiteVinculado = true;
  const bool comFlag = fGeracao >= 3;
  const size_t tam = comFlag ? 16 : 15;
  const std::string nova = (comFlag ? std::string(PermiteVinculado ? "S" : "N") : "") + PadRight(Descricao, 15);
  std::string tabela;
  if (fGeracao == 5) {
    tabela = nova;
  } else {
    CarregaFormasPagamento();
    auto& lista = FormasPagamento();
    for (int i = 0; i < lista.Count(); ++i)
      tabela += (comFlag ? std::string(lista[i]->PermiteVinculado ? "S" : "N") : "") +
                PadRight(lista[i]->Descricao, 15);
    int n = StrToIntDef(Trim(Posicao), 0);
    if (n < 1 || n > 10) n = 0;
    const size_t em = n == 0 ? tabela.size() : std::min(tabela.size(), tam * static_cast<size_t>(n - 1));
    tabela.insert(em, nova);
    if (tabela.size() > (comFlag ? 160u : 150u))
      throw EVozuECFErro("Não há espaço para programar novas Formas de Pagamento");
  }
  EnviaComando("39" + tabela);
  // The printer numbers its table by position: the entry is taken from a
  // fresh read so that it carries that number.
  CarregaFormasPagamento();
}

void TVozuECFSweda::CarregaRelatoriosGerenciais() {
  TVozuECFClass::CarregaRelatoriosGerenciais();
  if (!MFD) return;
  std::string d;
  for (const char* reg : {"29M", "29N", "29O"}) {
    const std::string r = Registro(reg, ".+T");
    if (r.empty()) break;
    d += PadRight(Campo(r, 8, 120), 120);
  }
  if (const std::string r = Registro("29P", ".+T"); !r.empty()) d += Campo(r, 8, 90);
  const std::string k = Campo(Registro("27K", ".+C"), 8, 120);
  for (int i = 1; i <= 30; ++i) {
    const std::string bruto = Campo(d, 15 * (i - 1) + 1, 15);
    const std::string descr = Trim(bruto);
    if (descr.empty() || (bruto.size() > 1 && static_cast<unsigned char>(bruto[1]) == 255)) continue;
    auto rg = std::make_unique<TVozuECFRelatorioGerencial>();
    rg->Indice = IntToStrZero(i, 2);
    rg->Descricao = descr;
    rg->Contador = StrToIntDef(Campo(k, 4 * (i - 1) + 1, 4), 0);
    RelatoriosGerenciais().Add(std::move(rg));
  }
}

void TVozuECFSweda::LerTotaisRelatoriosGerenciais() { CarregaRelatoriosGerenciais(); }

void TVozuECFSweda::ProgramaRelatoriosGerenciais(std::string& Descricao, const std::string& Posicao) {
  CarregaRelatoriosGerenciais();
  const std::string descr = Trim(Descricao);
  const int pos = StrToIntDef(Trim(Posicao), -1);
  if (!MFD) throw EVozuECFErro("Impressoras sem MFD não suportam Programação de Relatórios Gerenciais");
  if (AchaRGDescricao(descr, true, true)) throw EVozuECFErro("Relatório Gerencial (" + descr + ") já existe.");
  if (pos < 2 || pos > 30) {
    bool livre = false;
    for (int i = 2; i <= 30 && !livre; ++i) livre = AchaRGIndice(IntToStrZero(i, 2)) == nullptr;
    if (!livre) throw EVozuECFErro("Não há espaço para programar novos RGs");
  }
  EnviaComando("32" + PadRight(descr, 15));
  CarregaRelatoriosGerenciais();
}

void TVozuECFSweda::LerTotaisComprovanteNaoFiscal() {
  if (fGeracao <= 1) return;
  auto& lista = ComprovantesNaoFiscais();
  const std::string t = TextoTotais({{"277", {88, 119}}, {"278", {8, 119}}, {"279", {8, 119}}, {"27A", {8, 119}},
                                     {"27B", {8, 119}}, {"27C", {8, 119}}, {"27D", {8, 119}}, {"27E", {8, 103}}});
  for (int i = 2; i < lista.Count(); ++i) {
    const int base = 16 * (i - 2);
    lista[i]->Contador = StrToIntDef(Campo(t, base + 1, 4), 0);
    lista[i]->Total = Arredonda2(Montante(Campo(t, base + 5, 12)));
  }
}

void TVozuECFSweda::ProgramaComprovanteNaoFiscal(std::string& Descricao, const std::string& Tipo,
                                                 const std::string& Posicao) {
  std::string tipo = Trim(Tipo).empty() ? "+" : Tipo;
  if (tipo.size() > 1 || std::string("&+-").find(tipo) == std::string::npos)
    throw EVozuECFErro(
        "Os Tipos válidos para Sweda são:\r\n&  Criaçao de um novo Grupo (Titulo)\r\n+  Entrada de Recursos\r\n"
        "-  Saida de Recursos\r\n\r\nDentro de um Grupo (titulo) deve ter\r\napenas legendas de mesmo sinal");
  auto& lista = ComprovantesNaoFiscais();
  std::string tabela;
  int n = 0;
  if (fGeracao <= 4) {
    for (int i = 2; i < lista.Count(); ++i) tabela += PadRight(lista[i]->Descricao, 15);
    n = StrToIntDef(Trim(Posicao), 0);
    if (n < 1 || n > 50) n = 0;
  }
  const std::string nova = PadRight(tipo + Descricao, 15);
  const size_t em = n == 0 ? tabela.size() : std::min(tabela.size(), 15 * static_cast<size_t>(n - 1));
  tabela.insert(em, nova);
  if (tabela.size() > 750) throw EVozuECFErro("Não há espaço para programar novos Comprovantes não Fiscais");
  EnviaComando("38N" + tabela);
  // Read back: the entry gets the printer's own number.
  CarregaComprovantesNaoFiscais();
}

}  // namespace vero::fiscal_printer
