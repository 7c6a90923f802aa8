#pragma once
// A note that passes every business rule, for the rule tests to break one
// thing at a time, and the run that gives back its rejection lines.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/nfe/NFeValidarRegras.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfe::regras_teste {

// Fixed reference time of every run; the note is issued a minute before.
inline const TDateTime kReferencia = vero::rtl::EncodeDateTime(2025, 3, 10, 12, 0, 0, 0);
inline constexpr double kMinuto = 1.0 / 1440.0;
inline constexpr double kSegundo = 1.0 / 86400.0;

inline const char* const kCNPJEmitente = "11222333000181";
inline const char* const kIESP = "110042490114";
inline const char* const kGTIN = "7891000315507";
inline constexpr int kSaoPaulo = 3550308;
inline constexpr int kRioDeJaneiro = 3304557;

inline Currency C(double v) { return Currency::FromDouble(v); }

// A model 55 (or 65) note of layout 4.00: one taxed item of 100.00 paid in cash.
inline std::unique_ptr<TNFe> NotaValida(int modelo = 55) {
  auto n = std::make_unique<TNFe>();
  n->infNFe.versao = 4.00;
  auto& ide = n->ide;
  ide.cUF = 35;
  ide.cNF = 20240517;
  ide.natOp = "VENDA";
  ide.mod = modelo;
  ide.serie = 1;
  ide.nNF = 1234;
  ide.dEmi = kReferencia - kMinuto;
  ide.tpNF = TTipoNFe::tnSaida;
  ide.idDest = TvknDestinoOperacao::doInterna;
  ide.cMunFG = kSaoPaulo;
  ide.tpImp = modelo == 65 ? TVozuTipoImpressao::tiNFCe : TVozuTipoImpressao::tiRetrato;
  ide.tpEmis = TVozuTipoEmissao::teNormal;
  ide.tpAmb = TVozuTipoAmbiente::taHomologacao;
  ide.finNFe = TvknFinalidadeNFe::fnNormal;
  ide.indFinal = TvknConsumidorFinal::cfConsumidorFinal;
  ide.indPres = TvknPresencaComprador::pcPresencial;
  ide.procEmi = TVozuProcessoEmissao::peAplicativoContribuinte;
  n->infNFe.Id = "NFe" + MontarChaveAcesso(35, ide.dEmi, kCNPJEmitente, 1, 1234, 1, ide.cNF, modelo);

  n->emit.CNPJCPF = kCNPJEmitente;
  n->emit.xNome = "Emitente";
  n->emit.IE = kIESP;
  n->emit.enderEmit.xLgr = "Rua A";
  n->emit.enderEmit.cMun = kSaoPaulo;
  n->emit.enderEmit.UF = "SP";

  n->dest.CNPJCPF = "12345678909";
  n->dest.xNome = "Cliente";
  n->dest.enderDest.xLgr = "Rua B";
  n->dest.enderDest.cMun = kSaoPaulo;
  n->dest.enderDest.UF = "SP";
  n->dest.indIEDest = TindIEDest::inNaoContribuinte;

  auto* d = n->det.New();
  d->prod.nItem = 1;
  d->prod.cEAN = kGTIN;
  d->prod.cEANTrib = kGTIN;
  d->prod.NCM = "22030000";
  d->prod.CFOP = "5102";
  d->prod.uTrib = "UN";
  d->prod.vProd = C(100);
  d->imposto.vTotTrib = C(30);
  auto& icms = d->imposto.ICMS;
  icms.CST = TCSTIcms::cst00;
  icms.vBC = C(100);
  icms.pICMS = C(18);
  icms.vICMS = C(18);
  d->imposto.PIS.vPIS = C(1.65);
  d->imposto.COFINS.vCOFINS = C(7.60);

  auto& t = n->total.ICMSTot;
  t.vBC = C(100);
  t.vICMS = C(18);
  t.vProd = C(100);
  t.vPIS = C(1.65);
  t.vCOFINS = C(7.60);
  t.vNF = C(100);
  t.vTotTrib = C(30);

  auto* p = n->pag.New();
  p->tPag = TvknFormaPagamento::fpDinheiro;
  p->vPag = C(100);
  n->transp.modFrete = TvknModalidadeFrete::mfSemFrete;
  return n;
}

// A validator set up as the note list does for the note above.
inline void Configurar(TNFeValidarRegras& v) {
  v.Ambiente = TVozuTipoAmbiente::taHomologacao;
  v.FormaEmissaoCodigo = 1;
  v.UFCodigo = 35;
}

using TAlteracao = std::function<void(TNFe&, TNFeValidarRegras&)>;

// A change to the note (n) or to the validator's settings (v).
#define ALT(...) [](TNFe & n, [[maybe_unused]] TNFeValidarRegras & v) { (void)n; __VA_ARGS__; }

// One breaking case: what to change and every rejection that must follow.
struct TCasoRegra {
  std::string nome;
  int modelo;
  TAlteracao alterar;
  std::vector<std::string> rejeicoes;
};

struct TResultado {
  bool ok;
  std::string erros;
  std::string log;
};

inline TResultado Validar(int modelo, const TAlteracao& alterar) {
  auto n = NotaValida(modelo);
  TNFeValidarRegras v(*n);
  Configurar(v);
  if (alterar) alterar(*n, v);
  const bool ok = v.Validar(kReferencia);
  return {ok, v.Erros, v.Log};
}

// The rejection text the run must leave for these messages.
inline std::string ErrosEsperados(int nNF, const std::vector<std::string>& rejeicoes) {
  if (rejeicoes.empty()) return "";
  std::string s = "Erro(s) nas Regras de negócios da NF-e: " + std::to_string(nNF) + "\n";
  for (const auto& r : rejeicoes) s += r + "\n";
  return s;
}

// The case's note fails exactly its rejections, in order, and nothing else.
inline void ConferirCaso(const TCasoRegra& c) {
  const TResultado r = Validar(c.modelo, c.alterar);
  EXPECT_EQ(r.ok, c.rejeicoes.empty());
  EXPECT_EQ(r.erros, ErrosEsperados(1234, c.rejeicoes));
}

inline std::string NomeDoCaso(const ::testing::TestParamInfo<TCasoRegra>& info) { return info.param.nome; }

// The trace lines without their time stamps ("hh:nn:ss:zzz - ").
inline std::vector<std::string> Traces(const std::string& log) {
  std::vector<std::string> linhas;
  std::istringstream in(log);
  std::string linha;
  while (std::getline(in, linha))
    if (linha.size() > 15 && linha[2] == ':' && linha.substr(12, 3) == " - ") linhas.push_back(linha.substr(15));
  return linhas;
}

}  // namespace vero::documents::nfe::regras_teste
