// IPM's RPS writers; element tables in IPMCampos.h.

#include "documents/nfse/layouts/IPM/IPMWriter.h"

#include <utility>
#include <vector>

#include "documents/nfse/VozuNFSeXIBSCBSCampos.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Ajustes.h"
#include "documents/nfse/layouts/Comum/Anexar.h"
#include "documents/nfse/layouts/IPM/IPMCampos.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfse {

namespace {

using namespace ipm;  // NOLINT: the layout's tables

// Shared by the lista, linha and parcela lists. The check runs after the entries are appended, so
// a longer list is still written whole.
constexpr int kMaximoLista = 10;

// Writes a run of taker rows. Rows marked kOcorrTomador carry no count of their own and take the
// one the class was configured with, while the others keep the table's.
template <typename G>
void CamposTomador(TVozuXmlWriter& w, TVozuXmlNode& no, const G& g, Tabela<G> campos, int16_t ocorrencia) {
  // Taken by value, since the count is changed below and the table has to stay as it is for the
  // next note.
  for (TDescricaoCampo<G> c : campos) {
    if (c.Ocorrencias == kOcorrTomador) c.Ocorrencias = ocorrencia;
    no.AppendChild(GerarCampo(w, c, g));
  }
}

// The entries made first, then put under their parent, with the list-size
// alert past ten.
void AnexarLista(TNFSeWClass& w, TVozuXmlNode& pai, std::vector<std::unique_ptr<TVozuXmlNode>> filhos,
            std::string_view tag) {
  const int n = static_cast<int>(filhos.size());
  for (auto& f : filhos) pai.AppendChild(std::move(f));
  w.AlertarOcorrencias("#", tag, "", n, kMaximoLista);
}

}  // namespace

// The base defaults go first, or they would overwrite these. A count of -1 keeps an element out,
// so the activity code is not written here.
void TNFSeW_IPM::Configuracao() {
  TNFSeWProprio::Configuracao();
  GerarIdNfse = false;
  OcorrDadosTomador = 1;
  OcorrCodigoAtividade = -1;
  OcorrenciasindDest = -1;
  GerarDest = false;
  GerarReeRepRes = false;
}

// Starts from the IPM settings and then reopens two of them: the Id on the root, and the activity
// code when the GerarTag parameter lists codigo_atividade.
void TNFSeW_IPM101::Configuracao() {
  TNFSeW_IPM::Configuracao();
  GerarIdNfse = true;
  OcorrDadosTomador = 1;
  if (Provider.GetConfigGeral().Params.ParamTemValor("GerarTag", "codigo_atividade")) OcorrCodigoAtividade = 1;
}

// NaoGerarGrupoRps drops both the identificador element and the rps group in GerarFilhos.
void TNFSeW_IPM::AjustarOpcoes() {
  Opcoes().DecimalChar = ',';
  NaoGerarGrupoRps = Provider.GetConfigGeral().Params.TemParametro("NaoGerarGrupoRps");
}

// CriarRaiz copies this value to the root, so it has to be set before the root is made.
void TNFSeW_IPM::DefinirID() { NFSe->InfID.ID = NFSe->IdentificacaoRps.Numero; }

// The attribute's name comes from the provider's configuration; an empty name means no Id, even
// with GerarIdNfse on.
std::unique_ptr<TVozuXmlNode> TNFSeW_IPM::CriarRaiz() {
  auto raiz = TNFSeWProprio::CriarRaiz();
  const std::string& atributo = Provider.GetConfigGeral().NomeAtributoId;
  if (GerarIdNfse && !atributo.empty()) raiz->SetAttribute(atributo, NFSe->InfID.ID);
  return raiz;
}

