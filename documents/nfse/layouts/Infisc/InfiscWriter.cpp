// The Infisc documents; the own layout's parties and addresses in
// InfiscCampos.h, the rest written here because most of it depends on the
// version or on other fields.

#include "documents/nfse/layouts/Infisc/InfiscWriter.h"

#include <string>

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Ajustes.h"
#include "documents/nfse/layouts/Infisc/InfiscCampos.h"
#include "documents/nfse/layouts/PadraoNacional/PadraoNacionalCampos.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

using namespace infisc;  // NOLINT: the layout's tables
namespace conv = VozuNFSeXConversao;

constexpr int kMaximoLista = 999;
constexpr int kTamanhoInfAdic = 250;

// One element of the layout ("#1").
void Campo(TNFSeWClass& w, TVozuXmlNode& no, TFormatoCampo tipo, std::string_view tag, int16_t min, int16_t max,
           int16_t ocorrencia, const TVariant& valor) {
  no.AppendChild(w.AddCampo(tipo, "#1", tag, min, max, ocorrencia, valor, ""));
}

void Valor(TNFSeWClass& w, TVozuXmlNode& no, std::string_view tag, int16_t ocorrencia, double valor) {
  Campo(w, no, F::fcDecimal2, tag, 1, 15, ocorrencia, TVariant(valor));
}

// The declaration's IBS/CBS group counts for the items when one of these is
// filled.
bool IBSCBSInformado(const TIBSCBSDPS& g) {
  return !g.dest.RazaoSocial.empty() || !g.cIndOp.empty() || !g.imovel.cCIB.empty() ||
         !g.imovel.Endereco.CEP.empty() || !g.imovel.Endereco.endExt.cEndPost.empty();
}

std::string CodigoRegime(TnfseRegimeEspecialTributacao r) {
  using R = TnfseRegimeEspecialTributacao;
  switch (r) {
    case R::retSimplesNacional: return "1";
    case R::retMicroempresarioEmpresaPP: return "2";
    case R::retNenhum:
    case R::retLucroReal:
    case R::retLucroPresumido: return "3";
    default: return "1";
  }
}

}  // namespace

// ---- own layout ----

void TNFSeW_Infisc::Configuracao() {
  TNFSeWClass::Configuracao();
  Versao101 = false;
}

void TNFSeW_Infisc101::Configuracao() {
  TNFSeW_Infisc::Configuracao();
  Versao101 = true;
}

std::string TNFSeW_Infisc::ChaveNota() const {
  const int32_t uf = fnd::UFparaCodigoUF(NFSe->Prestador.Endereco.UF);
  return (uf == 0 ? std::string("-1") : std::to_string(uf)) +
         fnd::Poem_Zeros(fnd::OnlyNumber(NFSe->Prestador.IdentificacaoPrestador.CNPJCPF), 14) + NFSe->ModeloNFSe +
         fnd::Poem_Zeros(vero::rtl::UpperCase(NFSe->SeriePrestacao), 3) + fnd::Poem_Zeros(NFSe->Numero, 9) +
         fnd::Poem_Zeros(std::to_string(NFSe->cNFSe), 9);
}

