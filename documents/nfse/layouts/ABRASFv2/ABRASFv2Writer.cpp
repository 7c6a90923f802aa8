// The shared ABRASF 2.0x RPS. Element lengths follow the 2.02 schema; each
// element sits under its occurrence setting (ABRASFv2Writer.h).

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Writer.h"

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Campos.h"
#include "documents/nfse/layouts/Comum/Anexar.h"
#include "documents/nfse/VozuNFSeXIni.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

namespace fnd = vero::foundation;
using F = TFormatoCampo;

}  // namespace

// Builds the RPS document as an XML tree, and writes parts of the note as INI sections.
// Configuracao restores the default settings, which a derived class then changes; GerarXml adjusts
// some of them to the layout version and builds the tree from the root down. Most groups are
// tables of rows that GerarLinhas walks in order, a row being either a field or a call that adds a
// whole group. Data comes from the shared NFSe object, whose InfID.ID is also rewritten on the
// way, so the order of the Id steps matters.
void TNFSeW_ABRASFv2::Configuracao() {
  TNFSeWClass::Configuracao();
  FormatoEmissao = F::fcData;
  FormatoCompetencia = F::fcData;
  // Puts the whole settings part back to its defaults and leaves the rest of the writer alone. A
  // derived class has to make its changes after this call, since any made before would be wiped.
  static_cast<TAjustesABRASFv2&>(*this) = TAjustesABRASFv2{};
}

// Settings hold the occurrence as a 32-bit number and AddCampo takes 16 bits; the narrowing is
// done here once, so the methods below can pass a setting as it is.
std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv2::Campo(TFormatoCampo Tipo, std::string_view ID, std::string_view Tag,
                                                     int16_t Min, int16_t Max, int32_t Ocorrencias,
                                                     const TVariant& Valor, std::string_view Descricao) {
  return AddCampo(Tipo, ID, Tag, Min, Max, static_cast<int16_t>(Ocorrencias), Valor, Descricao);
}

// The counterpart of the reader's Trocar: line breaks leave as the provider's QuebradeLinha
// marker, which the reader turns back into CR LF.
std::string TNFSeW_ABRASFv2::TextoComQuebras(const std::string& texto) const {
  return fnd::ChangeLineBreak(texto, Provider.GetConfigGeral().QuebradeLinha);
}

bool TNFSeW_ABRASFv2::GerarXml() {
  if (NFSe == nullptr) return false;
  // Alerts belong to one generation, so those of the previous note are dropped first.
  ListaDeAlertas().Clear();
  // These settings depend on the version and are assigned on each run, after Configuracao. A value
  // given there to GerarNifTomador or OcorrCodigoMunicipioIntermediario is therefore replaced.
  // Under ve203 GerarEnderecoExteriorTomador is not assigned and keeps what the settings gave it.
  switch (VersaoNFSe) {
    case TVersaoNFSe::ve203:
      GerarNifTomador = true;
      OcorrCodigoMunicipioIntermediario = 1;
      break;
    case TVersaoNFSe::ve204:
      GerarNifTomador = true;
      GerarEnderecoExteriorTomador = true;
      OcorrCodigoMunicipioIntermediario = 1;
      break;
    default:
      GerarNifTomador = false;
      GerarEnderecoExteriorTomador = false;
      OcorrCodigoMunicipioIntermediario = -1;
      break;
  }
  SetPrefixo(PrefixoTag);
  // Two elements are called Rps: this root, which wraps the declaration, and the one GerarRps
  // builds for the identification of the RPS.
  auto raiz = CreateElement("Rps");
  // An empty namespace makes the node raise: a provider without one must
  // turn GerarNSRps off.
  if (GerarNSRps) raiz->SetNamespace(Provider.GetConfigMsgDados().XmlRps.NameSpace, PrefixoTag);
  // Comes before the declaration is built, because the rows read the note's values at the moment
  // they run.
  if (FormatoDiscriminacao != TFormatoDiscriminacao::fdNenhum) TotalizarItensServico();
  raiz->AppendChild(GerarInfDeclaracaoPrestacaoServico());
  // The document takes over the finished tree; raiz is empty from here on.
  Document().SetRoot(std::move(raiz));
  return true;
}