// The order of the appends is the order of the elements in the document. The item totals are
// worked out before any group reads the note.
void TNFSeW_IPM::GerarFilhos(TVozuXmlNode& ARaiz) {
  TotalizarItensServico();
  const TIdentificacaoRps& rps = NFSe->IdentificacaoRps;
  // Test marking exists for 1.00 and 1.01 alone. There, RPS 15 of series 1 in homologation gets
  // "nfseh_15.1" and nfse_teste; in production it gets "nfse_15.1".
  const bool teste = (VersaoNFSe == TVersaoNFSe::ve100 || VersaoNFSe == TVersaoNFSe::ve101) &&
                     Ambiente == VozuDFeConversao::TVozuTipoAmbiente::taHomologacao;
  const std::string prefixo = teste ? "nfseh_" : "nfse_";
  if (!NaoGerarGrupoRps)
    Anexar(ARaiz, AddCampo(F::fcTexto, "#2", "identificador", 1, 80, 0, prefixo + rps.Numero + "." + rps.Serie, ""));
  if (teste) Anexar(ARaiz, AddCampo(F::fcTexto, "#3", "nfse_teste", 1, 1, 1, "1", ""));
  int64_t numero = 0;
  // The rps group needs a number above zero: "", "0" or "A12" leave it out, while identificador is
  // still written with the number as it stands.
  if (vero::rtl::TryStrToInt64(vero::rtl::Trim(rps.Numero), numero) && numero > 0 && !NaoGerarGrupoRps)
    ARaiz.AppendChild(GerarRps());
  ARaiz.AppendChild(GerarNf());
  ARaiz.AppendChild(GerarPrestador());
  ARaiz.AppendChild(GerarTomador());
  ARaiz.AppendChild(GerarItens());
  if (GrupoIBSCBSPreenchido(NFSe->IBSCBS)) ARaiz.AppendChild(GerarXMLIBSCBS(NFSe->IBSCBS));
  if (NFSe->Genericos().Count() > 0) ARaiz.AppendChild(GerarGenericos());
  // Payment terms go out for a normal note in 1.01; a cancelled note or another version has no
  // such group.
  if (NFSe->SituacaoNfse == TStatusNFSe::snNormal && VersaoNFSe == TVersaoNFSe::ve101)
    ARaiz.AppendChild(GerarFormaPagamento());
}

std::unique_ptr<TVozuXmlNode> TNFSeW_IPM::GerarRps() { return GerarGrupo(*this, "rps", *NFSe, kRps); }

