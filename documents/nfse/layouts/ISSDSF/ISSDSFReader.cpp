#include "documents/nfse/layouts/ISSDSF/ISSDSFReader.h"

#include <vector>

#include "documents/core/xml/VozuXmlReader.h"
#include "documents/nfse/layouts/ISSDSF/ISSDSFCampos.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace rtl = vero::rtl;
using namespace issdsf;  // NOLINT: the layout's tables

namespace {

std::string Texto(const TVozuXmlNode& pai, std::string_view nome) { return LerTextoFilho(&pai, nome); }
double Numero(const TVozuXmlNode& pai, std::string_view nome) {
  return LerConteudoTag(FilhoLocal(&pai, nome), F::fcDecimal10).AsDouble();
}
std::string TelefoneDe(const TVozuXmlNode& pai, std::string_view ddd, std::string_view numero) {
  return Texto(pai, ddd) + Texto(pai, numero);
}

// The entries of a list group: none, or no group, leave the note's list
// as it was.
std::vector<TVozuXmlNode*> Entradas(const TVozuXmlNode& pai, std::string_view grupo, std::string_view entrada) {
  const TVozuXmlNode* g = FilhoLocal(&pai, grupo);
  return g == nullptr ? std::vector<TVozuXmlNode*>{} : g->ChildNodes().FindAllLocal(entrada);
}

}  // namespace

void TNFSeR_ISSDSF::LerMunicipioTomador(const TVozuXmlNode& ARaiz, bool AMesmoVazio) {
  TEndereco& e = NFSe->Tomador.Endereco;
  const std::string cidade = Texto(ARaiz, "CidadeTomador");
  if (!cidade.empty()) e.CodigoMunicipio = VozuNFSeXConversao::CodTOMToCodIBGE(cidade);
  if (cidade.empty() && !AMesmoVazio) return;
  std::string uf;
  e.xMunicipio = ObterNomeMunicipio(rtl::StrToIntDef(e.CodigoMunicipio, 0), uf);
  if (e.UF.empty()) e.UF = uf;
}

bool TNFSeR_ISSDSF::LerXmlNfse(const TVozuXmlNode& ARaiz) {
  TNFSe& n = *NFSe;
  n.Numero = Texto(ARaiz, "NumeroNota");
  if (n.Numero.empty()) n.Numero = Texto(ARaiz, "NumeroNFe");
  n.NumeroLote = Texto(ARaiz, "NumeroLote");
  n.CodigoVerificacao = Texto(ARaiz, "CodigoVerificacao");
  if (n.CodigoVerificacao.empty()) n.CodigoVerificacao = Texto(ARaiz, "CodigoVerificao");
  n.DataEmissaoRps = LerDataFilho(&ARaiz, "DataEmissaoRPS");
  n.DataEmissao = LerDataHoraFilho(&ARaiz, "DataProcessamento");
  if (n.DataEmissao == 0) n.DataEmissao = n.DataEmissaoRps;
  n.Competencia = n.DataEmissaoRps;
  const std::string situacao = Texto(ARaiz, "SituacaoRPS");
  if (!situacao.empty()) n.StatusRps = rtl::SameText(situacao, "C") ? TStatusRPS::srCancelado : TStatusRPS::srNormal;
  if (const std::string razao = Texto(ARaiz, "RazaoSocialPrestador"); !razao.empty()) {
    n.Prestador.RazaoSocial = razao;
    n.Prestador.IdentificacaoPrestador.InscricaoMunicipal = Texto(ARaiz, "InscricaoMunicipalPrestador");
    n.Prestador.Contato.Telefone = TelefoneDe(ARaiz, "DDDPrestador", "TelefonePrestador");
  }
  n.IdentificacaoRps.Numero = Texto(ARaiz, "NumeroRPS");
  n.IdentificacaoRps.Serie = Texto(ARaiz, "SerieRPS");
  n.IdentificacaoRps.Tipo = TTipoRPS{};
  if (n.InfID.ID.empty()) n.InfID.ID = vero::foundation::OnlyNumber(n.IdentificacaoRps.Numero);
  if (const std::string serie = Texto(ARaiz, "SeriePrestacao"); !serie.empty()) n.SeriePrestacao = serie;
  if (const std::string razao = Texto(ARaiz, "RazaoSocialTomador"); !razao.empty()) {
    n.Tomador.RazaoSocial = razao;
    LerTomadorNfse(ARaiz);
  }
  n.TipoRecolhimento = rtl::UpperCase(Texto(ARaiz, "TipoRecolhimento"));
  if (const std::string atividade = Texto(ARaiz, "CodigoAtividade"); !atividade.empty()) {
    n.Servico.CodigoCnae = atividade;
    n.Servico.CodigoTributacaoMunicipio = atividade;
    LerServicoNfse(ARaiz);
  }
  if (const std::string s = Texto(ARaiz, "DescricaoRPS"); !s.empty()) n.OutrasInformacoes = ComQuebrasRestauradas(s);
  if (const std::string s = Texto(ARaiz, "MotCancelamento"); !s.empty()) n.MotivoCancelamento = s;
  if (const std::string s = Texto(ARaiz, "CPFCNPJIntermediario"); !s.empty())
    n.Intermediario.IdentificacaoIntermediario.CNPJCPF = s;
  n.Link = rtl::StringReplace(Texto(ARaiz, "URLNotaFiscal"), "&amp;", "&", rtl::rfReplaceAll);
  LerDeducoes(ARaiz);
  LerItens(ARaiz);
  CalcularDerivados();
  return true;
}

