// Agili's RPS; the plain groups are tables of AgiliCampos.h.

#include "documents/nfse/layouts/Agili/AgiliWriter.h"

#include <utility>

#include "documents/nfse/layouts/Agili/AgiliCampos.h"
#include "documents/nfse/layouts/Comum/Anexar.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfse {

namespace {

using namespace agili;  // NOLINT: the layout's tables

// Only passed to AlertarOcorrencias once the list is built; it does not cut the list.
constexpr int kMaximoServicos = 10;

// The parameter's value without blanks and control characters around it.
std::string Aparado(std::string s) {
  // The unsigned type matters: bytes of accented letters are 128 or more and must compare above
  // the blank. As signed chars they would be negative and get trimmed.
  auto fora = [](unsigned char c) { return c <= ' '; };
  while (!s.empty() && fora(static_cast<unsigned char>(s.back()))) s.pop_back();
  // A string of blanks only is already empty after the loop above, so this gives an empty result,
  // which Configuracao replaces with its default.
  size_t i = 0;
  while (i < s.size() && fora(static_cast<unsigned char>(s[i]))) ++i;
  return s.substr(i);
}

}  // namespace

// Runs the base configuration, then reads the parameters that decide how activities and item codes
// are written. GerarAtividades and GerarListaServico depend on these members being set.
void TNFSeW_Agili::Configuracao() {
  TNFSeWProprio::Configuracao();
  const TVozuNFSeXConfigParams& p = Provider.GetConfigGeral().Params;
  NomeTagAtividadeEconomica = Aparado(p.ValorParametro("NomeTagAtividadeEconomica"));
  if (NomeTagAtividadeEconomica.empty()) NomeTagAtividadeEconomica = "CodigoCnaeAtividadeEconomica";
  // The value goes to AddCampo as the number of required occurrences: 1 asks for the tag, and -1
  // is used when the NaoGerarTag parameter lists it.
  OcorrCodigoCnaeItem = p.ParamTemValor("NaoGerarTag", "CodigoCnae") ? -1 : 1;
  OcorrItemLei116 = p.ParamTemValor("NaoGerarTag", "ItemLei116") ? -1 : 1;
}

// Digits of the RPS number plus the series: "RPS-12" and "A" give "12A". The reader rebuilds the
// same identifier from the XML.
void TNFSeW_Agili::DefinirID() {
  NFSe->InfID.ID = fnd::OnlyNumber(NFSe->IdentificacaoRps.Numero) + NFSe->IdentificacaoRps.Serie;
}

// The namespace comes from the provider's RPS message settings. This outer Rps is not the inner
// one of the same name that GerarRps makes.
std::unique_ptr<TVozuXmlNode> TNFSeW_Agili::CriarRaiz() {
  auto raiz = CreateElement("Rps");
  raiz->SetNamespace(Provider.GetConfigMsgDados().XmlRps.NameSpace, Prefixo());
  return raiz;
}