// The cancellation rows come ahead of the common ones, so a cancelled note carries both sets.
std::unique_ptr<TVozuXmlNode> TNFSeW_IPM::GerarNf() {
  auto no = CreateElement("nf");
  if (NFSe->SituacaoNfse == TStatusNFSe::snCancelado) GerarCampos(*this, *no, *NFSe, kNfCancelada);
  GerarCampos(*this, *no, *NFSe, kNf);
  const TValores& v = NFSe->Servico.Valores;
  // The pis_cofins group is left out unless RetidoPis is snNao; the kPisCofinsValores rows follow
  // in either case.
  if (v.RetidoPis == TnfseSimNao::snNao) no->AppendChild(GerarGrupo(*this, "pis_cofins", v, kPisCofins));
  GerarCampos(*this, *no, v, kPisCofinsValores);
  GerarCampos(*this, *no, *NFSe, kObservacao);
  // The totals come from infNFSe, but whether they are written depends on the declaration's own
  // group, which needs both a CST and a cClassTrib.
  const TgIBSCBS& g = NFSe->IBSCBS.valores.trib.gIBSCBS;
  if (g.CST != TCSTIBSCBS::cstNenhum && !g.cClassTrib.empty())
    no->AppendChild(GerarTotaisIBSCBS(*this, NFSe->infNFSe.IBSCBS));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_IPM::GerarPrestador() {
  return GerarGrupo(*this, "prestador", NFSe->Prestador, kPrestador);
}

// Foreign and national takers differ in the first table and in the city row; the middle and final
// tables are common, which is why the rows are split in four.
std::unique_ptr<TVozuXmlNode> TNFSeW_IPM::GerarTomador() {
  const TDadosTomador& t = NFSe->Tomador;
  auto no = CreateElement("tomador");
  Anexar(*no, AddCampo(F::fcTexto, "#1", "endereco_informado", 1, 1, 0,
                       Provider.EnderecoInformadoToStr(t.Endereco.EnderecoInformado), ""));
  const bool exterior = Estrangeiro(t);
  CamposTomador<TDadosTomador>(*this, *no, t, exterior ? Tabela<TDadosTomador>(kTomadorExterior) : kTomadorNacional,
                               OcorrDadosTomador);
  CamposTomador<TDadosTomador>(*this, *no, t, kTomadorMeio, OcorrDadosTomador);
  // A one-row array lets the chosen city row pass through CamposTomador and get the taker's count
  // like the others.
  const TDescricaoCampo<TDadosTomador> cidade[] = {exterior ? kCidadeExterior : kCidadeNacional};
  CamposTomador<TDadosTomador>(*this, *no, t, cidade, OcorrDadosTomador);
  CamposTomador<TDadosTomador>(*this, *no, t, kTomadorFim, OcorrDadosTomador);
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_IPM::GerarItens() {
  auto no = CreateElement("itens");
  const TItemServicoCollection& itens = NFSe->Servico.ItemServico;
  const std::string& quebraComponente = Opcoes().QuebraLinha;
  const std::string& quebraProvedor = Provider.GetConfigGeral().QuebradeLinha;
  std::vector<std::unique_ptr<TVozuXmlNode>> listas;
  for (int i = 0; i < itens.Count(); ++i) {
    // An item without a description of its own falls back to the service's Discriminacao.
    const TItemServicoCollectionItem& it = *itens.Items(i);
    TListaIPM l{NFSe, &it, Provider.SimNaoToStr(it.TribMunPrestador),
                it.Descricao.empty() ? NFSe->Servico.Discriminacao : it.Descricao};
    // Skipped when the component has no marker, as there would be nothing to search for.
    if (!quebraComponente.empty())
      l.Descritivo = vero::rtl::StringReplace(l.Descritivo, quebraComponente, quebraProvedor, vero::rtl::rfReplaceAll);
    auto lista = CreateElement("lista");
    GerarCampos(*this, *lista, l, kListaAntes);
    // The activity code sits between the two tables because its count is known only at run time;
    // the copy leaves the table untouched.
    TDescricaoCampo<TListaIPM> atividade = kCodigoAtividade;
    atividade.Ocorrencias = OcorrCodigoAtividade;
    Anexar(*lista, GerarCampo(*this, atividade, l));
    for (TDescricaoCampo<TListaIPM> c : kListaDepois) {
      // Situations 3 and 4 replace the count of valor_issrf with 1. The row is a copy, so the next
      // item starts again from the table's count.
      if (c.Tag == "valor_issrf" && (it.SituacaoTributaria == 3 || it.SituacaoTributaria == 4)) c.Ocorrencias = 1;
      Anexar(*lista, GerarCampo(*this, c, l));
    }
    listas.push_back(std::move(lista));
  }
  AnexarLista(*this, *no, std::move(listas), "lista");
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_IPM::GerarGenericos() {
  auto no = CreateElement("genericos");
  std::vector<std::unique_ptr<TVozuXmlNode>> linhas;
  for (int i = 0; i < NFSe->Genericos().Count(); ++i)
    linhas.push_back(GerarGrupo(*this, "linha", *NFSe->Genericos().Items(i), kLinha));
  AnexarLista(*this, *no, std::move(linhas), "linha");
  return no;
}

// QtdParcela decides whether the parcelas group exists, while its entries come from the Parcelas
// collection.
std::unique_ptr<TVozuXmlNode> TNFSeW_IPM::GerarFormaPagamento() {
  const TCondicaoPagamento& c = NFSe->CondicaoPagamento;
  auto no = CreateElement("forma_pagamento");
  no->AppendChild(AddCampo(F::fcTexto, "#1", "tipo_pagamento", 1, 1, 1, Provider.CondicaoPagamentoToStr(c.Condicao), ""));
  if (c.QtdParcela > 0) {
    auto parcelas = CreateElement("parcelas");
    std::vector<std::unique_ptr<TVozuXmlNode>> lista;
    for (int i = 0; i < c.Parcelas.Count(); ++i) lista.push_back(GerarGrupo(*this, "parcela", *c.Parcelas.Items(i), kParcela));
    AnexarLista(*this, *parcelas, std::move(lista), "parcela");
    no->AppendChild(std::move(parcelas));
  }
  return no;
}

// ======== 2.04 ========

void TNFSeW_IPM204::Configuracao() {
  // The adjustments receive ClassName(), so that text is more than a label here.
  TNFSeW_ABRASFv2::Configuracao();
  AplicarAjustesABRASFv2(*this, ClassName());
}

// The counts are set before the base builds the declaration, since it reads them while writing.
// The IBS/CBS group is added to the root afterwards, which places it behind the declaration.
bool TNFSeW_IPM204::GerarXml() {
  if (NFSe == nullptr) return false;
  // In 2.04 three service elements move to their second places.
  if (VersaoNFSe == TVersaoNFSe::ve204) {
    OcorrCodigoTributacaoMunicipio = -1;
    OcorrDiscriminacao = -1;
    OcorrCodigoMunicipio = -1;
    OcorrCodigoTributacaoMunicipioFinal = 0;
    OcorrDiscriminacaoFinal = 0;
    OcorrCodigoMunicipioFinal = 0;
  }
  if (!TNFSeW_ABRASFv2::GerarXml()) return false;
  if (GrupoIBSCBSPreenchido(NFSe->IBSCBS)) Document().Root()->AppendChild(GerarXMLIBSCBS(NFSe->IBSCBS));
  return true;
}

// The base group with the provider's final-consumer code, "1" or "2".
std::unique_ptr<TVozuXmlNode> TNFSeW_IPM204::GerarXMLIBSCBS(const TIBSCBSDPS& IBSCBS) {
  using campos::kIBSCBSDPS;
  auto no = CreateElement(TagIBSCBS);
  auto campo = [&](TDescricaoCampo<TIBSCBSDPS> c, int16_t ocorrencias) {
    c.Ocorrencias = ocorrencias;
    Anexar(*no, GerarCampo(*this, c, IBSCBS));
  };
  // Rows are picked by index, so reordering kIBSCBSDPS would change what is written here.
  campo(kIBSCBSDPS[0], OcorrenciasfinNFSe);
  TDescricaoCampo<TIBSCBSDPS> indFinal = kIBSCBSDPS[1];
  // Replaces the getter in the local copy alone: ifSim gives "1", any other value "2".
  indFinal.Membro.Valor = [](const TIBSCBSDPS& g) { return TVariant(g.indFinal == TindFinal::ifSim ? "1" : "2"); };
  campo(indFinal, OcorrenciasindFinal);
  campo(kIBSCBSDPS[2], OcorrenciascIndOp);
  campo(kIBSCBSDPS[3], OcorrenciastpOper);
  if (IBSCBS.gRefNFSe.Count() > 0) no->AppendChild(GerarXMLgRefNFSe(IBSCBS.gRefNFSe));
  Anexar(*no, GerarCampo(*this, kIBSCBSDPS[4], IBSCBS));
  campo(kIBSCBSDPS[5], OcorrenciasindDest);
  // A recipient needs both a name and GerarDest; the property below needs GerarImovel and either a
  // cCIB or a street.
  if (!IBSCBS.dest.RazaoSocial.empty() && GerarDest) no->AppendChild(GerarXMLDestinatario(IBSCBS.dest));
  if (GerarImovel && (!IBSCBS.imovel.cCIB.empty() || !IBSCBS.imovel.Endereco.Logradouro.empty()))
    no->AppendChild(GerarXMLImovel(IBSCBS.imovel));
  no->AppendChild(GerarXMLValores(IBSCBS.valores));
  return no;
}

// Totals close the group when the reducer or the tax base is above zero; with both at zero the
// base's element is returned unchanged.
std::unique_ptr<TVozuXmlNode> TNFSeW_IPM204::GerarServico() {
  auto no = TNFSeW_ABRASFv2::GerarServico();
  const TIBSCBSNfse& t = NFSe->infNFSe.IBSCBS;
  if (t.pRedutor > 0 || t.valores.vBC > 0) no->AppendChild(GerarTotaisIBSCBS(*this, t));
  return no;
}

}  // namespace vero::documents::nfse
