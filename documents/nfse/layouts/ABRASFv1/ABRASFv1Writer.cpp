// The ABRASF 1.00 RPS. The element tables are in ABRASFv1Campos.h; this
// file holds the choices between groups and the provider's code texts.

#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Writer.h"

#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Ajustes.h"
#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Campos.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

using namespace abrasfv1;  // NOLINT: the layout's tables
namespace fnd = vero::foundation;

// Each row first passes through ComOcorrencia, which takes the writer into account, so the shared
// table stays the same for all writers while its occurrences vary. The order of the rows is the
// order of the elements in the XML.
template <typename G>
void Campos(TNFSeW_ABRASFv1& w, TVozuXmlNode& no, const G& g, std::span<const TCampoAjustado<G>> tabela) {
  for (const TCampoAjustado<G>& c : tabela) no.AppendChild(GerarCampo(w, ComOcorrencia(c, w), g));
}

}  // namespace

// Sets the layout's defaults, most of them occurrences handed to AddCampo or applied to table
// rows. It has to run before AplicarAjustesDaClasse, since a later call would overwrite the
// adjustments of the class.
void TNFSeW_ABRASFv1::ConfiguracaoABRASFv1() {
  OcorrNaturezaOperacao = 1;
  OcorrRegimeEspecialTributacao = 0;
  OcorrOptanteSimplesNacional = 1;
  OcorrIncentivadorCultural = 1;
  OcorrStatus = 1;
  OcorrOutrasInformacoes = -1;
  OcorrCodigoCnae = 0;
  OcorrCodigoTributacaoMunicipio = 0;
  OcorrInformacoesComplementares = -1;
  OcorrValorDeducoes = 0;
  OcorrValorTotalRecebido = -1;
  OcorrValorPis = 0;
  OcorrValorCofins = 0;
  OcorrValorInss = 0;
  OcorrValorIr = 0;
  OcorrValorCsll = 0;
  OcorrValorIss = 0;
  OcorrValorIssRetido = 0;
  OcorrOutrasRetencoes = 0;
  OcorrBaseCalculo = 0;
  OcorrAliquota = 0;
  OcorrValorLiquidoNfse = 0;
  OcorrValorIssRetidoFinal = -1;
  OcorrDescontoIncondicionado = 0;
  OcorrDescontoCondicionado = 0;
  OcorrInscMunicipalTomador = 0;
  OcorrInscEstadualTomador = -1;
  OcorrComplementoTomador = 0;
  OcorrCodigoPaisTomador = 0;
  OcorrTelefoneTomador = 0;
  OcorrEmailTomador = 0;
  // While this is false, GerarTomador leaves the group out for a taker that TomadorPreenchido
  // finds empty.
  GerarTomadorVazio = false;
  // GerarInfRps calls GerarEventos only when this is true, so a class that writes events must
  // switch it on as well as build the group.
  GerarGrupoEventos = false;
  PrefixoTag.clear();
}

// The row is chosen by ClassName(), so a derived writer gets its adjustments only under the exact
// name listed in the table. A class without a row keeps the layout's defaults.
void TNFSeW_ABRASFv1::AplicarAjustesDaClasse() {
  if (const auto* linha = AjustesDaClasse(AjustesABRASFv1(), ClassName()))
    AplicarAjustes<TNFSeW_ABRASFv1>(*this, linha->Ajustes, Provider.GetConfigGeral().Params);
}

// Three layers in rising precedence: base class, layout, then concrete class. Each may overwrite
// the one before, so the order of the calls decides the final values.
void TNFSeW_ABRASFv1::Configuracao() {
  TNFSeWClass::Configuracao();
  ConfiguracaoABRASFv1();
  AplicarAjustesDaClasse();
}


// Counterpart of the reader's ComQuebraDeLinha: line breaks in the note's free texts take the form
// the provider expects, and the note itself is not changed.
std::string TNFSeW_ABRASFv1::ComQuebraDoProvedor(std::string_view Texto) const {
  return fnd::ChangeLineBreak(Texto, Provider.GetConfigGeral().QuebradeLinha);
}