std::unique_ptr<TVozuXmlNode> TNFSeW_Infisc::GerarInfNFSe() {
  auto no = CreateElement("infNFSe");
  no->SetAttribute("versao", Provider.GetConfigWebServices().VersaoDados);
  no->AppendChild(GerarIdentificacao());
  no->AppendChild(GerarEmitente());
  no->AppendChild(GerarTomador());
  if (!NFSe->ConstrucaoCivil.Endereco.Endereco.empty()) no->AppendChild(GerarObra());
  if (!NFSe->Transportadora.xCpfCnpjTrans.empty()) no->AppendChild(GerarTransportadora());
  TotalBaseCalculoISS = 0;
  TotalValorISS = 0;
  const TItemServicoCollection& itens = NFSe->Servico.ItemServico;
  for (int i = 0; i < itens.Count(); ++i) no->AppendChild(GerarItem(*itens.Items(i), i + 1));
  AlertarOcorrencias("#54", "det", "", itens.Count(), kMaximoLista);
  if (Versao101 && NFSe->Despesa().Count() > 0) no->AppendChild(GerarDespesas());
  no->AppendChild(GerarTotal());
  if (NFSe->CondicaoPagamento.Parcelas.Count() > 0) no->AppendChild(GerarParcelas());
  if (!Versao101) {
    if (!vero::rtl::Trim(NFSe->OutrasInformacoes).empty()) {
      auto obs = CreateElement("Observacoes");
      Campo(*this, *obs, F::fcTexto, "xinf", 1, 100, 1, TVariant(fnd::LeftStrNativeString(NFSe->OutrasInformacoes, 100)));
      no->AppendChild(std::move(obs));
    }
  } else {
    Campo(*this, *no, F::fcTexto, "infAdicLT", 1, 100, 1, TVariant(std::to_string(NFSe->Servico.MunicipioIncidencia)));
    // Pieces of 250 characters, each an infAdic of at most 100 (longer ones
    // only raise the alert).
    std::string resto = NFSe->OutrasInformacoes;
    for (int tamanho = fnd::LengthNativeString(resto); tamanho > 0; tamanho = fnd::LengthNativeString(resto)) {
      Campo(*this, *no, F::fcTexto, "infAdic", 1, 100, 1, TVariant(fnd::LeftStrNativeString(resto, kTamanhoInfAdic)));
      resto = tamanho > kTamanhoInfAdic ? fnd::RightStrNativeString(resto, tamanho - kTamanhoInfAdic) : std::string();
    }
    Campo(*this, *no, F::fcTexto, "infAdicAT", 1, 1, 1, TVariant(NFSe->infAdicAT == TnfseSimNao::snSim ? "1" : "0"));
  }
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_Infisc::GerarIdentificacao() {
  NFSe->refNF = ChaveNota();
  const TNotaInfisc nota{*NFSe, *this};
  return GerarGrupo(*this, "Id", nota, kIdentificacao, TContextoCampos{F::fcDecimal2, 1, 5, Versao()});
}

std::unique_ptr<TVozuXmlNode> TNFSeW_Infisc::GerarEmitente() {
  const TContextoCampos contexto{F::fcDecimal2, 1, 5, Versao()};
  const TNotaInfisc nota{*NFSe, *this};
  auto no = CreateElement(Versao101 ? "prest" : "emit");
  GerarCampos(*this, *no, nota, kEmitenteAntes, contexto);
  no->AppendChild(GerarGrupo(*this, "end", NFSe->Prestador.Endereco, kEnderecoEmitente));
  GerarCampos(*this, *no, nota, kEmitenteDepois, contexto);
  Campo(*this, *no, F::fcTexto, "regimeTrib", 1, 1, 1, TVariant(CodigoRegime(NFSe->RegimeEspecialTributacao)));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_Infisc::GerarTomador() {
  const TDadosTomador& t = NFSe->Tomador;
  auto no = CreateElement("TomS");
  const std::string& doc = t.IdentificacaoTomador.CNPJCPF;
  if (fnd::LengthNativeString(doc) == 11)
    Campo(*this, *no, F::fcTexto, "CPF", 1, 11, 1, TVariant(doc));
  else
    Campo(*this, *no, F::fcTexto, "CNPJ", 1, 14, 1, TVariant(doc));
  Campo(*this, *no, F::fcTexto, "xNome", 1, 100, 0, TVariant(t.RazaoSocial));
  if (!t.Endereco.Endereco.empty()) no->AppendChild(GerarGrupo(*this, "ender", t.Endereco, kEnderecoTomador));
  GerarCampos(*this, *no, t, kTomadorDepois);
  if (!Versao101 && NFSe->Servico.MunicipioIncidencia != 0) {
    std::string uf;
    const std::string nome = ObterNomeMunicipio(NFSe->Servico.MunicipioIncidencia, uf);
    Campo(*this, *no, F::fcTexto, "Praca", 1, 60, 1, TVariant(nome + "-" + uf));
  }
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_Infisc::GerarObra() {
  return GerarGrupo(*this, "dadosDaObra", NFSe->ConstrucaoCivil, kObra);
}

std::unique_ptr<TVozuXmlNode> TNFSeW_Infisc::GerarTransportadora() {
  return GerarGrupo(*this, "transportadora", NFSe->Transportadora, kTransportadora);
}

std::unique_ptr<TVozuXmlNode> TNFSeW_Infisc::GerarItem(const TItemServicoCollectionItem& AItem, int APosicao) {
  auto no = CreateElement("det");
  Campo(*this, *no, F::fcTexto, "nItem", 1, 2, 1, TVariant(std::to_string(APosicao)));
  no->AppendChild(GerarServico(AItem));
  if (AItem.ValorISSST > 0) no->AppendChild(GerarSubstituicao(AItem));
  if (IBSCBSInformado(NFSe->IBSCBS)) no->AppendChild(GerarXMLIBSCBS(NFSe->IBSCBS));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_Infisc::GerarServico(const TItemServicoCollectionItem& it) {
  auto no = CreateElement("serv");
  std::string descricao = it.Descricao;
  if (!it.ItemListaServico.empty()) descricao += " (Class.: " + it.ItemListaServico + ")";
  const int16_t iss = NFSe->RegimeEspecialTributacao == TnfseRegimeEspecialTributacao::retSimplesNacional ||
                              NFSe->OptanteSimplesNacional == TnfseSimNao::snSim
                          ? 1
                          : 0;
  Campo(*this, *no, F::fcTexto, "cServ", 1, 2, 1, TVariant(it.CodServico));
  if (Versao101) Campo(*this, *no, F::fcTexto, "cLCServ", 1, 2, 1, TVariant(it.codLCServico));
  Campo(*this, *no, F::fcTexto, "xServ", 1, 12, 1, TVariant(descricao));
  if (Versao101) {
    Campo(*this, *no, F::fcTexto, "localTributacao", 1, 4, 1, TVariant(std::to_string(NFSe->Servico.MunicipioIncidencia)));
    Campo(*this, *no, F::fcTexto, "localVerifResServ", 1, 4, 1, TVariant("1"));
  }
  Campo(*this, *no, F::fcTexto, "uTrib", 1, 6, 1, TVariant(it.Unidade));
  Valor(*this, *no, "qTrib", 1, it.Quantidade);
  Campo(*this, *no, Versao101 ? F::fcDecimal4 : F::fcDecimal3, "vUnit", 1, 15, 1, TVariant(it.ValorUnitario));
  Valor(*this, *no, "vServ", 0, it.ValorTotal);
  Valor(*this, *no, "vDesc", 0, it.DescontoIncondicionado);
  if (Versao101) Valor(*this, *no, "vDed", 0, it.ValorDeducoes);
  if (it.ValorISSST == 0) Valor(*this, *no, "vBCISS", iss, it.BaseCalculo);
  Valor(*this, *no, "pISS", iss, it.Aliquota);
  Valor(*this, *no, "vISS", iss, it.ValorISS);
  // Every item counts, whether or not its base was written.
  TotalBaseCalculoISS += it.BaseCalculo;
  TotalValorISS += it.ValorISS;
  Valor(*this, *no, "pRed", 0, it.AliqReducao);
  Valor(*this, *no, "vRed", 0, it.ValorReducao);
  if (Versao101) {
    if (it.ValorINSS > 0) {
      Valor(*this, *no, "vBCINSS", 1, it.ValorBCINSS);
      Valor(*this, *no, "pRetINSS", 1, it.AliqRetINSS);
      Valor(*this, *no, "vRetINSS", 1, it.ValorINSS);
    }
    if (it.ValorIRRF > 0) {
      Valor(*this, *no, "vBCRetIR", 1, it.ValorBCRetIRRF);
      Valor(*this, *no, "pRetIR", 1, it.AliqRetIRRF);
      Valor(*this, *no, "vRetIR", 1, it.ValorIRRF);
    }
    if (it.ValorCOFINS > 0) {
      Valor(*this, *no, "vBCCOFINS", 1, it.ValorBCCOFINS);
      Valor(*this, *no, "pRetCOFINS", 1, it.AliqRetCOFINS);
      Valor(*this, *no, "vRetCOFINS", 1, it.ValorCOFINS);
    }
    if (it.ValorCSLL > 0) {
      Valor(*this, *no, "vBCCSLL", 1, it.ValorBCCSLL);
      Valor(*this, *no, "pRetCSLL", 1, it.AliqRetCSLL);
      Valor(*this, *no, "vRetCSLL", 1, it.ValorCSLL);
    }
    if (it.ValorPIS > 0) {
      Valor(*this, *no, "vBCPISPASEP", 1, it.ValorBCPIS);
      Valor(*this, *no, "pRetPISPASEP", 1, it.AliqRetPIS);
      Valor(*this, *no, "vRetPISPASEP", 1, it.ValorPIS);
    }
  } else {
    if (it.ValorINSS > 0) Valor(*this, *no, "vRetINSS", 1, it.ValorINSS);
    if (it.ValorIRRF > 0) {
      Campo(*this, *no, F::fcTexto, "xRetIRF", 1, 100, 1, TVariant("Retenção IRRF"));
      Valor(*this, *no, "vRetIRF", 1, it.ValorIRRF);
    }
    if (it.ValorPIS > 0) {
      Campo(*this, *no, F::fcTexto, "xRetLei10833-PIS-PASEP", 1, 100, 1, TVariant("Retenção PIS"));
      Valor(*this, *no, "vRetLei10833-PIS-PASEP", 1, it.ValorPIS);
    }
    if (it.ValorCOFINS > 0) {
      Campo(*this, *no, F::fcTexto, "xRetLei10833-COFINS", 1, 100, 1, TVariant("Retenção COFINS"));
      Valor(*this, *no, "vRetLei10833-COFINS", 1, it.ValorCOFINS);
    }
    if (it.ValorCSLL > 0) {
      Campo(*this, *no, F::fcTexto, "xRetLei10833-CSLL", 1, 100, 1, TVariant("Retenção CSLL"));
      Valor(*this, *no, "vRetLei10833-CSLL", 1, it.ValorCSLL);
    }
  }
  Valor(*this, *no, "totalAproxTribServ", 1, it.TotalAproxTribServ);
  if (Versao101 && (it.ValorPIS > 0 || it.ValorCOFINS > 0))
    Campo(*this, *no, F::fcTexto, "tpRetPisCofins", 1, 1, 1,
          TVariant(conv::tpRetPisCofinsToStr(NFSe->Servico.Valores.tribFed.tpRetPisCofins)));
  Campo(*this, *no, F::fcTexto, "cNBS", 9, 9, 0, TVariant(NFSe->Servico.CodigoNBS));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_Infisc::GerarSubstituicao(const TItemServicoCollectionItem& it) {
  auto no = CreateElement("ISSST");
  if (Versao101) {
    Valor(*this, *no, "vRedBCST", 1, 0);
    Valor(*this, *no, "vBCST", 0, it.BaseCalculo);
    Campo(*this, *no, F::fcDecimal2, "pISSST", 1, 5, 0, TVariant(it.AliqISSST));
  }
  Valor(*this, *no, "vISSST", 0, it.ValorISSST);
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_Infisc::GerarDespesas() {
  auto no = CreateElement("despesas");
  const TDespesaCollection& lista = NFSe->Despesa();
  for (int i = 0; i < lista.Count(); ++i) no->AppendChild(GerarGrupo(*this, "despesa", *lista.Items(i), kDespesa));
  AlertarOcorrencias("#54", "despesa", "", lista.Count(), kMaximoLista);
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_Infisc::GerarTotal() {
  const TValores& v = NFSe->Servico.Valores;
  auto no = CreateElement("total");
  if (!Versao101) Valor(*this, *no, "vReemb", 1, 0);
  Valor(*this, *no, "vServ", 0, v.ValorServicos);
  Valor(*this, *no, "vDesc", 0, v.DescontoIncondicionado);
  if (!Versao101) Valor(*this, *no, "vOutro", 0, v.OutrosDescontos);
  Valor(*this, *no, "vtNF", 1, v.ValorServicos);
  Valor(*this, *no, "vtLiq", 1, v.ValorLiquidoNfse);
  Valor(*this, *no, "totalAproxTrib", 0, v.totalAproxTrib);
  if (v.ValorIr + v.ValorPis + v.ValorCofins + v.ValorCsll + v.ValorInss > 0) no->AppendChild(GerarRetencoes());
  if (Versao101) Valor(*this, *no, "vtLiqFaturas", 0, v.ValorLiquidoNfse);
  no->AppendChild(GerarISS());
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_Infisc::GerarRetencoes() {
  const TValores& v = NFSe->Servico.Valores;
  struct TRetencao {
    double valor;
    const char* rotuloTag;
    const char* rotulo;
    const char* tag;
  };
  const TRetencao retencoes[] = {
      {v.ValorIr, "xRetIRF", "Retenção IRRF", "vRetIR"},
      {v.ValorPis, "xRetLei10833-PIS-PASEP", "Retenção PIS", "vRetPISPASEP"},
      {v.ValorCofins, "xRetLei10833-COFINS", "Retenção COFINS", "vRetCOFINS"},
      {v.ValorCsll, "xRetLei10833-CSLL", "Retenção CSLL", "vRetCSLL"},
      {v.ValorInss, "xRetINSS", "Retenção INSS", "vRetINSS"},
  };
  auto no = CreateElement("Ret");
  for (const TRetencao& r : retencoes) {
    if (r.valor <= 0) continue;
    if (!Versao101) Campo(*this, *no, F::fcTexto, r.rotuloTag, 1, 100, 1, TVariant(r.rotulo));
    Valor(*this, *no, r.tag, 1, r.valor);
  }
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_Infisc::GerarISS() {
  const TValores& v = NFSe->Servico.Valores;
  auto no = CreateElement("ISS");
  if (v.IssRetido == TnfseIssRetido::stNormal) {
    Valor(*this, *no, "vBCISS", 0, TotalBaseCalculoISS);
    Valor(*this, *no, "vISS", 0, TotalValorISS);
  } else if (v.IssRetido == TnfseIssRetido::stRetencao) {
    Valor(*this, *no, "vBCSTISS", 0, v.ValorServicos);
    Valor(*this, *no, "vSTISS", 0, v.ValorIssRetido);
  }
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_Infisc::GerarParcelas() {
  const TParcelasCollection& parcelas = NFSe->CondicaoPagamento.Parcelas;
  auto no = CreateElement(Versao101 ? "faturas" : "cobr");
  for (int i = 0; i < parcelas.Count(); ++i) {
    const TParcelasCollectionItem& p = *parcelas.Items(i);
    auto filho = CreateElement(Versao101 ? "fat" : "dup");
    if (Versao101) {
      Campo(*this, *filho, F::fcTexto, "nItem", 1, 9, 1, TVariant(std::to_string(i + 1)));
      Campo(*this, *filho, F::fcTexto, "nFat", 1, 9, 1, TVariant(p.Parcela));
    } else {
      Campo(*this, *filho, F::fcTexto, "nDup", 1, 9, 1, TVariant(p.Parcela));
    }
    Campo(*this, *filho, F::fcData, "dVenc", 1, 10, 1, TVariant::DataHora(p.DataVencimento));
    Valor(*this, *filho, Versao101 ? "vFat" : "vDup", 1, p.Valor);
    if (!Versao101) Campo(*this, *filho, F::fcTexto, "bBol", 1, 1, 1, TVariant("2"));
    no->AppendChild(std::move(filho));
  }
  AlertarOcorrencias("#54", Versao101 ? "fat" : "dup", "", parcelas.Count(), kMaximoLista);
  return no;
}

// ---- ABRASF 2.01 ----

void TNFSeW_Infisc201::Configuracao() {
  TNFSeW_ABRASFv2::Configuracao();
  AplicarAjustesABRASFv2(*this, ClassName());
}

void TNFSeW_Infisc201::DefinirIDRps() {
  NFSe->InfID.ID = "rps" + NFSe->IdentificacaoRps.Numero + NFSe->IdentificacaoRps.Serie;
}

// ---- national standard through Infisc's own API ----

std::unique_ptr<TVozuXmlNode> TNFSeW_InfiscAPIPropria::GerarTributacaoMunicipal() {
  using namespace padraonacional;  // NOLINT: the national tables
  const TtribMun& t = NFSe->Servico.Valores.tribMun;
  auto no = CreateElement("tribMun");
  GerarCampos(*this, *no, t, kTribMunAntes, Contexto);
  auto susp = t.tpSusp != TtpSusp::tsNenhum ? GerarGrupo(*this, "exigSusp", t, kExigSusp, Contexto) : nullptr;
  auto bm = !t.nBM.empty() ? GerarGrupo(*this, "BM", t, kBM, Contexto) : nullptr;
  const bool imune = t.tribISSQN == TtribISSQN::tiImunidade;
  if (Contexto.Versao < 1.01) {
    no->AppendChild(std::move(bm));
    no->AppendChild(std::move(susp));
    if (imune) GerarCampos(*this, *no, t, kTpImunidade, Contexto);
  } else {
    if (imune) GerarCampos(*this, *no, t, kTpImunidade, Contexto);
    no->AppendChild(std::move(susp));
    no->AppendChild(std::move(bm));
  }
  // A not withheld ISS of an optant always states its rate.
  const bool aliquotaSempre = t.tpRetISSQN == TtpRetISSQN::trNaoRetido && NFSe->OptanteSN != TOptanteSN::osnNaoOptante;
  for (TDescricaoCampo<TtribMun> c : kTribMunDepois) {
    if (!NaVersao(c, Contexto.Versao)) continue;
    if (c.Tag == "pAliq" && aliquotaSempre) c.Ocorrencias = 1;
    no->AppendChild(GerarCampo(*this, c, t, Contexto));
  }
  return no;
}

}  // namespace vero::documents::nfse
