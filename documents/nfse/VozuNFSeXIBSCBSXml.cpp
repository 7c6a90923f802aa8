// The tax-reform groups of the DPS (TNFSe::IBSCBS) and of the NFS-e
// (TNFSe::infNFSe.IBSCBS) in XML, for every layout: one field table per
// group, walked by the writer base and the reader base. Hand-written code
// is only for the choices between groups (which identifier, which address,
// which document) and for the writer's occurrence and tag settings.

#include <span>

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/nfse/VozuNFSeXIBSCBSCampos.h"
#include "documents/nfse/VozuNFSeXReader.h"
#include "documents/nfse/VozuNFSeXWriter.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfse {

namespace {

using namespace campos;  // NOLINT: the tables of this file
using F = TFormatoCampo;

constexpr std::string_view kMaisQueOMaximo = "Número de ocorrências maior que o máximo permitido - Máximo ";

// One row written with the writer's occurrence (and tag) for it.
template <typename G>
void CampoComOcorrencia(TVozuXmlWriter& w, TVozuXmlNode& no, TDescricaoCampo<G> c, const G& g, int16_t ocorrencias,
                        std::string_view tag = {}) {
  c.Ocorrencias = ocorrencias;
  if (!tag.empty()) c.Tag = tag;
  no.AppendChild(GerarCampo(w, c, g));
}

template <typename G>
void Campo(TVozuXmlWriter& w, TVozuXmlNode& no, const TDescricaoCampo<G>& c, const G& g) {
  no.AppendChild(GerarCampo(w, c, g));
}

// CNPJ/CPF, else NIF, else cNaoNIF (rows 0 and 1 of the table).
template <typename G>
void Identificador(TVozuXmlWriter& w, TVozuXmlNode& no, const G& g, const TDescricaoCampo<G>* tabela) {
  if (!g.CNPJCPF.empty())
    no.AppendChild(w.AddCampoCNPJCPF("", "", g.CNPJCPF, true, true));
  else if (!g.NIF.empty())
    Campo(w, no, tabela[0], g);
  else
    Campo(w, no, tabela[1], g);
}

// CNPJ, or CPF when that is blank, by local name.
std::string LerCNPJCPFLocal(const TVozuXmlNode* no) {
  std::string r = LerTextoFilho(no, "CNPJ");
  if (vero::rtl::Trim(r).empty()) r = LerTextoFilho(no, "CPF");
  return r;
}

template <typename G>
void Ler(G& g, const TVozuXmlNode* no, Tabela<G> tabela) {
  LerCampos(g, no, tabela, TBuscaCampo::NomeLocal);
}

}  // namespace

void TNFSeWClass::AlertarOcorrencias(std::string_view ID, std::string_view Tag, std::string_view Descricao,
                                     int Quantidade, int Maximo) {
  if (Quantidade > Maximo) AdicionarAlerta(ID, Tag, Descricao, std::string(kMaisQueOMaximo) + std::to_string(Maximo));
}

bool GrupoIBSCBSPreenchido(const TIBSCBSDPS& IBSCBS) {
  return !IBSCBS.dest.RazaoSocial.empty() || !IBSCBS.imovel.cCIB.empty() || !IBSCBS.imovel.Endereco.CEP.empty() ||
         !IBSCBS.imovel.Endereco.endExt.cEndPost.empty() ||
         IBSCBS.valores.trib.gIBSCBS.CST != TCSTIBSCBS::cstNenhum;
}

// ======== writer ========

