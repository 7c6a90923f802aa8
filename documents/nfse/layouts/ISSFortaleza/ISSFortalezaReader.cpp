// Reading the ISSFortaleza groups through the layout's tables
// (ISSFortalezaCampos.h).

#include "documents/nfse/layouts/ISSFortaleza/ISSFortalezaReader.h"

#include "documents/nfse/layouts/ISSFortaleza/ISSFortalezaCampos.h"

namespace vero::documents::nfse {

namespace {

using namespace issfortaleza;  // NOLINT: the layout's tables

// Accepts a null parent so that lookups can be nested without a test between them, as
// LerConstrucaoCivil does. The match ignores a namespace prefix, and null means the element is
// absent.
const TVozuXmlNode* Filho(const TVozuXmlNode* pai, std::string_view nome) {
  return pai == nullptr ? nullptr : pai->ChildNodes().FindLocal(nome);
}

// An absent group leaves g as it was, so callers can pass the result of Filho straight in.
template <typename G>
void Ler(G& g, const TVozuXmlNode* no, Tabela<G> tabela) {
  if (no != nullptr) LerCampos(g, no, tabela, TBuscaCampo::NomeLocal);
}

// CNPJ or CPF as direct children, else in the CpfCnpj group the writer
// makes.
std::string CnpjCpf(const TVozuXmlNode* no) {
  // Direct children come first, and a CNPJ wins over a CPF. The names differ in case between the
  // two forms: "CNPJ" as a direct child, "Cnpj" inside the group.
  std::string r = LerTextoFilho(no, "CNPJ");
  if (r.empty()) r = LerTextoFilho(no, "CPF");
  if (!r.empty()) return r;
  // g may be null here, so this relies on LerTextoFilho giving an empty text for a null node; an
  // empty result then means that neither form was found.
  const TVozuXmlNode* g = Filho(no, "CpfCnpj");
  r = LerTextoFilho(g, "Cnpj");
  return r.empty() ? LerTextoFilho(g, "Cpf") : r;
}

}  // namespace

// ANode is the parent of InfRps, not InfRps itself. The inherited reading runs first and the
// IbsCbs group is added to the same note.
void TNFSeR_ISSFortaleza::LerInfRps(const TVozuXmlNode* ANode) {
  TNFSeR_ABRASFv1::LerInfRps(ANode);
  const TVozuXmlNode* inf = Filho(ANode, "InfRps");
  if (inf != nullptr) LerXMLIbsCbs(inf);
}

void TNFSeR_ISSFortaleza::LerXMLIbsCbs(const TVozuXmlNode* InfRps) {
  const TVozuXmlNode* no = Filho(InfRps, "IbsCbs");
  if (no == nullptr) return;
  TIBSCBSDPS& g = NFSe->IBSCBS;
  // Takes all six rows in one pass, although the writer puts the referenced notes between rows 3
  // and 4.
  Ler(g, no, kIbsCbs);
  // Written without the writer's prefix, and found only so.
  if (const TVozuXmlNode* ref = no->ChildNodes().Find("GrupoNFSeReferenciada")) {
    for (const TVozuXmlNode* chave : ref->ChildNodes())
      if (chave->Name() == "ChaveNFSeReferenciada") LerXMLgRefNFSe(chave);
  }
  LerXMLDestinatario(Filho(no, "Destinatario"), g.dest);
  LerXMLImovel(Filho(no, "Imovel"), g.imovel);
  LerXMLValores(Filho(no, "Valores"), g.valores);
}

void TNFSeR_ISSFortaleza::LerXMLDestinatario(const TVozuXmlNode* ANode, TDadosdaPessoa& dest) {
  if (ANode == nullptr) return;
  // Assigned even when nothing is found, so a recipient identified by Nif or NaoNif ends up with
  // an empty CNPJCPF.
  dest.CNPJCPF = CnpjCpf(ANode);
  Ler(dest, ANode, kDestinatario);
  if (const TVozuXmlNode* end = Filho(ANode, "Endereco")) {
    Ler(dest.Endereco, end, kRuaDestinatario);
    // The same element is read twice because its children belong to two objects, the address and
    // its endNac.
    Ler(dest.Endereco.endNac, end, kMunicipioDestinatario);
  }
  if (const TVozuXmlNode* contato = Filho(ANode, "Contato")) {
    // Read by name and not through kContatoDestinatario, so the text is kept as it stands in the
    // XML, punctuation included.
    dest.Telefone = LerTextoFilho(contato, "Telefone");
    dest.Email = LerTextoFilho(contato, "Email");
  }
}

void TNFSeR_ISSFortaleza::LerXMLImovel(const TVozuXmlNode* ANode, TDadosimovel& imovel) {
  if (ANode == nullptr) return;
  Ler(imovel, ANode, kImovel);
  // Unlike the writer, which chooses between the CIB and the address, this takes both if both are
  // present.
  Ler(imovel.Endereco, Filho(ANode, "Endereco"), kEnderecoImovel);
}

void TNFSeR_ISSFortaleza::LerXMLValores(const TVozuXmlNode* ANode, Tvalorestrib& valores) {
  if (ANode == nullptr) return;
  LerXMLDocumentos(Filho(ANode, "GrupoReeRepRes"), valores.gReeRepRes);
  LerXMLtrib(Filho(ANode, "TributosIbsCbs"), valores.trib);
}

void TNFSeR_ISSFortaleza::LerXMLDocumentos(const TVozuXmlNode* ANode, TgReeRepRes& gReeRepRes) {
  if (ANode == nullptr) return;
  for (const TVozuXmlNode* no : ANode->ChildNodes()) {
    if (no->LocalName() != "Documentos") continue;
    // One new item per Documentos element. The list is not cleared first, so reading into the same
    // object again adds to the items already there.
    TdocumentosCollectionItem& d = *gReeRepRes.documentos.New();
    // The writer makes at most one of these three groups; all are tried here, and the absent ones
    // leave their objects untouched.
    LerXMLdFeNacional(Filho(no, "DocumentosFiscaisEletronicos"), d.dFeNacional);
    LerXMLdocFiscalOutro(Filho(no, "DocumentosFiscaisOutro"), d.docFiscalOutro);
    LerXMLdocOutro(Filho(no, "DocumentosOutro"), d.docOutro);
    LerXMLfornec(Filho(no, "Fornecedor"), d.fornec);
    Ler(d, no, kDocumento);
  }
}

void TNFSeR_ISSFortaleza::LerXMLdFeNacional(const TVozuXmlNode* ANode, TdFeNacional& dFeNacional) {
  Ler(dFeNacional, ANode, kDFeNacional);
}

void TNFSeR_ISSFortaleza::LerXMLdocFiscalOutro(const TVozuXmlNode* ANode, TdocFiscalOutro& docFiscalOutro) {
  Ler(docFiscalOutro, ANode, kDocFiscalOutro);
}

void TNFSeR_ISSFortaleza::LerXMLdocOutro(const TVozuXmlNode* ANode, TdocOutro& docOutro) {
  Ler(docOutro, ANode, kDocOutro);
}

// Needs its own null test, unlike the three methods above, because CNPJCPF is assigned before Ler
// gets to check the node.
void TNFSeR_ISSFortaleza::LerXMLfornec(const TVozuXmlNode* ANode, Tfornec& fornec) {
  if (ANode == nullptr) return;
  fornec.CNPJCPF = CnpjCpf(ANode);
  Ler(fornec, ANode, kFornecedor);
}

void TNFSeR_ISSFortaleza::LerXMLtrib(const TVozuXmlNode* ANode, Ttrib& trib) {
  if (ANode != nullptr) LerXMLgIBSCBS(Filho(ANode, "GrupoIbsCbs"), trib.gIBSCBS);
}

void TNFSeR_ISSFortaleza::LerXMLgIBSCBS(const TVozuXmlNode* ANode, TgIBSCBS& gIBSCBS) {
  if (ANode == nullptr) return;
  Ler(gIBSCBS, ANode, kGrupoIbsCbs);
  LerXMLgTribRegular(Filho(ANode, "GrupoInfoTributacaoRegular"), gIBSCBS.gTribRegular);
  LerXMLgDif(Filho(ANode, "GrupoDiferimento"), gIBSCBS.gDif);
}

void TNFSeR_ISSFortaleza::LerXMLgTribRegular(const TVozuXmlNode* ANode, TgTribRegular& gTribRegular) {
  Ler(gTribRegular, ANode, kTribRegular);
}

void TNFSeR_ISSFortaleza::LerXMLgDif(const TVozuXmlNode* ANode, TgDif& gDif) { Ler(gDif, ANode, kDiferimento); }

void TNFSeR_ISSFortaleza::LerServico(const TVozuXmlNode* ANode) {
  TNFSeR_ABRASFv1::LerServico(ANode);
  // With a Servico element but no CodigoNbs in it, the code is set to empty; without Servico it is
  // left alone.
  if (const TVozuXmlNode* servico = Filho(ANode, "Servico"))
    NFSe->Servico.CodigoNBS = LerTextoFilho(servico, "CodigoNbs");
}

void TNFSeR_ISSFortaleza::LerConstrucaoCivil(const TVozuXmlNode* ANode) {
  TNFSeR_ABRASFv1::LerConstrucaoCivil(ANode);
  LerEndereco(Filho(Filho(ANode, "ConstrucaoCivil"), "Endereco"), NFSe->ConstrucaoCivil.Endereco);
}

void TNFSeR_ISSFortaleza::LerEventos(const TVozuXmlNode* ANode) {
  const TVozuXmlNode* no = Filho(ANode, "Eventos");
  if (no == nullptr) return;
  TEvento& e = NFSe->Servico.Evento;
  Ler(e, no, kEventos);
  LerEndereco(Filho(no, "Endereco"), e.Endereco);
}

// Shared by the building site and the event. All seven fields are replaced, so an element missing
// from the XML leaves its field empty and does not keep an earlier value.
void TNFSeR_ISSFortaleza::LerEndereco(const TVozuXmlNode* ANode, TEndereco& Endereco) {
  if (ANode == nullptr) return;
  Endereco.Endereco = LerTextoFilho(ANode, "Endereco");
  Endereco.Numero = LerTextoFilho(ANode, "Numero");
  Endereco.Complemento = LerTextoFilho(ANode, "Complemento");
  Endereco.Bairro = LerTextoFilho(ANode, "Bairro");
  Endereco.CodigoMunicipio = LerTextoFilho(ANode, "CodigoMunicipio");
  Endereco.UF = LerTextoFilho(ANode, "Uf");
  Endereco.CEP = LerTextoFilho(ANode, "Cep");
}

}  // namespace vero::documents::nfse