void TNFSeR_ISSDSF::LerTomadorNfse(const TVozuXmlNode& ARaiz) {
  TDadosTomador& t = NFSe->Tomador;
  LerCampos<TNFSe>(*NFSe, &ARaiz, kLeituraTomador, TBuscaCampo::NomeLocal);
  if (const std::string bairro = Texto(ARaiz, "BairroTomador"); !bairro.empty()) t.Endereco.Bairro = bairro;
  LerMunicipioTomador(ARaiz, false);
  t.Contato.Telefone = TelefoneDe(ARaiz, "DDDTomador", "TelefoneTomador");
}

void TNFSeR_ISSDSF::LerServicoNfse(const TVozuXmlNode& ARaiz) {
  TNFSe& n = *NFSe;
  TDadosServico& s = n.Servico;
  TValores& v = s.Valores;
  if (const std::string m = Texto(ARaiz, "MunicipioPrestacao"); !m.empty())
    s.CodigoMunicipio = VozuNFSeXConversao::CodTOMToCodIBGE(m);
  v.Aliquota = Numero(ARaiz, "AliquotaAtividade");
  LerCampos<TValores>(v, &ARaiz, kLeituraTributos, TBuscaCampo::NomeLocal);
  v.IssRetido = rtl::SameText(Texto(ARaiz, "TipoRecolhimento"), "R") ? TnfseIssRetido::stRetencao : TnfseIssRetido::stNormal;
  v.RetencoesFederais = v.ValorPis + v.ValorCofins + v.ValorInss + v.ValorIr + v.ValorCsll;
  bool ok = false;
  const std::string operacao = Texto(ARaiz, "Operacao");
  s.Operacao = VozuNFSeXConversao::StrToOperacaoNFSe(ok, operacao);
  n.DeducaoMateriais = rtl::SameText(operacao, "B") ? TnfseSimNao::snSim : TnfseSimNao::snNao;
  const std::string tributacao = Texto(ARaiz, "Tributacao");
  s.Tributacao = Provider.StrToTributacao(ok, tributacao);
  if (rtl::SameText(tributacao, "K")) n.NaturezaOperacao = TnfseNaturezaOperacao::no5;
  n.OptanteSimplesNacional = rtl::SameText(tributacao, "H") ? TnfseSimNao::snSim : TnfseSimNao::snNao;
  n.RegimeEspecialTributacao = rtl::SameText(tributacao, "M") ? TnfseRegimeEspecialTributacao::retMicroempresarioIndividual
                                                              : TnfseRegimeEspecialTributacao::retNenhum;
}

void TNFSeR_ISSDSF::CalcularDerivados() {
  TNFSe& n = *NFSe;
  const TDadosServico& s = n.Servico;
  TValores& v = n.Servico.Valores;
  // An operation without deduction is settled by the municipality alone,
  // whatever the taxation kind.
  if (s.Operacao == TOperacao::toSemDeducao || s.Operacao == TOperacao::toComDeducaoMateriais)
    n.NaturezaOperacao = s.CodigoMunicipio == n.Prestador.Endereco.CodigoMunicipio ? TnfseNaturezaOperacao::no1
                                                                                   : TnfseNaturezaOperacao::no2;
  else if (s.Operacao == TOperacao::toImuneIsenta && s.Tributacao == TTributacao::ttIsentaISS)
    n.NaturezaOperacao = TnfseNaturezaOperacao::no3;
  else if (s.Operacao == TOperacao::toImuneIsenta && s.Tributacao == TTributacao::ttImune)
    n.NaturezaOperacao = TnfseNaturezaOperacao::no4;
  if ((v.ValorIssRetido == 0 || v.ValorIss == 0) && v.Aliquota > 0) {
    const double iss = v.Aliquota / 100 * v.ValorServicos;
    if (v.IssRetido == TnfseIssRetido::stRetencao) v.ValorIssRetido = iss;
    v.ValorIss = iss;
  }
  v.ValorLiquidoNfse = v.ValorServicos - (v.RetencoesFederais + v.ValorDeducoes + v.DescontoCondicionado +
                                          v.DescontoIncondicionado + v.ValorIssRetido);
  v.BaseCalculo = v.ValorServicos - (v.ValorDeducoes + v.DescontoIncondicionado);
  v.ValorTotalNotaFiscal = v.ValorServicos - v.DescontoCondicionado - v.DescontoIncondicionado;
}