std::unique_ptr<TVozuXmlNode> TNFSeWClass::GerarXMLIBSCBS(const TIBSCBSDPS& IBSCBS) {
  auto no = CreateElement(TagIBSCBS);
  CampoComOcorrencia(*this, *no, kIBSCBSDPS[0], IBSCBS, OcorrenciasfinNFSe);
  CampoComOcorrencia(*this, *no, kIBSCBSDPS[1], IBSCBS, OcorrenciasindFinal);
  CampoComOcorrencia(*this, *no, kIBSCBSDPS[2], IBSCBS, OcorrenciascIndOp);
  CampoComOcorrencia(*this, *no, kIBSCBSDPS[3], IBSCBS, OcorrenciastpOper);
  if (IBSCBS.gRefNFSe.Count() > 0) no->AppendChild(GerarXMLgRefNFSe(IBSCBS.gRefNFSe));
  Campo(*this, *no, kIBSCBSDPS[4], IBSCBS);
  CampoComOcorrencia(*this, *no, kIBSCBSDPS[5], IBSCBS, OcorrenciasindDest);
  if (!IBSCBS.dest.RazaoSocial.empty() && GerarDest) no->AppendChild(GerarXMLDestinatario(IBSCBS.dest));
  if (GerarImovel && (!IBSCBS.imovel.cCIB.empty() || !IBSCBS.imovel.Endereco.Logradouro.empty()))
    no->AppendChild(GerarXMLImovel(IBSCBS.imovel));
  no->AppendChild(GerarXMLValores(IBSCBS.valores));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeWClass::GerarXMLgRefNFSe(const TgRefNFSeCollection& gRefNFSe) {
  AlertarOcorrencias("BB02", "gRefNFSe", "Chave da NFS-e referenciada", gRefNFSe.Count(), 99);
  // Under its plain name, whatever prefix the writer has.
  auto no = Document().CreateElement("gRefNFSe");
  for (int i = 0; i < gRefNFSe.Count(); ++i)
    no->AppendChild(AddCampo(F::fcTexto, "", "refNFSe", 50, 50, 1, gRefNFSe.Items(i)->refNFSe,
                             "Chave da NFS-e referenciada"));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeWClass::GerarXMLDestinatario(const TDadosdaPessoa& dest) {
  auto no = CreateElement("dest");
  Identificador(*this, *no, dest, kDest);
  Campo(*this, *no, kDest[2], dest);
  no->AppendChild(GerarXMLEnderecoDestinatario(dest.Endereco));
  Campo(*this, *no, kDest[3], dest);
  Campo(*this, *no, kDest[4], dest);
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeWClass::GerarXMLEnderecoDestinatario(const Tender& ender) {
  if (ender.endNac.CodigoMunicipio == 0 && ender.endExt.CodigoPais == 0) return nullptr;
  auto no = CreateElement("end");
  if (ender.endNac.CodigoMunicipio != 0)
    no->AppendChild(GerarXMLEnderecoNacional(ender.endNac));
  else
    no->AppendChild(GerarXMLEnderecoExterior(ender.endExt));
  GerarCampos(*this, *no, ender, kEnder);
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeWClass::GerarXMLEnderecoNacional(const TendNac& endNac) {
  if (endNac.CEP.empty()) return nullptr;
  return GerarGrupo(*this, "endNac", endNac, kEndNac);
}

std::unique_ptr<TVozuXmlNode> TNFSeWClass::GerarXMLEnderecoExterior(const TendExt& endExt) {
  return GerarGrupo(*this, "endExt", endExt, kEndExt);
}

std::unique_ptr<TVozuXmlNode> TNFSeWClass::GerarXMLImovel(const TDadosimovel& imovel) {
  if (imovel.cCIB.empty() && imovel.Endereco.CEP.empty() && imovel.Endereco.endExt.cEndPost.empty()) return nullptr;
  auto no = CreateElement("imovel");
  Campo(*this, *no, kImovel[0], imovel);
  if (!imovel.cCIB.empty())
    Campo(*this, *no, kImovel[1], imovel);
  else
    no->AppendChild(GerarXMLEnderecoImovel(imovel.Endereco));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeWClass::GerarXMLEnderecoImovel(const TenderImovel& ender) {
  auto no = CreateElement("end");
  if (!ender.CEP.empty())
    Campo(*this, *no, kEnderImovel[0], ender);
  else
    no->AppendChild(GerarXMLEnderecoExteriorImovel(ender.endExt));
  GerarCampos(*this, *no, ender, kRuaImovel);
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeWClass::GerarXMLEnderecoExteriorImovel(const TendExt& endExt) {
  return GerarGrupo(*this, "endExt", endExt, kEndExtImovel);
}

std::unique_ptr<TVozuXmlNode> TNFSeWClass::GerarXMLValores(const Tvalorestrib& valores) {
  auto no = CreateElement("valores");
  if (valores.gReeRepRes.documentos.Count() > 0 && GerarReeRepRes)
    no->AppendChild(GerarXMLgReeRepRes(valores.gReeRepRes));
  no->AppendChild(GerarXMLtrib(valores.trib));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeWClass::GerarXMLgReeRepRes(const TgReeRepRes& /*gReeRepRes*/) {
  auto no = CreateElement("gReeRepRes");
  std::vector<std::unique_ptr<TVozuXmlNode>> documentos;
  GerarXMLDocumentos(documentos);
  for (auto& d : documentos) no->AppendChild(std::move(d));
  return no;
}

void TNFSeWClass::GerarXMLDocumentos(std::vector<std::unique_ptr<TVozuXmlNode>>& nodes) {
  nodes.clear();
  const TdocumentosCollection& documentos = NFSe->IBSCBS.valores.gReeRepRes.documentos;
  for (int i = 0; i < documentos.Count(); ++i) {
    const TdocumentosCollectionItem& d = *documentos.Items(i);
    auto no = CreateElement("documentos");
    if (!d.dFeNacional.chaveDFe.empty())
      no->AppendChild(GerarXMLdFeNacional(d.dFeNacional));
    else if (d.docFiscalOutro.cMunDocFiscal > 0)
      no->AppendChild(GerarXMLdocFiscalOutro(d.docFiscalOutro));
    else if (!d.docOutro.nDoc.empty())
      no->AppendChild(GerarXMLdocOutro(d.docOutro));
    if (!d.fornec.xNome.empty()) no->AppendChild(GerarXMLfornec(d.fornec));
    GerarXMLCamposDocumento(*no, d);
    nodes.push_back(std::move(no));
  }
  AlertarOcorrencias("#1", "documentos", "", documentos.Count(), 1000);
}

void TNFSeWClass::GerarXMLCamposDocumento(TVozuXmlNode& no, const TdocumentosCollectionItem& d) {
  GerarCampos(*this, no, d, kDocumento);
}

std::unique_ptr<TVozuXmlNode> TNFSeWClass::GerarXMLdFeNacional(const TdFeNacional& dFeNacional) {
  return GerarGrupo(*this, "dFeNacional", dFeNacional, kDFeNacional);
}

std::unique_ptr<TVozuXmlNode> TNFSeWClass::GerarXMLdocFiscalOutro(const TdocFiscalOutro& docFiscalOutro) {
  return GerarGrupo(*this, "docFiscalOutro", docFiscalOutro, kDocFiscalOutro);
}

std::unique_ptr<TVozuXmlNode> TNFSeWClass::GerarXMLdocOutro(const TdocOutro& docOutro) {
  return GerarGrupo(*this, "docOutro", docOutro, kDocOutro);
}

std::unique_ptr<TVozuXmlNode> TNFSeWClass::GerarXMLfornec(const Tfornec& fornec) {
  auto no = CreateElement("fornec");
  Identificador(*this, *no, fornec, kFornec);
  Campo(*this, *no, kFornec[2], fornec);
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeWClass::GerarXMLtrib(const Ttrib& trib) {
  auto no = CreateElement("trib");
  no->AppendChild(GerarXMLgIBSCBS(trib.gIBSCBS));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeWClass::GerarXMLgIBSCBS(const TgIBSCBS& gIBSCBS) {
  auto no = CreateElement("gIBSCBS");
  CampoComOcorrencia(*this, *no, kGIBSCBS[0], gIBSCBS, OcorrenciasCST, TagCST);
  Campo(*this, *no, kGIBSCBS[1], gIBSCBS);
  CampoComOcorrencia(*this, *no, kGIBSCBS[2], gIBSCBS, OcorrenciascCredPres);
  const TgTribRegular& regular = gIBSCBS.gTribRegular;
  if (regular.CSTReg != TCSTIBSCBS::cstNenhum && !regular.cClassTribReg.empty() && GerarTribRegular)
    no->AppendChild(GerarXMLgTribRegular(regular));
  const TgDif& dif = gIBSCBS.gDif;
  if ((dif.pDifUF > 0 || dif.pDifMun > 0 || dif.pDifCBS > 0) && GerarDif) no->AppendChild(GerarXMLgDif(dif));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeWClass::GerarXMLgTribRegular(const TgTribRegular& gTribRegular) {
  auto no = CreateElement("gTribRegular");
  CampoComOcorrencia(*this, *no, kGTribRegular[0], gTribRegular, OcorrenciasCSTReg, TagCSTReg);
  Campo(*this, *no, kGTribRegular[1], gTribRegular);
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeWClass::GerarXMLgDif(const TgDif& gDif) {
  return GerarGrupo(*this, "gDif", gDif, kGDif);
}

std::unique_ptr<TVozuXmlNode> TNFSeWClass::GerarXMLIBSCBSNFSe() {
  const TIBSCBSNfse& i = NFSe->infNFSe.IBSCBS;
  auto no = GerarGrupo(*this, "IBSCBS", i, kIBSCBSNFSe);
  no->AppendChild(GerarXMLValoresNFSe(i.valores));
  no->AppendChild(GerarXMLtotCIBS(i.totCIBS));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeWClass::GerarXMLValoresNFSe(const TvaloresIBSCBS& valores) {
  auto no = GerarGrupo(*this, "valores", valores, kValoresNFSe);
  no->AppendChild(GerarXMLuf(valores.uf));
  no->AppendChild(GerarXMLmun(valores.mun));
  no->AppendChild(GerarXMLfed(valores.fed));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeWClass::GerarXMLuf(const TUF& uf) { return GerarGrupo(*this, "uf", uf, kUF); }

std::unique_ptr<TVozuXmlNode> TNFSeWClass::GerarXMLmun(const TMun& mun) {
  return GerarGrupo(*this, "mun", mun, kMun);
}

std::unique_ptr<TVozuXmlNode> TNFSeWClass::GerarXMLfed(const TFed& fed) {
  return GerarGrupo(*this, "fed", fed, kFed);
}

std::unique_ptr<TVozuXmlNode> TNFSeWClass::GerarXMLtotCIBS(const TtotCIBS& totCIBS) {
  auto no = GerarGrupo(*this, "totCIBS", totCIBS, kTotCIBS);
  no->AppendChild(GerarXMLgIBS(totCIBS.gIBS));
  no->AppendChild(GerarXMLgCBS(totCIBS.gCBS));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeWClass::GerarXMLgIBS(const TgIBS& gIBS) {
  auto no = GerarGrupo(*this, "gIBS", gIBS, kGIBS);
  no->AppendChild(GerarXMLgIBSUFTot(gIBS.gIBSUFTot));
  no->AppendChild(GerarXMLgIBSMunTot(gIBS.gIBSMunTot));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeWClass::GerarXMLgIBSUFTot(const TgIBSUFTot& gIBSUFTot) {
  return GerarGrupo(*this, "gIBSUFTot", gIBSUFTot, kGIBSUFTot);
}

std::unique_ptr<TVozuXmlNode> TNFSeWClass::GerarXMLgIBSMunTot(const TgIBSMunTot& gIBSMunTot) {
  return GerarGrupo(*this, "gIBSMunTot", gIBSMunTot, kGIBSMunTot);
}

std::unique_ptr<TVozuXmlNode> TNFSeWClass::GerarXMLgCBS(const TgCBS& gCBS) {
  return GerarGrupo(*this, "gCBS", gCBS, kGCBS);
}

// ======== reader ========

void TNFSeRClass::LerXMLIBSCBS(const TVozuXmlNode* ANode, TIBSCBSDPS& IBSCBS) {
  if (ANode == nullptr) return;
  Ler(IBSCBS, ANode, kIBSCBSAntesRef);
  // Plain names: a prefixed gRefNFSe is not this group.
  if (const TVozuXmlNode* ref = ANode->ChildNodes().Find("gRefNFSe"))
    for (const TVozuXmlNode* r : ref->ChildNodes().FindAll("refNFSe")) LerXMLgRefNFSe(r);
  Ler(IBSCBS, ANode, kIBSCBSDepoisRef);
  LerXMLDestinatario(FilhoLocal(ANode, "dest"), IBSCBS.dest);
  LerXMLImovel(FilhoLocal(ANode, "imovel"), IBSCBS.imovel);
  LerXMLValores(FilhoLocal(ANode, "valores"), IBSCBS.valores);
}

void TNFSeRClass::LerXMLgRefNFSe(const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  NFSe->IBSCBS.gRefNFSe.New()->refNFSe = LerConteudo(ANode, F::fcTexto).AsString();
}

void TNFSeRClass::LerXMLDestinatario(const TVozuXmlNode* ANode, TDadosdaPessoa& dest) {
  if (ANode == nullptr) return;
  dest.CNPJCPF = LerCNPJCPFLocal(ANode);
  Ler(dest, ANode, std::span(kDest, 3));
  LerXMLEnderecoDestinatario(FilhoLocal(ANode, "end"), dest.Endereco);
  Ler(dest, ANode, std::span(kDest + 3, 2));
}

void TNFSeRClass::LerXMLEnderecoDestinatario(const TVozuXmlNode* ANode, Tender& Endereco) {
  if (ANode == nullptr) return;
  LerXMLEnderecoNacional(FilhoLocal(ANode, "endNac"), Endereco.endNac);
  LerXMLEnderecoExterior(FilhoLocal(ANode, "endExt"), Endereco.endExt);
  Ler(Endereco, ANode, kEnder);
}

void TNFSeRClass::LerXMLEnderecoNacional(const TVozuXmlNode* ANode, TendNac& endNac) {
  if (ANode == nullptr) return;
  Ler(endNac, ANode, kEndNac);
}

void TNFSeRClass::LerXMLEnderecoExterior(const TVozuXmlNode* ANode, TendExt& endExt) {
  if (ANode == nullptr) return;
  Ler(endExt, ANode, kEndExt);
}

void TNFSeRClass::LerXMLImovel(const TVozuXmlNode* ANode, TDadosimovel& imovel) {
  if (ANode == nullptr) return;
  Ler(imovel, ANode, kImovel);
  LerXMLEnderecoImovel(FilhoLocal(ANode, "end"), imovel.Endereco);
}

void TNFSeRClass::LerXMLEnderecoImovel(const TVozuXmlNode* ANode, TenderImovel& Endereco) {
  if (ANode == nullptr) return;
  Ler(Endereco, ANode, std::span(kEnderImovel, 1));
  LerXMLEnderecoExteriorImovel(FilhoLocal(ANode, "endExt"), Endereco.endExt);
  Ler(Endereco, ANode, kRuaImovel);
}

void TNFSeRClass::LerXMLEnderecoExteriorImovel(const TVozuXmlNode* ANode, TendExt& endExt) {
  if (ANode == nullptr) return;
  Ler(endExt, ANode, kEndExtImovel);
}

void TNFSeRClass::LerXMLValores(const TVozuXmlNode* ANode, Tvalorestrib& valores) {
  if (ANode == nullptr) return;
  LerXMLDocumentos(FilhoLocal(ANode, "gReeRepRes"), valores.gReeRepRes);
  LerXMLtrib(FilhoLocal(ANode, "trib"), valores.trib);
}

void TNFSeRClass::LerXMLDocumentos(const TVozuXmlNode* ANode, TgReeRepRes& gReeRepRes) {
  if (ANode == nullptr) return;
  for (const TVozuXmlNode* no : ANode->ChildNodes().FindAllLocal("documentos")) {
    TdocumentosCollectionItem& d = *gReeRepRes.documentos.New();
    LerXMLdFeNacional(FilhoLocal(no, "dFeNacional"), d.dFeNacional);
    LerXMLdocFiscalOutro(FilhoLocal(no, "docFiscalOutro"), d.docFiscalOutro);
    LerXMLdocOutro(FilhoLocal(no, "docOutro"), d.docOutro);
    LerXMLfornec(FilhoLocal(no, "fornec"), d.fornec);
    Ler(d, no, kDocumento);
  }
}

void TNFSeRClass::LerXMLdFeNacional(const TVozuXmlNode* ANode, TdFeNacional& dFeNacional) {
  if (ANode == nullptr) return;
  Ler(dFeNacional, ANode, kDFeNacional);
}

void TNFSeRClass::LerXMLdocFiscalOutro(const TVozuXmlNode* ANode, TdocFiscalOutro& docFiscalOutro) {
  if (ANode == nullptr) return;
  Ler(docFiscalOutro, ANode, kDocFiscalOutro);
}

void TNFSeRClass::LerXMLdocOutro(const TVozuXmlNode* ANode, TdocOutro& docOutro) {
  if (ANode == nullptr) return;
  Ler(docOutro, ANode, kDocOutro);
}

void TNFSeRClass::LerXMLfornec(const TVozuXmlNode* ANode, Tfornec& fornec) {
  if (ANode == nullptr) return;
  fornec.CNPJCPF = LerCNPJCPFLocal(ANode);
  Ler(fornec, ANode, kFornec);
}

void TNFSeRClass::LerXMLtrib(const TVozuXmlNode* ANode, Ttrib& trib) {
  if (ANode == nullptr) return;
  LerXMLgIBSCBS(FilhoLocal(ANode, "gIBSCBS"), trib.gIBSCBS);
}

void TNFSeRClass::LerXMLgIBSCBS(const TVozuXmlNode* ANode, TgIBSCBS& gIBSCBS) {
  if (ANode == nullptr) return;
  Ler(gIBSCBS, ANode, kGIBSCBS);
  LerXMLgTribRegular(FilhoLocal(ANode, "gTribRegular"), gIBSCBS.gTribRegular);
  LerXMLgDif(FilhoLocal(ANode, "gDif"), gIBSCBS.gDif);
}

void TNFSeRClass::LerXMLgTribRegular(const TVozuXmlNode* ANode, TgTribRegular& gTribRegular) {
  if (ANode == nullptr) return;
  Ler(gTribRegular, ANode, kGTribRegular);
}

void TNFSeRClass::LerXMLgDif(const TVozuXmlNode* ANode, TgDif& gDif) {
  if (ANode == nullptr) return;
  Ler(gDif, ANode, kGDif);
}

void TNFSeRClass::LerXMLIBSCBSNFSe(const TVozuXmlNode* ANode, TIBSCBSNfse& IBSCBS) {
  if (ANode == nullptr) return;
  Ler(IBSCBS, ANode, std::span(kIBSCBSNFSe, 2));
  std::string uf;
  ObterNomeMunicipio(IBSCBS.cLocalidadeIncid, uf);
  IBSCBS.UFLocalidadeIncid = uf;
  Ler(IBSCBS, ANode, std::span(kIBSCBSNFSe + 2, 1));
  LerXMLValoresNFSe(FilhoLocal(ANode, "valores"), IBSCBS.valores);
  LerXMLtotCIBS(FilhoLocal(ANode, "totCIBS"), IBSCBS.totCIBS);
}

void TNFSeRClass::LerXMLValoresNFSe(const TVozuXmlNode* ANode, TvaloresIBSCBS& valores) {
  if (ANode == nullptr) return;
  Ler(valores, ANode, kValoresNFSe);
  LerXMLuf(FilhoLocal(ANode, "uf"), valores.uf);
  LerXMLmun(FilhoLocal(ANode, "mun"), valores.mun);
  LerXMLfed(FilhoLocal(ANode, "fed"), valores.fed);
}

void TNFSeRClass::LerXMLuf(const TVozuXmlNode* ANode, TUF& uf) {
  if (ANode != nullptr) Ler(uf, ANode, kUF);
}

void TNFSeRClass::LerXMLmun(const TVozuXmlNode* ANode, TMun& mun) {
  if (ANode != nullptr) Ler(mun, ANode, kMun);
}

void TNFSeRClass::LerXMLfed(const TVozuXmlNode* ANode, TFed& fed) {
  if (ANode != nullptr) Ler(fed, ANode, kFed);
}

void TNFSeRClass::LerXMLtotCIBS(const TVozuXmlNode* ANode, TtotCIBS& totCIBS) {
  if (ANode == nullptr) return;
  Ler(totCIBS, ANode, kTotCIBS);
  LerXMLgTribRegularNFSe(FilhoLocal(ANode, "gTribRegular"), totCIBS.gTribRegular);
  LerXMLgTribCompraGov(FilhoLocal(ANode, "gTribCompraGov"), totCIBS.gTribCompraGov);
  LerXMLgIBS(FilhoLocal(ANode, "gIBS"), totCIBS.gIBS);
  LerXMLgCBS(FilhoLocal(ANode, "gCBS"), totCIBS.gCBS);
}

void TNFSeRClass::LerXMLgTribRegularNFSe(const TVozuXmlNode* ANode, TgTribRegularNFSe& gTribRegular) {
  if (ANode != nullptr) Ler(gTribRegular, ANode, kGTribRegularNFSe);
}

void TNFSeRClass::LerXMLgTribCompraGov(const TVozuXmlNode* ANode, TgTribCompraGov& gTribCompraGov) {
  if (ANode != nullptr) Ler(gTribCompraGov, ANode, kGTribCompraGov);
}

void TNFSeRClass::LerXMLgIBS(const TVozuXmlNode* ANode, TgIBS& gIBS) {
  if (ANode == nullptr) return;
  Ler(gIBS, ANode, kGIBS);
  LerXMLgIBSCredPres(FilhoLocal(ANode, "gIBSCredPres"), gIBS.gIBSCredPres);
  LerXMLgIBSUFTot(FilhoLocal(ANode, "gIBSUFTot"), gIBS.gIBSUFTot);
  LerXMLgIBSMunTot(FilhoLocal(ANode, "gIBSMunTot"), gIBS.gIBSMunTot);
}

void TNFSeRClass::LerXMLgIBSCredPres(const TVozuXmlNode* ANode, TgIBSCredPres& gIBSCredPres) {
  if (ANode != nullptr) Ler(gIBSCredPres, ANode, kGIBSCredPres);
}

void TNFSeRClass::LerXMLgIBSUFTot(const TVozuXmlNode* ANode, TgIBSUFTot& gIBSUFTot) {
  if (ANode != nullptr) Ler(gIBSUFTot, ANode, kGIBSUFTot);
}

void TNFSeRClass::LerXMLgIBSMunTot(const TVozuXmlNode* ANode, TgIBSMunTot& gIBSMunTot) {
  if (ANode != nullptr) Ler(gIBSMunTot, ANode, kGIBSMunTot);
}

void TNFSeRClass::LerXMLgCBS(const TVozuXmlNode* ANode, TgCBS& gCBS) {
  if (ANode == nullptr) return;
  LerXMLgCBSCredPres(FilhoLocal(ANode, "gCBSCredPres"), gCBS.gCBSCredPres);
  Ler(gCBS, ANode, kGCBS);
}

void TNFSeRClass::LerXMLgCBSCredPres(const TVozuXmlNode* ANode, TgCBSCredPres& gCBSCredPres) {
  if (ANode != nullptr) Ler(gCBSCredPres, ANode, kGCBSCredPres);
}

}  // namespace vero::documents::nfse