// Appends the children in the order they must appear in the XML, so moving a line moves an
// element. Fields with occurrence 0 go through Anexar, required ones straight to AppendChild. The
// group joins ARaiz only at the end, so an exception on the way leaves the root without a partial
// declaration.
void TNFSeW_Agili::GerarFilhos(TVozuXmlNode& ARaiz) {
  const TNFSe& n = *NFSe;
  const TValores& v = n.Servico.Valores;
  // The IBS/CBS amounts take the first item's rates: a note without items
  // has none to take and is refused here, before anything is built.
  const TItemServicoCollectionItem& primeiro = *n.Servico.ItemServico.Items(0);
  // True unless both options are an explicit "no"; being in just one of the two regimes is enough.
  const bool simples = !(n.OptanteSimplesNacional == TnfseSimNao::snNao && n.OptanteMEISimei == TnfseSimNao::snNao);
  // Base for the IBS/CBS amounts, 0 under the simplified regimes. Otherwise services of 1000.00
  // less 50.00 ISS, 100.00 discount, 6.50 PIS and 30.00 COFINS give 813.50. The conditional
  // discount is not subtracted.
  const double base = simples ? 0.0 : v.ValorServicos - v.ValorIss - v.DescontoIncondicionado - v.ValorPis - v.ValorCofins;

  auto no = CreateElement("InfDeclaracaoPrestacaoServico");
  no->AppendChild(GerarIdentificacaoPrestador());
  Anexar(*no, AddCampo(F::fcTexto, "#1", "NfseSubstituida", 1, 15, 0, fnd::OnlyNumber(n.NfseSubstituida), ""));
  no->AppendChild(GerarRps());
  no->AppendChild(GerarDadosTomador());
  // Either a name or a document is enough to write the intermediary.
  if (!n.Intermediario.RazaoSocial.empty() || !n.Intermediario.IdentificacaoIntermediario.CNPJCPF.empty())
    no->AppendChild(GerarIntermediario());
  if (!n.ConstrucaoCivil.CodigoObra.empty()) no->AppendChild(GerarConstrucaoCivil());
  // A regime without a code in the provider's table gives an empty string, and the whole group is
  // then left out instead of being written with an empty Codigo.
  const std::string regime = Provider.RegimeEspecialTributacaoToStr(n.RegimeEspecialTributacao);
  if (!regime.empty()) no->AppendChild(GerarCodigo("RegimeEspecialTributacao", regime));
  no->AppendChild(AddCampo(F::fcTexto, "#1", "OptanteSimplesNacional", 1, 1, 1,
                           Provider.SimNaoToStr(n.OptanteSimplesNacional), ""));
  no->AppendChild(AddCampo(F::fcTexto, "#1", "OptanteMEISimei", 1, 1, 1, Provider.SimNaoToStr(n.OptanteMEISimei), ""));
  no->AppendChild(AddCampo(F::fcTexto, "#1", "ISSQNRetido", 1, 1, 1,
                           Provider.SimNaoToStr(v.IssRetido == TnfseIssRetido::stRetencao ? TnfseSimNao::snSim
                                                                                          : TnfseSimNao::snNao),
                           ""));
  // This test is not the mirror of the one above: ISSQNRetido is "yes" only for stRetencao, while
  // the responsible party is written for whatever is not stNormal.
  if (v.IssRetido != TnfseIssRetido::stNormal)
    no->AppendChild(GerarCodigo("ResponsavelISSQN", Provider.ResponsavelRetencaoToStr(n.Servico.ResponsavelRetencao)));
  GerarAtividades(*no);
  Anexar(*no, AddCampo(F::fcTexto, "#1", "CodigoNBS", 4, 12, 0, n.Servico.CodigoNBS, ""));
  no->AppendChild(GerarCodigo("ExigibilidadeISSQN", Provider.ExigibilidadeISSToStr(n.Servico.ExigibilidadeISS)));
  Anexar(*no, AddCampo(F::fcTexto, "#1", "BeneficioProcesso", 1, 30, 0, n.Servico.NumeroProcesso, ""));
  // The municipality of incidence is written only when the MEI option is an explicit "no" and the
  // service is not exempt.
  if (n.OptanteMEISimei == TnfseSimNao::snNao && n.Servico.ExigibilidadeISS != TnfseExigibilidadeISS::exiIsencao) {
    auto m = CreateElement("MunicipioIncidencia");
    m->AppendChild(AddCampo(F::fcTexto, "#1", "CodigoMunicipioIBGE", 7, 7, 1,
                            std::to_string(n.Servico.MunicipioIncidencia), ""));
    no->AppendChild(std::move(m));
  }
  // Takes the IBS and CBS rates of the first item for the whole note; rates on later items do not
  // enter here. The struct holds a pointer to the note, which outlives this call.
  GerarCampos(*this, *no, TValoresAgili{&n, base, primeiro.AliqIBS, primeiro.AliqCBS, simples}, kValores);
  no->AppendChild(GerarListaServico());
  // A constant that does not follow VersaoNFSe, the member that selects the tags in
  // GerarAtividades.
  no->AppendChild(AddCampo(F::fcTexto, "#1", "Versao", 4, 4, 1, "1.00", ""));
  ARaiz.AppendChild(std::move(no));
}

