// The ISSFortaleza RPS; the element tables are in ISSFortalezaCampos.h.

#include "documents/nfse/layouts/ISSFortaleza/ISSFortalezaWriter.h"

#include <string>

#include "documents/nfse/layouts/ISSFortaleza/ISSFortalezaCampos.h"

namespace vero::documents::nfse {

namespace {

using namespace issfortaleza;  // NOLINT: the layout's tables

// Writes a single row, for groups where other elements stand between the rows or where a row
// depends on a condition.
template <typename G>
void Campo(TVozuXmlWriter& w, TVozuXmlNode& no, const TDescricaoCampo<G>& c, const G& g) {
  no.AppendChild(GerarCampo(w, c, g));
}

// The row is taken by value so that the occurrence from the writer's settings changes a copy; the
// shared table is constexpr and stays as declared.
template <typename G>
void CampoComOcorrencia(TVozuXmlWriter& w, TVozuXmlNode& no, TDescricaoCampo<G> c, const G& g, int16_t ocorrencia) {
  c.Ocorrencias = ocorrencia;
  no.AppendChild(GerarCampo(w, c, g));
}

// CpfCnpj, else Nif, else NaoNif (rows 0 and 1 of the party's table).
template <typename G>
void Identificacao(TNFSeW_ISSFortaleza& w, TVozuXmlNode& no, const G& g, const std::string& cnpjcpf,
                   const std::string& nif, Tabela<G> tabela) {
  // Exactly one of the three is written. A filled cnpjcpf hides the NIF, and NaoNif is the
  // fallback when both are empty, whatever reason code g holds.
  if (!cnpjcpf.empty())
    no.AppendChild(w.GerarCPFCNPJ(cnpjcpf));
  else if (!nif.empty())
    Campo(w, no, tabela[0], g);
  else
    Campo(w, no, tabela[1], g);
}

}  // namespace

std::unique_ptr<TVozuXmlNode> TNFSeW_ISSFortaleza::GerarInfRps() {
  auto no = TNFSeW_ABRASFv1::GerarInfRps();
  // Appended after the inherited children, so IbsCbs closes InfRps.
  if (GrupoIBSCBSPreenchido(NFSe->IBSCBS)) no->AppendChild(GerarXMLIBSCBS(NFSe->IBSCBS));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_ISSFortaleza::GerarServico() {
  auto no = TNFSeW_ABRASFv1::GerarServico();
  no->AppendChild(AddCampo(TFormatoCampo::fcTexto, "#1", "CodigoNbs", 1, 9, 0, NFSe->Servico.CodigoNBS, "Código NBS"));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_ISSFortaleza::GerarConstrucaoCivil() {
  auto no = TNFSeW_ABRASFv1::GerarConstrucaoCivil();
  const TEndereco& e = NFSe->ConstrucaoCivil.Endereco;
  // The inherited method may return null when there is no construction group, and then the address
  // is dropped too. The street decides: an address with a CEP but no street is not written.
  if (no != nullptr && !e.Endereco.empty()) no->AppendChild(GerarGrupo(*this, "Endereco", e, kEnderecoObra));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_ISSFortaleza::GerarEventos() {
  const TEvento& e = NFSe->Servico.Evento;
  // The name alone marks an event as present; dates or an address without it are ignored, and the
  // caller gets null.
  if (e.xNome.empty()) return nullptr;
  auto no = GerarGrupo(*this, "Eventos", e, kEventos);
  no->AppendChild(GerarEnderecoEvento());
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_ISSFortaleza::GerarEnderecoEvento() {
  return GerarGrupo(*this, "Endereco", NFSe->Servico.Evento.Endereco, kEnderecoEvento);
}

std::unique_ptr<TVozuXmlNode> TNFSeW_ISSFortaleza::GerarComercioExterior() {
  const TComExterior& c = NFSe->Servico.ComExterior;
  // A currency code of zero or less counts as no export, even if other export members are filled.
  if (c.tpMoeda <= 0) return nullptr;
  return GerarGrupo(*this, "Exportacao", c, kExportacao);
}

// The order of the calls is the order of the elements: rows 0 to 3, the referenced notes, rows 4
// and 5, then recipient, property and values. The caller has already checked that the group is
// filled, and Valores is written in all cases.
std::unique_ptr<TVozuXmlNode> TNFSeW_ISSFortaleza::GerarXMLIBSCBS(const TIBSCBSDPS& IBSCBS) {
  auto no = CreateElement("IbsCbs");
  const std::span<const TDescricaoCampo<TIBSCBSDPS>> linhas(kIbsCbs);
  GerarCampos(*this, *no, IBSCBS, linhas.first(4));
  if (IBSCBS.gRefNFSe.Count() > 0) {
    // The limit of 99 is passed for the alert only; the loop below does not stop there, so 100
    // keys give 100 elements.
    AlertarOcorrencias("BB02", "GrupoNFSeReferenciada", "Chave da NFS-e referenciada", IBSCBS.gRefNFSe.Count(), 99);
    // The group under its plain name; its keys take the writer's prefix.
    auto ref = Document().CreateElement("GrupoNFSeReferenciada");
    for (int i = 0; i < IBSCBS.gRefNFSe.Count(); ++i)
      ref->AppendChild(AddCampo(TFormatoCampo::fcTexto, "#1", "ChaveNFSeReferenciada", 50, 50, 1,
                                IBSCBS.gRefNFSe.Items(i)->refNFSe, "Chave da NFS-e referenciada"));
    no->AppendChild(std::move(ref));
  }
  Campo(*this, *no, linhas[4], IBSCBS);
  // Replaces the occurrence 1 of the IndDest row with the writer's setting.
  CampoComOcorrencia(*this, *no, linhas[5], IBSCBS, OcorrenciasindDest);
  // A recipient needs both a name and the GerarDest setting; a CNPJ without a name is not enough.
  if (!IBSCBS.dest.RazaoSocial.empty() && GerarDest) no->AppendChild(GerarXMLDestinatario(IBSCBS.dest));
  const TDadosimovel& imovel = IBSCBS.imovel;
  if (!imovel.cCIB.empty() || !imovel.Endereco.Logradouro.empty()) no->AppendChild(GerarImovel(imovel));
  no->AppendChild(GerarXMLValores(IBSCBS.valores));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_ISSFortaleza::GerarImovel(const TDadosimovel& imovel) {
  const TenderImovel& e = imovel.Endereco;
  // A property with a street but no CIB, CEP or foreign postal code passes the caller's test and
  // still gives null here, so the caller may append null.
  if (imovel.cCIB.empty() && e.CEP.empty() && e.endExt.cEndPost.empty()) return nullptr;
  auto no = CreateElement("Imovel");
  Campo(*this, *no, kImovel[0], imovel);
  // The CIB takes precedence: when it is filled, the address is left out even if it is complete.
  if (!imovel.cCIB.empty())
    Campo(*this, *no, kImovel[1], imovel);
  else if (!e.CEP.empty() || !e.endExt.cEndPost.empty())
    no->AppendChild(GerarGrupo(*this, "Endereco", e, kEnderecoImovel));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_ISSFortaleza::GerarXMLDestinatario(const TDadosdaPessoa& dest) {
  auto no = CreateElement("Destinatario");
  Identificacao<TDadosdaPessoa>(*this, *no, dest, dest.CNPJCPF, dest.NIF, kDestinatario);
  Campo(*this, *no, kDestinatario[2], dest);
  const Tender& e = dest.Endereco;
  // A street alone does not bring the address out; it takes a national municipality code or a
  // foreign country code.
  if (e.endNac.CodigoMunicipio != 0 || e.endExt.CodigoPais != 0) {
    auto end = GerarGrupo(*this, "Endereco", e, kRuaDestinatario);
    GerarCampos(*this, *end, e.endNac, kMunicipioDestinatario);
    no->AppendChild(std::move(end));
  }
  if (!dest.Telefone.empty() || !dest.Email.empty())
    no->AppendChild(GerarGrupo(*this, "Contato", dest, kContatoDestinatario));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_ISSFortaleza::GerarXMLValores(const Tvalorestrib& valores) {
  auto no = CreateElement("Valores");
  if (valores.gReeRepRes.documentos.Count() > 0) {
    auto grupo = CreateElement("GrupoReeRepRes");
    std::vector<std::unique_ptr<TVozuXmlNode>> documentos;
    // The documents come from NFSe, not from the valores argument tested above. Both are the same
    // object when called from GerarXMLIBSCBS with the note's own group; another Tvalorestrib would
    // have its count tested but the note's documents written.
    GerarXMLDocumentos(documentos);
    for (auto& d : documentos) grupo->AppendChild(std::move(d));
    no->AppendChild(std::move(grupo));
  }
  auto tributos = CreateElement("TributosIbsCbs");
  tributos->AppendChild(GerarXMLgIBSCBS(valores.trib.gIBSCBS));
  no->AppendChild(std::move(tributos));
  return no;
}

void TNFSeW_ISSFortaleza::GerarXMLDocumentos(std::vector<std::unique_ptr<TVozuXmlNode>>& nodes) {
  nodes.clear();
  const TdocumentosCollection& documentos = NFSe->IBSCBS.valores.gReeRepRes.documentos;
  for (int i = 0; i < documentos.Count(); ++i) {
    const TdocumentosCollectionItem& d = *documentos.Items(i);
    auto no = CreateElement("Documentos");
    // The first filled kind wins, in this order: electronic key, municipality of another fiscal
    // document, number of some other document. With both a key and a municipality filled, the
    // key's group goes out alone.
    if (!d.dFeNacional.chaveDFe.empty())
      no->AppendChild(GerarGrupo(*this, "DocumentosFiscaisEletronicos", d.dFeNacional, kDFeNacional));
    else if (d.docFiscalOutro.cMunDocFiscal > 0)
      no->AppendChild(GerarGrupo(*this, "DocumentosFiscaisOutro", d.docFiscalOutro, kDocFiscalOutro));
    else if (!d.docOutro.nDoc.empty())
      no->AppendChild(GerarGrupo(*this, "DocumentosOutro", d.docOutro, kDocOutro));
    // The supplier depends on its name; a CNPJ without xNome is not written.
    if (!d.fornec.xNome.empty()) {
      auto f = CreateElement("Fornecedor");
      Identificacao<Tfornec>(*this, *f, d.fornec, d.fornec.CNPJCPF, d.fornec.NIF, kFornecedor);
      Campo(*this, *f, kFornecedor[2], d.fornec);
      no->AppendChild(std::move(f));
    }
    GerarCampos(*this, *no, d, kDocumento);
    nodes.push_back(std::move(no));
  }
  // Checked after the loop, with all documents already built; the limit of 1000 does not shorten
  // the list.
  AlertarOcorrencias("#1", "Documentos", "", documentos.Count(), 1000);
}

std::unique_ptr<TVozuXmlNode> TNFSeW_ISSFortaleza::GerarXMLgIBSCBS(const TgIBSCBS& gIBSCBS) {
  auto no = CreateElement("GrupoIbsCbs");
  Campo(*this, *no, kGrupoIbsCbs[0], gIBSCBS);
  Campo(*this, *no, kGrupoIbsCbs[1], gIBSCBS);
  // The setting stands in for the table's occurrence 0, as with IndDest.
  CampoComOcorrencia(*this, *no, kGrupoIbsCbs[2], gIBSCBS, OcorrenciascCredPres);
  const TgTribRegular& regular = gIBSCBS.gTribRegular;
  if (regular.CSTReg != TCSTIBSCBS::cstNenhum && GerarTribRegular)
    no->AppendChild(GerarGrupo(*this, "GrupoInfoTributacaoRegular", regular, kTribRegular));
  const TgDif& dif = gIBSCBS.gDif;
  // Negative percentages do not count as filled, and the GerarDif setting can suppress the group
  // even when a percentage is positive.
  if ((dif.pDifUF > 0 || dif.pDifMun > 0 || dif.pDifCBS > 0) && GerarDif)
    no->AppendChild(GerarGrupo(*this, "GrupoDiferimento", dif, kDiferimento));
  return no;
}

}  // namespace vero::documents::nfse