bool TNFSeR_ISSDSF::LerXmlRps(const TVozuXmlNode& ARaiz) {
  TNFSe& n = *NFSe;
  LerCampos<TNFSe>(n, &ARaiz, kLeituraRps, TBuscaCampo::NomeLocal);
  LerCampos<TNFSe>(n, &ARaiz, kLeituraTomador, TBuscaCampo::NomeLocal);
  n.Prestador.Contato.Telefone = TelefoneDe(ARaiz, "DDDPrestador", "TelefonePrestador");
  n.IdentificacaoRps.Tipo = TTipoRPS{};
  n.StatusRps = Texto(ARaiz, "SituacaoRPS") == "N" ? TStatusRPS::srNormal : TStatusRPS::srCancelado;
  LerMunicipioTomador(ARaiz, true);
  n.Tomador.Contato.Telefone = TelefoneDe(ARaiz, "DDDTomador", "TelefoneTomador");
  n.TipoRecolhimento = rtl::UpperCase(Texto(ARaiz, "TipoRecolhimento"));
  TDadosServico& s = n.Servico;
  if (const std::string m = Texto(ARaiz, "MunicipioPrestacao"); !m.empty())
    s.CodigoMunicipio = VozuNFSeXConversao::CodTOMToCodIBGE(m);
  bool ok = false;
  s.Operacao = VozuNFSeXConversao::StrToOperacaoNFSe(ok, Texto(ARaiz, "Operacao"));
  s.Tributacao = Provider.StrToTributacao(ok, Texto(ARaiz, "Tributacao"));
  s.Valores.Aliquota = Numero(ARaiz, "AliquotaAtividade");
  s.Valores.IssRetido = n.TipoRecolhimento == "A" ? TnfseIssRetido::stNormal : TnfseIssRetido::stRetencao;
  LerCampos<TValores>(s.Valores, &ARaiz, kLeituraTributos, TBuscaCampo::NomeLocal);
  n.OutrasInformacoes = ComQuebrasRestauradas(Texto(ARaiz, "DescricaoRPS"));
  n.MotivoCancelamento = Texto(ARaiz, "MotCancelamento");
  n.Intermediario.IdentificacaoIntermediario.CNPJCPF = Texto(ARaiz, "CPFCNPJIntermediario");
  LerDeducoes(ARaiz);
  LerItens(ARaiz);
  return true;
}

void TNFSeR_ISSDSF::LerDeducoes(const TVozuXmlNode& ARaiz) {
  const auto lista = Entradas(ARaiz, "Deducoes", "Deducao");
  if (lista.empty()) return;
  TDadosServico& s = NFSe->Servico;
  s.Deducao.Clear();
  s.Valores.ValorDeducoes = 0;
  for (const TVozuXmlNode* e : lista) {
    TDeducaoCollectionItem& d = *s.Deducao.New();
    bool ok = false;
    d.DeducaoPor = Provider.StrToDeducaoPor(ok, Texto(*e, "DeducaoPor"));
    d.TipoDeducao = static_cast<TTipoDeducao>(VozuNFSeXConversao::StrToEnumeradoNFSe(
        ok, Texto(*e, "TipoDeducao"), kCodigosTipoDeducaoLidos, kValoresTipoDeducaoLidos));
    d.CpfCnpjReferencia = Texto(*e, "CPFCNPJReferencia");
    d.NumeroNFReferencia = Texto(*e, "NumeroNFReferencia");
    d.ValorTotalReferencia = Numero(*e, "ValorTotalReferencia");
    d.PercentualDeduzir = Numero(*e, "PercentualDeduzir");
    d.ValorDeduzir = Numero(*e, "ValorDeduzir");
    s.Valores.ValorDeducoes += d.ValorDeduzir;
  }
}

void TNFSeR_ISSDSF::LerItens(const TVozuXmlNode& ARaiz) {
  const auto lista = Entradas(ARaiz, "Itens", "Item");
  if (lista.empty()) return;
  TDadosServico& s = NFSe->Servico;
  s.ItemServico.Clear();
  s.Valores.ValorServicos = 0;
  for (const TVozuXmlNode* e : lista) {
    TItemServicoCollectionItem& it = *s.ItemServico.New();
    it.Descricao = ComQuebrasRestauradas(Texto(*e, "DiscriminacaoServico"));
    it.Quantidade = Numero(*e, "Quantidade");
    it.ValorUnitario = Numero(*e, "ValorUnitario");
    it.ValorTotal = Numero(*e, "ValorTotal");
    it.Tributavel = rtl::SameText(Texto(*e, "Tributavel"), "S") ? TnfseSimNao::snSim : TnfseSimNao::snNao;
    s.Valores.ValorServicos += it.ValorTotal;
  }
}

}  // namespace vero::documents::nfse