// The access key travels inside the provider's identification, as a required field of exactly 32
// characters, ahead of the document.
std::unique_ptr<TVozuXmlNode> TNFSeW_Agili::GerarIdentificacaoPrestador() {
  const TIdentificacao& id = NFSe->Prestador.IdentificacaoPrestador;
  auto no = CreateElement("IdentificacaoPrestador");
  no->AppendChild(AddCampo(F::fcTexto, "#1", "ChaveDigital", 32, 32, 1, WSChaveAcesso, ""));
  no->AppendChild(GerarCPFCNPJ(id.CNPJCPF));
  Anexar(*no, AddCampo(F::fcTexto, "#1", "InscricaoMunicipal", 1, 15, 0, id.InscricaoMunicipal, ""));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_Agili::GerarRps() {
  const TIdentificacaoRps& r = NFSe->IdentificacaoRps;
  auto no = CreateElement("Rps");
  auto id = CreateElement("IdentificacaoRps");
  id->AppendChild(AddCampo(F::fcTexto, "#1", "Numero", 1, 15, 1, fnd::OnlyNumber(r.Numero), "Numero do RPS"));
  id->AppendChild(AddCampo(F::fcTexto, "#1", "Serie", 1, 5, 1, r.Serie, "Serie do RPS"));
  id->AppendChild(AddCampo(F::fcTexto, "#1", "Tipo", 1, 1, 1, Provider.TipoRPSToStr(r.Tipo), "Tipo do RPS"));
  no->AppendChild(std::move(id));
  // Written as a date alone, ten characters wide, although the source value can carry a time.
  no->AppendChild(AddCampo(F::fcData, "#1", "DataEmissao", 10, 10, 1, TVariant::DataHora(NFSe->DataEmissao),
                           "Data e Hora de Emissão"));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_Agili::GerarDadosTomador() {
  const TDadosTomador& t = NFSe->Tomador;
  auto no = CreateElement("DadosTomador");
  // With no data about the customer the group is still returned, empty, and GerarFilhos appends
  // it. The name, document, street, phone and email all have to be empty for this.
  if (t.IdentificacaoTomador.CNPJCPF.empty() && t.RazaoSocial.empty() && t.Endereco.Endereco.empty() &&
      t.Contato.Telefone.empty() && t.Contato.Email.empty())
    return no;
  // The state "EX" marks a customer abroad. It drops IdentificacaoTomador, so the document is not
  // written, sets LocalEndereco to "2" and switches GerarEndereco to the foreign layout.
  const bool exterior = t.Endereco.UF == "EX";
  if (!exterior) {
    auto id = CreateElement("IdentificacaoTomador");
    id->AppendChild(GerarCPFCNPJ(t.IdentificacaoTomador.CNPJCPF));
    Anexar(*id, AddCampo(F::fcTexto, "#1", "InscricaoMunicipal", 1, 15, 0, t.IdentificacaoTomador.InscricaoMunicipal, ""));
    no->AppendChild(std::move(id));
  }
  Anexar(*no, AddCampo(F::fcTexto, "#1", "RazaoSocial", 1, 115, 0, t.RazaoSocial, ""));
  no->AppendChild(AddCampo(F::fcTexto, "#1", "LocalEndereco", 1, 1, 1, exterior ? "2" : "1", ""));
  no->AppendChild(GerarEndereco(exterior));
  if (!t.Contato.Telefone.empty() || !t.Contato.Email.empty()) {
    auto c = CreateElement("Contato");
    Anexar(*c, AddCampo(F::fcTexto, "#1", "Telefone", 1, 14, 0, fnd::OnlyNumber(t.Contato.Telefone), ""));
    Anexar(*c, AddCampo(F::fcTexto, "#1", "Email", 1, 300, 0, t.Contato.Email, ""));
    no->AppendChild(std::move(c));
  }
  Anexar(*no, AddCampo(F::fcTexto, "#1", "InscricaoEstadual", 1, 20, 0, t.IdentificacaoTomador.InscricaoEstadual, ""));
  return no;
}

// Abroad, the address has its own table and the country, with no Municipio group. At home the
// postal code must come after Municipio and Pais, which is why it sits in a table apart from the
// other address fields.
std::unique_ptr<TVozuXmlNode> TNFSeW_Agili::GerarEndereco(bool AExterior) {
  const TEndereco& e = NFSe->Tomador.Endereco;
  if (AExterior) {
    auto no = GerarGrupo(*this, "EnderecoExterior", e, kEnderecoExterior);
    no->AppendChild(GerarGrupo(*this, "Pais", e, kPais));
    return no;
  }
  auto no = GerarGrupo(*this, "Endereco", e, kEnderecoAntes);
  no->AppendChild(GerarGrupo(*this, "Municipio", e, kMunicipio));
  no->AppendChild(GerarGrupo(*this, "Pais", e, kPais));
  GerarCampos(*this, *no, e, kCep);
  return no;
}

// The document group is built even when the intermediary has only a name, since GerarFilhos
// accepts either of the two.
std::unique_ptr<TVozuXmlNode> TNFSeW_Agili::GerarIntermediario() {
  const TDadosIntermediario& i = NFSe->Intermediario;
  auto no = CreateElement("Intermediario");
  auto id = CreateElement("IdentificacaoIntermediario");
  id->AppendChild(GerarCPFCNPJ(i.IdentificacaoIntermediario.CNPJCPF));
  Anexar(*id, AddCampo(F::fcTexto, "#1", "InscricaoMunicipal", 1, 15, 0, i.IdentificacaoIntermediario.InscricaoMunicipal, ""));
  no->AppendChild(std::move(id));
  Anexar(*no, AddCampo(F::fcTexto, "#1", "RazaoSocial", 1, 115, 0, i.RazaoSocial, ""));
  return no;
}

// Called only when CodigoObra is filled. Art is required too, so a work without it still gets the
// field requested.
std::unique_ptr<TVozuXmlNode> TNFSeW_Agili::GerarConstrucaoCivil() {
  auto no = CreateElement("ConstrucaoCivil");
  no->AppendChild(AddCampo(F::fcTexto, "#1", "CodigoObra", 1, 15, 1, NFSe->ConstrucaoCivil.CodigoObra, ""));
  no->AppendChild(AddCampo(F::fcTexto, "#1", "Art", 1, 15, 1, NFSe->ConstrucaoCivil.Art, ""));
  return no;
}

// Wraps a one-character code in a group of the given name, the form shared by the regime, the
// responsible party and the enforceability of the ISS.
std::unique_ptr<TVozuXmlNode> TNFSeW_Agili::GerarCodigo(std::string_view ATag, const std::string& ACodigo) {
  auto no = CreateElement(ATag);
  no->AppendChild(AddCampo(F::fcTexto, "#1", "Codigo", 1, 1, 1, ACodigo, ""));
  return no;
}

// Version 1.00 writes a single activity tag, chosen by the configured name; a name that matches
// neither of the first two falls to ItemLei116AtividadeEconomica. Version 1.01 ignores that
// setting and writes the municipal code as required, with the CNAE as optional. Another version
// writes nothing here.
void TNFSeW_Agili::GerarAtividades(TVozuXmlNode& ANo) {
  const TDadosServico& s = NFSe->Servico;
  if (VersaoNFSe == TVersaoNFSe::ve100) {
    if (NomeTagAtividadeEconomica == "CodigoAtividadeEconomica")
      Anexar(ANo, AddCampo(F::fcTexto, "#1", "CodigoAtividadeEconomica", 1, 140, 0, s.CodigoTributacaoMunicipio, ""));
    else if (NomeTagAtividadeEconomica == "CodigoCnaeAtividadeEconomica")
      Anexar(ANo, AddCampo(F::fcTexto, "#1", "CodigoCnaeAtividadeEconomica", 1, 140, 0, MascaraCnae(s.CodigoCnae), ""));
    else
      Anexar(ANo, AddCampo(F::fcTexto, "#1", "ItemLei116AtividadeEconomica", 1, 140, 0,
                           FormatarItemServico(s.ItemListaServico, FormatoItemListaServico), ""));
  } else if (VersaoNFSe == TVersaoNFSe::ve101) {
    ANo.AppendChild(AddCampo(F::fcTexto, "#1", "CodigoAtividadeEconomica", 1, 140, 1, s.CodigoTributacaoMunicipio, ""));
    Anexar(ANo, AddCampo(F::fcTexto, "#1", "CodigoCnae", 7, 15, 0, MascaraCnae(s.CodigoCnae), ""));
  }
}

std::unique_ptr<TVozuXmlNode> TNFSeW_Agili::GerarListaServico() {
  auto no = CreateElement("ListaServico");
  const TItemServicoCollection& itens = NFSe->Servico.ItemServico;
  // Two line-break markers: the one the application uses in descriptions and the one the provider
  // expects. The reader turns breaks back through ComQuebrasRestauradas.
  const std::string& quebraComponente = Opcoes().QuebraLinha;
  const std::string& quebraProvedor = Provider.GetConfigGeral().QuebradeLinha;
  for (int i = 0; i < itens.Count(); ++i) {
    const TItemServicoCollectionItem& it = *itens.Items(i);
    auto d = CreateElement("DadosServico");
    std::string descricao = it.Descricao;
    // With no marker configured there is nothing to search for, and the description goes out as
    // typed.
    if (!quebraComponente.empty())
      descricao = vero::rtl::StringReplace(descricao, quebraComponente, quebraProvedor, vero::rtl::rfReplaceAll);
    d->AppendChild(AddCampo(F::fcTexto, "#1", "Discriminacao", 1, 2000, 1, descricao, ""));
    Anexar(*d, AddCampo(F::fcTexto, "#1", "CodigoCnae", 1, 7, OcorrCodigoCnaeItem, MascaraCnae(it.CodigoCnae), ""));
    Anexar(*d, AddCampo(F::fcTexto, "#1", "ItemLei116", 1, 140, OcorrItemLei116, ItemLei116(it.CodServico), ""));
    // Quantity goes out with four decimals, while the reader accepts six. ValorServico is the unit
    // price, not the line total; the reader multiplies the two to get ValorTotal.
    d->AppendChild(AddCampo(F::fcDecimal4, "#1", "Quantidade", 1, 17, 1, it.Quantidade, ""));
    d->AppendChild(AddCampo(F::fcDecimal2, "#1", "ValorServico", 1, 15, 1, it.ValorUnitario, ""));
    d->AppendChild(AddCampo(F::fcDecimal2, "#1", "ValorDesconto", 1, 15, 1, it.DescontoIncondicionado, ""));
    const TDadosProfissionalParceiro& pp = it.DadosProfissionalParceiro;
    // The partner's document decides whether the group exists. Once it does, registration, name
    // and percentage are all required.
    if (!pp.Identificacao.CNPJCPF.empty()) {
      auto p = CreateElement("DadosProfissionalParceiro");
      auto id = CreateElement("IdentificacaoProfissionalParceiro");
      id->AppendChild(GerarCPFCNPJ(pp.Identificacao.CNPJCPF));
      id->AppendChild(AddCampo(F::fcTexto, "#1", "InscricaoMunicipal", 1, 100, 1, pp.Identificacao.InscricaoMunicipal, ""));
      p->AppendChild(std::move(id));
      p->AppendChild(AddCampo(F::fcTexto, "#1", "RazaoSocial", 1, 120, 1, pp.RazaoSocial, ""));
      p->AppendChild(AddCampo(F::fcDecimal2, "#1", "PercentualProfissionalParceiro", 1, 5, 1,
                              pp.PercentualProfissionalParceiro, ""));
      d->AppendChild(std::move(p));
    }
    no->AppendChild(std::move(d));
  }
  // Checks the count after every item has been written, so a list of 11 goes into the XML whole
  // and the limit of 10 is only handed on for reporting.
  AlertarOcorrencias("#1", "DadosServico", "", itens.Count(), kMaximoServicos);
  return no;
}

}  // namespace vero::documents::nfse