std::string TNFSeW_ABRASFv2::DefinirNameSpaceDeclaracao() { return {}; }

// Creates the declaration element with its namespace and Id but without content. The namespace is
// set only if there is one, since an empty one would make the node raise.
std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv2::AbrirDeclaracao() {
  const std::string ns = DefinirNameSpaceDeclaracao();
  auto no = CreateElement("InfDeclaracaoPrestacaoServico");
  if (!ns.empty()) no->SetNamespace(ns);
  // Runs before the attribute is written, as the attribute takes its text from InfID.ID. It runs
  // even when no attribute is wanted, so the note holds the declaration's Id in either case.
  DefinirIDDeclaracao();
  const std::string& atributo = Provider.GetConfigGeral().NomeAtributoId;
  if (GerarIdDeclaracao && !atributo.empty()) no->SetAttribute(atributo, NFSe->InfID.ID);
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv2::GerarInfDeclaracaoPrestacaoServico() {
  auto no = AbrirDeclaracao();
  GerarLinhas(*no, LinhasDeclaracao());
  return no;
}

TTabelaV2 TNFSeW_ABRASFv2::LinhasDeclaracao() const { return abrasfv2::kDeclaracao; }

// InfID.ID is one field used for two Ids. It is set to the Id of the RPS, copied into the
// attribute and set back to the declaration's. Without the last step, code that reads the note
// afterwards would find the Id of the RPS. With GerarIdRps off the field is not touched.
std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv2::GerarRps() {
  auto no = CreateElement("Rps");
  const std::string& atributo = Provider.GetConfigGeral().NomeAtributoId;
  if (GerarIdRps && !atributo.empty()) {
    DefinirIDRps();
    no->SetAttribute(atributo, NFSe->InfID.ID);
    // The declaration keeps its own Id.
    DefinirIDDeclaracao();
  }
  GerarLinhas(*no, abrasfv2::kRps);
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv2::GerarIdentificacaoRPS() {
  auto no = CreateElement("IdentificacaoRps");
  GerarLinhas(*no, abrasfv2::kIdentificacaoRps);
  return no;
}

// Takes its occurrence from a setting, unlike Status below, which is fixed at 1.
std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv2::GerarTipoRps() {
  return Campo(F::fcTexto, "#3", "Tipo", 1, 1, OcorrTipoRps, Provider.TipoRPSToStr(NFSe->IdentificacaoRps.Tipo),
               "Tipo do RPS");
}

std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv2::GerarStatus() {
  return Campo(F::fcTexto, "#4", "Status", 1, 1, 1, Provider.StatusRPSToStr(NFSe->StatusRps), "Status do RPS");
}

std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv2::GerarRPSSubstituido() {
  // The number decides: a series or type without a number produces no group. Null stands for a
  // group that is left out, here and in the methods below.
  if (NFSe->RpsSubstituido.Numero.empty()) return nullptr;
  auto no = CreateElement("RpsSubstituido");
  GerarLinhas(*no, abrasfv2::kRpsSubstituido);
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv2::GerarServico() {
  auto no = CreateElement("Servico");
  // Valores goes in ahead of the detail rows and does not depend on GerarDetalhesServico; with
  // that setting off the service consists of its values alone.
  Anexar(*no, GerarValores());
  if (GerarDetalhesServico) GerarLinhas(*no, LinhasServico());
  return no;
}

TTabelaV2 TNFSeW_ABRASFv2::LinhasServico() const { return abrasfv2::kServico; }

// Turns a table into child elements of no. Row order is element order, which a schema sequence
// depends on, so moving a row changes the document.
void TNFSeW_ABRASFv2::GerarLinhas(TVozuXmlNode& no, TTabelaV2 linhas) {
  for (const TLinhaV2& l : linhas) {
    // A group row gets the writer and the parent node and adds its own content; the field part of
    // such a row is not used.
    if (l.Grupo != nullptr) {
      l.Grupo(*this, no);
      continue;
    }
    // The row is copied because the table is shared by all notes. If the table says 1 and
    // Ocorrencia returns 0, the copy holds 0 for this call and the table still says 1. Ajustar
    // runs second, so it sees the occurrence already settled and can still change it.
    TDescricaoCampo<TNFSeW_ABRASFv2> c = l.Campo;
    if (l.Ocorrencia != nullptr) c.Ocorrencias = l.Ocorrencia(*this);
    if (l.Ajustar != nullptr) l.Ajustar(*this, c);
    Anexar(no, GerarCampo(*this, c, *this));
  }
}

std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv2::GerarValores() {
  auto no = CreateElement("Valores");
  GerarLinhas(*no, LinhasValores());
  return no;
}

TTabelaV2 TNFSeW_ABRASFv2::LinhasValores() const { return abrasfv2::kValores; }

std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv2::GerarCodigoPaisServico() {
  return Campo(F::fcInteiro, "#35", "CodigoPais", 4, 4, OcorrCodigoPaisServico, NFSe->Servico.CodigoPais,
               "Código do País");
}

std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv2::GerarPrestador() {
  auto no = CreateElement("Prestador");
  GerarLinhas(*no, abrasfv2::kPrestador);
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv2::GerarTomador() {
  const TDadosTomador& t = NFSe->Tomador;
  const TIdentificacao& id = t.IdentificacaoTomador;
  // Any one of these six values is enough for the group. A taker known just by a foreign tax
  // number is written, while one that has nothing but a municipal registration is not.
  if (id.CNPJCPF.empty() && id.NIF.empty() && t.RazaoSocial.empty() && t.Endereco.Endereco.empty() &&
      t.Contato.Telefone.empty() && t.Contato.Email.empty())
    return nullptr;
  auto no = CreateElement(TagTomador);
  GerarLinhas(*no, abrasfv2::kTomador);
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv2::GerarIdentificacaoTomador() {
  const TIdentificacao& id = NFSe->Tomador.IdentificacaoTomador;
  // NIF is not tested, because it is not part of this group: a taker with only a NIF gets the
  // outer group without an identification inside it.
  if (id.CNPJCPF.empty() && id.InscricaoMunicipal.empty() && id.InscricaoEstadual.empty()) return nullptr;
  auto no = CreateElement("IdentificacaoTomador");
  GerarLinhas(*no, abrasfv2::kIdentificacaoTomador);
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv2::GerarEnderecoTomador() {
  const TEndereco& e = NFSe->Tomador.Endereco;
  // A complement or a country code alone does not open the group; one of the six fields tested
  // here must be filled.
  if (e.Endereco.empty() && e.Numero.empty() && e.Bairro.empty() && e.CodigoMunicipio.empty() && e.UF.empty() &&
      e.CEP.empty())
    return nullptr;
  auto no = CreateElement("Endereco");
  GerarLinhas(*no, LinhasEnderecoTomador());
  return no;
}

TTabelaV2 TNFSeW_ABRASFv2::LinhasEnderecoTomador() const { return abrasfv2::kEnderecoDoTomador; }

std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv2::GerarEnderecoExterior() {
  // The foreign address is a single text kept in the street field, so that field alone decides.
  // This is also where the reader stores EnderecoCompletoExterior.
  if (NFSe->Tomador.Endereco.Endereco.empty()) return nullptr;
  auto no = CreateElement("EnderecoExterior");
  GerarLinhas(*no, abrasfv2::kEnderecoExterior);
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv2::GerarCodigoPaisTomador() {
  return Campo(F::fcInteiro, "#44", "CodigoPais", 4, 4, OcorrCodigoPaisTomador, NFSe->Tomador.Endereco.CodigoPais,
               "Código do País");
}

// Whenever the country is known (see kEnderecoExterior).
std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv2::GerarCodigoPaisTomadorExterior() {
  // The occurrence is fixed at 0 and does not follow OcorrCodigoPaisTomador, so a setting made for
  // the national address does not affect the foreign one.
  return Campo(F::fcInteiro, "#38", "CodigoPais", 4, 4, 0, NFSe->Tomador.Endereco.CodigoPais, "Código do País");
}

std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv2::GerarContatoTomador() {
  const TContato& c = NFSe->Tomador.Contato;
  // A phone number or an e-mail is enough; the group is left out when both are empty.
  if (c.Telefone.empty() && c.Email.empty()) return nullptr;
  auto no = CreateElement("Contato");
  GerarLinhas(*no, abrasfv2::kContatoTomador);
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv2::GerarIntermediarioServico() {
  const TDadosIntermediario& i = NFSe->Intermediario;
  // The document or the name is enough. A municipal registration or city code alone does not
  // create the group.
  if (i.IdentificacaoIntermediario.CNPJCPF.empty() && i.RazaoSocial.empty()) return nullptr;
  auto no = CreateElement(TagIntermediario);
  GerarLinhas(*no, abrasfv2::kIntermediario);
  return no;
}

// Has no emptiness test of its own: the element is created whenever it is asked for, and its rows
// decide what goes inside.
std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv2::GerarIdentificacaoIntermediarioServico() {
  auto no = CreateElement("IdentificacaoIntermediario");
  GerarLinhas(*no, abrasfv2::kIdentificacaoIntermediario);
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_ABRASFv2::GerarConstrucaoCivil() {
  const TDadosConstrucaoCivil& c = NFSe->ConstrucaoCivil;
  if (c.CodigoObra.empty() && c.Art.empty()) return nullptr;
  auto no = CreateElement("ConstrucaoCivil");
  GerarLinhas(*no, abrasfv2::kConstrucaoCivil);
  return no;
}

void TNFSeW_ABRASFv2::GerarINIConstrucaoCivil(vero::rtl::TCustomIniFile& AINIRec) {
  const TDadosConstrucaoCivil& c = NFSe->ConstrucaoCivil;
  // Without a CodigoObra the section is not written, and LerINIConstrucaoCivil, finding no
  // section, leaves its fields alone.
  if (c.CodigoObra.empty()) return;
  AINIRec.WriteString("ConstrucaoCivil", "CodigoObra", c.CodigoObra);
  AINIRec.WriteString("ConstrucaoCivil", "Art", c.Art);
}

void TNFSeW_ABRASFv2::GerarINIDadosServico(vero::rtl::TCustomIniFile& AINIRec) {
  const TDadosServico& s = NFSe->Servico;
  constexpr std::string_view kSecao = "Servico";
  AINIRec.WriteString(kSecao, "ItemListaServico", s.ItemListaServico);
  AINIRec.WriteString(kSecao, "xItemListaServico", s.xItemListaServico);
  AINIRec.WriteString(kSecao, "CodigoCnae", s.CodigoCnae);
  AINIRec.WriteString(kSecao, "CodigoTributacaoMunicipio", s.CodigoTributacaoMunicipio);
  AINIRec.WriteString(kSecao, "CodigoServicoNacional", s.CodigoServicoNacional);
  // An INI value is a single line, so breaks are replaced here and restored by LerINIDadosServico.
  // Both sides need the same provider settings for the text to come back unchanged.
  AINIRec.WriteString(kSecao, "Discriminacao", TrocarQuebraDeLinha(Provider, s.Discriminacao));
  AINIRec.WriteString(kSecao, "CodigoMunicipio", s.CodigoMunicipio);
  AINIRec.WriteInteger(kSecao, "MunicipioIncidencia", s.MunicipioIncidencia);
  AINIRec.WriteString(kSecao, "xMunicipioIncidencia", s.xMunicipioIncidencia);
  AINIRec.WriteString(kSecao, "MunicipioPrestacaoServico", s.MunicipioPrestacaoServico);
  AINIRec.WriteFloat(kSecao, "ValorTotalRecebido", s.ValorTotalRecebido);
  AINIRec.WriteString(kSecao, "CodigoNBS", s.CodigoNBS);
  AINIRec.WriteString(kSecao, "ResponsavelRetencao", Provider.ResponsavelRetencaoToStr(s.ResponsavelRetencao));
  AINIRec.WriteInteger(kSecao, "CodigoPais", s.CodigoPais);
}

void TNFSeW_ABRASFv2::GerarINIValores(vero::rtl::TCustomIniFile& AINIRec) {
  const TValores& v = NFSe->Servico.Valores;
  constexpr std::string_view kSecao = "Valores";
  // The values are split into two lists so that ISSRetido, which is text, keeps its place between
  // ValorCsll and OutrasRetencoes. Zero amounts are written too. Together the lists hold the keys
  // that LerINIValores reads, so a change in one calls for the same change in the other.
  const std::pair<std::string_view, double> valores[] = {
      {"ValorServicos", v.ValorServicos}, {"ValorDeducoes", v.ValorDeducoes}, {"ValorPis", v.ValorPis},
      {"ValorCofins", v.ValorCofins},     {"ValorInss", v.ValorInss},         {"ValorIr", v.ValorIr},
      {"ValorCsll", v.ValorCsll}};
  for (const auto& [chave, valor] : valores) AINIRec.WriteFloat(kSecao, chave, valor);
  AINIRec.WriteString(kSecao, "ISSRetido", Provider.IssRetidoToStr(v.IssRetido));
  const std::pair<std::string_view, double> depois[] = {{"OutrasRetencoes", v.OutrasRetencoes},
                                                        {"BaseCalculo", v.BaseCalculo},
                                                        {"Aliquota", v.Aliquota},
                                                        {"ValorIss", v.ValorIss},
                                                        {"ValorIssRetido", v.ValorIssRetido},
                                                        {"ValorLiquidoNfse", v.ValorLiquidoNfse},
                                                        {"ValorTotalNotaFiscal", v.ValorTotalNotaFiscal},
                                                        {"ValorTotalTributos", v.ValorTotalTributos},
                                                        {"RetencoesFederais", v.RetencoesFederais}};
  for (const auto& [chave, valor] : depois) AINIRec.WriteFloat(kSecao, chave, valor);
}

void TNFSeW_ABRASFv2::GerarINIItens(vero::rtl::TCustomIniFile& AINIRec) {
  const TItemServicoCollection& itens = NFSe->Servico.ItemServico;
  for (int i = 0; i < itens.Count(); ++i) {
    const TItemServicoCollectionItem& it = *itens.Items(i);
    // Sections are numbered from 1 while the collection counts from 0, so item 0 goes to section
    // 1. The numbers have no gaps, which LerINIItens relies on because it stops at the first
    // missing section.
    const std::string secao = NomeSecaoNumerada("Itens", i + 1, 3);
    AINIRec.WriteString(secao, "Descricao", TrocarQuebraDeLinha(Provider, it.Descricao));
    AINIRec.WriteString(secao, "ItemListaServico", it.ItemListaServico);
    AINIRec.WriteString(secao, "xItemListaServico", it.xItemListaServico);
    AINIRec.WriteFloat(secao, "Quantidade", it.Quantidade);
    AINIRec.WriteFloat(secao, "ValorUnitario", it.ValorUnitario);
    AINIRec.WriteFloat(secao, "ValorIss", it.ValorISS);
    AINIRec.WriteFloat(secao, "Aliquota", it.Aliquota);
    AINIRec.WriteFloat(secao, "BaseCalculo", it.BaseCalculo);
    AINIRec.WriteFloat(secao, "ValorTotal", it.ValorTotal);
  }
}

}  // namespace vero::documents::nfse