// Builds the tree from the note and leaves it in Document() as the result; the return value only
// tells whether there was a note. Configuracao must have run before, because the prefix, the
// formats and the occurrences used on the way come from it.
bool TNFSeW_ABRASFv1::GerarXml() {
  if (NFSe == nullptr) return false;
  // Cleared first so that the list holds only the alerts of this run.
  ListaDeAlertas().Clear();
  // The prefix has to be in place before the first CreateElement call below.
  SetPrefixo(PrefixoTag);
  auto raiz = CreateElement("Rps");
  const std::string& ns = Provider.GetConfigMsgDados().XmlRps.NameSpace;
  if (!ns.empty()) raiz->SetNamespace(ns, PrefixoTag);
  // Runs before any group is built, because GerarServico and GerarValores read the service data
  // from the note. With fdNenhum the note is written as it stands.
  if (FormatoDiscriminacao != TFormatoDiscriminacao::fdNenhum) TotalizarItensServico();
  raiz->AppendChild(GerarInfRps());
  // Ownership of the whole tree passes to the document here, and raiz is empty afterwards.
  Document().SetRoot(std::move(raiz));
  return true;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv1::GerarInfRps() {
  // Must come before the attribute is set, as InfID.ID is written a few lines below.
  DefinirIDRps();
  auto no = CreateElement("InfRps");
  const std::string& id = Provider.GetConfigGeral().NomeAtributoId;
  // A provider configured without an attribute name gets an InfRps without an identifier.
  if (!id.empty()) no->SetAttribute(id, NFSe->InfID.ID);
  // From here on the order of the AppendChild calls is the order of the elements in the document,
  // so a new field has to be inserted at its place in the layout and not simply at the end.
  no->AppendChild(GerarIdentificacaoRps());
  no->AppendChild(AddCampo(FormatoEmissao, "#4", "DataEmissao", 19, 19, 1, TVariant::DataHora(NFSe->DataEmissao),
                           "Data de Emissao"));
  no->AppendChild(AddCampo(TFormatoCampo::fcTexto, "#5", "NaturezaOperacao", 1, 3, OcorrNaturezaOperacao,
                           VozuNFSeXConversao::NaturezaOperacaoToStr(NFSe->NaturezaOperacao), "Natureza da Operacao"));
  no->AppendChild(AddCampo(
      TFormatoCampo::fcTexto, "#6", "RegimeEspecialTributacao", 1, 2, OcorrRegimeEspecialTributacao,
      Provider.RegimeEspecialTributacaoToStr(NFSe->RegimeEspecialTributacao), "Regime Especial de Tributacao"));
  no->AppendChild(AddCampo(TFormatoCampo::fcTexto, "#7", "OptanteSimplesNacional", 1, 1, OcorrOptanteSimplesNacional,
                           Provider.SimNaoToStr(NFSe->OptanteSimplesNacional), "Optante Simples Nacional"));
  no->AppendChild(AddCampo(TFormatoCampo::fcTexto, "#8", "IncentivadorCultural", 1, 1, OcorrIncentivadorCultural,
                           Provider.SimNaoToStr(NFSe->IncentivadorCultural), "Incentivador Cultural"));
  no->AppendChild(AddCampo(TFormatoCampo::fcTexto, "#9", "Status", 1, 1, OcorrStatus,
                           Provider.StatusRPSToStr(NFSe->StatusRps), "Status"));
  no->AppendChild(AddCampo(TFormatoCampo::fcTexto, "#10", "OutrasInformacoes", 1, 255, OcorrOutrasInformacoes,
                           ComQuebraDoProvedor(NFSe->OutrasInformacoes), "Outras Informacoes"));
  // This and several of the group methods below return null when the note has nothing for them,
  // and the result is passed straight to AppendChild.
  no->AppendChild(GerarRPSSubstituido());
  no->AppendChild(GerarServico());
  no->AppendChild(GerarPrestador());
  no->AppendChild(GerarTomador());
  no->AppendChild(GerarIntermediarioServico());
  no->AppendChild(GerarDestinatario());
  no->AppendChild(GerarDadosImovel());
  no->AppendChild(GerarCondicaoPagamento());
  no->AppendChild(GerarConstrucaoCivil());
  if (GerarGrupoEventos) no->AppendChild(GerarEventos());
  no->AppendChild(GerarComercioExterior());
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv1::GerarIdentificacaoRps() {
  auto no = CreateElement("IdentificacaoRps");
  GerarCampos(*this, *no, NFSe->IdentificacaoRps, kIdentificacaoRps);
  // Tipo follows the table rows and is written apart from them, because its text comes from the
  // provider's own code list.
  no->AppendChild(AddCampo(TFormatoCampo::fcTexto, "#3", "Tipo", 1, 1, 1,
                           Provider.TipoRPSToStr(NFSe->IdentificacaoRps.Tipo), "Tipo do RPS"));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv1::GerarRPSSubstituido() {
  const TIdentificacaoRps& s = NFSe->RpsSubstituido;
  // The number alone decides whether an RPS is being replaced; a series or type without a number
  // does not produce the group.
  if (s.Numero.empty()) return nullptr;
  auto no = CreateElement("RpsSubstituido");
  GerarCampos(*this, *no, s, kIdentificacaoRps);
  no->AppendChild(
      AddCampo(TFormatoCampo::fcTexto, "#3", "Tipo", 1, 1, 1, Provider.TipoRPSToStr(s.Tipo), "Tipo do RPS"));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv1::GerarServico() {
  const TDadosServico& s = NFSe->Servico;
  auto no = CreateElement("Servico");
  no->AppendChild(GerarValores());
  // The stored item code stays as it is; FormatoItemListaServico shapes only the text that is
  // written, and the reader normalizes it again on the way back.
  no->AppendChild(AddCampo(TFormatoCampo::fcTexto, "#29", "ItemListaServico", 1, 5, OcorrenciasItemListaServico,
                           FormatarItemServico(s.ItemListaServico, FormatoItemListaServico),
                           "Codigo do Item da Lista de Servicos"));
  Campos(*this, *no, s, std::span<const TCampoAjustado<TDadosServico>>(kServico));
  no->AppendChild(AddCampo(TFormatoCampo::fcTexto, "#32", "Discriminacao", 1, 2000, 1,
                           ComQuebraDoProvedor(s.Discriminacao), "Discriminacao do Servico"));
  // The value is a field of the note and not of the service, though the layout places it inside
  // Servico; LerServico mirrors this.
  no->AppendChild(AddCampo(TFormatoCampo::fcTexto, "#32", "InformacoesComplementares", 1, 2000,
                           OcorrInformacoesComplementares, ComQuebraDoProvedor(NFSe->InformacoesComplementares),
                           "Informacoes Complementares"));
  no->AppendChild(GerarMunicipioPrestacaoServico());
  // Receives the unfinished Servico node, so an override can append any number of elements after
  // the city code. Here it adds nothing.
  GerarItensServico(*no);
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv1::GerarMunicipioPrestacaoServico() {
  return AddCampo(TFormatoCampo::fcTexto, "#33", "CodigoMunicipio", 1, 7, 1,
                  fnd::OnlyNumber(NFSe->Servico.CodigoMunicipio), "Codigo do Municipio de Prestacao");
}

void TNFSeW_ABRASFv1::GerarItensServico(TVozuXmlNode&) {}

std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv1::GerarValores() {
  const TValores& v = NFSe->Servico.Valores;
  auto no = CreateElement("Valores");
  const std::span<const TCampoAjustado<TValores>> linhas(kValores);
  // The table is cut in three so that the two fields needing a conversion land in their places. If
  // the positions were 11 and 15, rows 0 to 10 would come first, then IssRetido, rows 11 to 14,
  // Aliquota and the rest. Adding or removing a row of kValores ahead of a cut means moving its
  // position too, and kPosIssRetido must not exceed kPosAliquota, or the unsigned difference would
  // wrap around.
  Campos(*this, *no, v, linhas.first(kPosIssRetido));
  no->AppendChild(AddCampo(TFormatoCampo::fcTexto, "#20", "IssRetido", 1, 1, 1, Provider.IssRetidoToStr(v.IssRetido),
                           "ISS Retido"));
  Campos(*this, *no, v, linhas.subspan(kPosIssRetido, kPosAliquota - kPosIssRetido));
  // The scaling chosen by DividirAliquota100 affects only the written value; v is const and keeps
  // the rate as stored.
  no->AppendChild(AddCampo(FormatoAliquota, "#25", "Aliquota", 1, 5, OcorrAliquota,
                           NormatizarAliquota(v.Aliquota, DividirAliquota100), "Aliquota"));
  Campos(*this, *no, v, linhas.subspan(kPosAliquota));
  return no;
}

// Unlike the taker and the intermediary, this group is created even if its fields are empty. The
// document goes through GerarCNPJ, not through GerarCPFCNPJ as for the other two parties.
std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv1::GerarPrestador() {
  const TDadosPrestador& p = NFSe->Prestador;
  auto no = CreateElement("Prestador");
  no->AppendChild(GerarCNPJ(p.IdentificacaoPrestador.CNPJCPF));
  no->AppendChild(AddCampo(TFormatoCampo::fcTexto, "#35", "InscricaoMunicipal", 1, 15, 0,
                           p.IdentificacaoPrestador.InscricaoMunicipal, "Inscricao Municipal"));
  return no;
}

// One of five fields is enough. Registrations, house number, city and CEP do not count, so a taker
// with only those is treated as empty.
bool TNFSeW_ABRASFv1::TomadorPreenchido() const {
  const TDadosTomador& t = NFSe->Tomador;
  return !t.IdentificacaoTomador.CNPJCPF.empty() || !t.RazaoSocial.empty() || !t.Endereco.Endereco.empty() ||
         !t.Contato.Telefone.empty() || !t.Contato.Email.empty();
}

std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv1::GerarTomador() {
  // GerarTomadorVazio forces the Tomador element itself, but the identification, address and
  // contact below still decide for themselves and may be left out.
  if (!GerarTomadorVazio && !TomadorPreenchido()) return nullptr;
  auto no = CreateElement("Tomador");
  no->AppendChild(GerarIdentificacaoTomador());
  no->AppendChild(AddCampo(TFormatoCampo::fcTexto, "#38", "RazaoSocial", 1, 115, 0, NFSe->Tomador.RazaoSocial,
                           "Razão social ou Nome"));
  no->AppendChild(GerarEnderecoTomador());
  no->AppendChild(GerarContatoTomador());
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv1::GerarIdentificacaoTomador() {
  const TIdentificacao& id = NFSe->Tomador.IdentificacaoTomador;
  // InscricaoEstadual and NIF do not open the group by themselves; they are written only along
  // with a document or a municipal registration.
  if (id.CNPJCPF.empty() && id.InscricaoMunicipal.empty()) return nullptr;
  auto no = CreateElement("IdentificacaoTomador");
  // The group may exist through the municipal registration alone, in which case no document
  // element is added.
  if (!id.CNPJCPF.empty()) no->AppendChild(GerarCPFCNPJ(id.CNPJCPF));
  no->AppendChild(AddCampo(TFormatoCampo::fcTexto, "#37", "InscricaoMunicipal", 1, 15, OcorrInscMunicipalTomador,
                           id.InscricaoMunicipal, "Inscricao Municipal"));
  no->AppendChild(AddCampo(TFormatoCampo::fcTexto, "#37", "InscricaoEstadual", 1, 20, OcorrInscEstadualTomador,
                           id.InscricaoEstadual, "Inscricao Estadual"));
  no->AppendChild(AddCampo(TFormatoCampo::fcTexto, "#37", "Nif", 1, 40, 0, id.NIF, "NIF"));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv1::GerarEnderecoTomador() {
  const TEndereco& e = NFSe->Tomador.Endereco;
  // Complemento is not among the fields tested, so a complement alone does not produce an address.
  if (e.Endereco.empty() && e.Numero.empty() && e.Bairro.empty() && e.CodigoMunicipio.empty() && e.UF.empty() &&
      e.CEP.empty())
    return nullptr;
  auto no = CreateElement("Endereco");
  std::span<const TDescricaoCampo<TEndereco>> linhas(kEnderecoTomador);
  // Relies on the complement being row 2 of kEnderecoTomador: rows 0 and 1 go out unchanged, then
  // the complement, then row 3 onwards. Reordering that table requires changing these numbers.
  GerarCampos(*this, *no, e, linhas.first(2));
  // A copy of the row takes the writer's occurrence, leaving the table shared with the reader and
  // other writers untouched.
  TDescricaoCampo<TEndereco> complemento = linhas[2];
  complemento.Ocorrencias = OcorrComplementoTomador;
  no->AppendChild(GerarCampo(*this, complemento, e));
  GerarCampos(*this, *no, e, linhas.subspan(3));
  GerarCodigoMunicipioTomador(*no);
  // Written after the city code and Uf, which is why the CEP is not part of the main address
  // table.
  GerarCampos(*this, *no, e, kCepTomador);
  return no;
}

void TNFSeW_ABRASFv1::GerarCodigoMunicipioTomador(TVozuXmlNode& Endereco) {
  const TEndereco& e = NFSe->Tomador.Endereco;
  Endereco.AppendChild(AddCampo(TFormatoCampo::fcTexto, "#43", "CodigoMunicipio", 7, 7, 0,
                                fnd::OnlyNumber(e.CodigoMunicipio), "Codigo do Municipio"));
  Endereco.AppendChild(AddCampo(TFormatoCampo::fcTexto, "#44", "Uf", 2, 2, 0, e.UF, "UF"));
  // The country code goes out only for city code 9999999 or where the configuration sets its
  // occurrence to 1. For city 3550308 under the default occurrence of 0, the element is not
  // generated at all.
  if (e.CodigoMunicipio == "9999999" || OcorrCodigoPaisTomador == 1)
    Endereco.AppendChild(
        AddCampo(TFormatoCampo::fcInteiro, "#45", "CodigoPais", 4, 4, OcorrCodigoPaisTomador, e.CodigoPais, "Pais"));
}

std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv1::GerarContatoTomador() {
  const TContato& c = NFSe->Tomador.Contato;
  // Both fields must be empty for the group to disappear; with just one of them, the table's
  // occurrences govern how the other is treated.
  if (c.Telefone.empty() && c.Email.empty()) return nullptr;
  auto no = CreateElement("Contato");
  Campos(*this, *no, c, std::span<const TCampoAjustado<TContato>>(kContatoTomador));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv1::GerarIntermediarioServico() {
  const TDadosIntermediario& i = NFSe->Intermediario;
  // An intermediary with neither document nor name is no intermediary: an
  // empty group would make every RPS invalid.
  if (i.IdentificacaoIntermediario.CNPJCPF.empty() && i.RazaoSocial.empty()) return nullptr;
  auto no = CreateElement("IntermediarioServico");
  no->AppendChild(AddCampo(TFormatoCampo::fcTexto, "#48", "RazaoSocial", 1, 115, 1, i.RazaoSocial,
                           "Razao Social do Intermediario"));
  no->AppendChild(GerarCPFCNPJ(i.IdentificacaoIntermediario.CNPJCPF));
  no->AppendChild(AddCampo(TFormatoCampo::fcTexto, "#50", "InscricaoMunicipal", 1, 15, 0,
                           i.IdentificacaoIntermediario.InscricaoMunicipal, "Inscricao Municipal"));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv1::GerarConstrucaoCivil() {
  // CodigoObra decides for the whole group: other construction data without it is not written. The
  // group goes out under the regular spelling, which LerConstrucaoCivil tries first.
  if (NFSe->ConstrucaoCivil.CodigoObra.empty()) return nullptr;
  return GerarGrupo(*this, "ConstrucaoCivil", NFSe->ConstrucaoCivil, kConstrucaoCivil);
}

// Reached only with GerarGrupoEventos set; the null result means that switching the flag on adds
// no content until a class overrides this method.
std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv1::GerarEventos() { return nullptr; }
std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv1::GerarEnderecoEvento() { return nullptr; }
std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv1::GerarEnderecoExteriorEvento() { return nullptr; }
// GerarInfRps already calls this one, GerarDestinatario, GerarDadosImovel and
// GerarComercioExterior at fixed places, so an override needs only to return its group to have it
// placed in the document.
std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv1::GerarCondicaoPagamento() { return nullptr; }
std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv1::GerarDestinatario() { return nullptr; }
std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv1::GerarDadosImovel() { return nullptr; }
std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv1::GerarComercioExterior() { return nullptr; }

}  // namespace vero::documents::nfse
