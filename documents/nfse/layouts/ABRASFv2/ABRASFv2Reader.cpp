// Reading the ABRASF 2.0x RPS and returned notes.

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Reader.h"

#include <utility>

#include "documents/nfse/VozuNFSeXIni.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

using F = TFormatoCampo;

// Line breaks as the INI layout keeps them.
constexpr std::string_view kQuebra = "\r\n";

// Fills the NFSe object from XML text or from INI sections. LerXml normalises the text, decides
// between a returned note and a lone RPS, clears the object and walks the tree; both kinds end in
// LerInfDeclaracaoPrestacaoServico, which hands each group to its own method. These methods share
// the NFSe object and tpXML, and order matters where two groups fill the same field: the
// declaration is read after the note's header, and cancellation before substitution. The LerINI
// methods are a separate way in, reading the keys that the writer's GerarINI methods write.
const TVozuXmlNode* Filho(const TVozuXmlNode* pai, std::string_view nome) { return FilhoLocal(pai, nome); }

// The first of the names present.
const TVozuXmlNode* FilhoUm(const TVozuXmlNode* pai, std::initializer_list<std::string_view> nomes) {
  // Precedence follows the list and not the document: with {"PrestadorServico", "Prestador"} and
  // both elements present, PrestadorServico is returned even if Prestador stands first in the XML.
  for (std::string_view n : nomes)
    if (const TVozuXmlNode* f = Filho(pai, n)) return f;
  return nullptr;
}

// The root itself, or the first element of that local name below it.
const TVozuXmlNode* Procurar(const TVozuXmlNode* no, std::string_view nome) {
  if (no == nullptr) return nullptr;
  if (no->LocalName() == nome) return no;
  // Depth first, in document order: a match deep inside an earlier child is found before a
  // shallower one in a later child. Callers therefore search for names that identify one group,
  // such as CompNfse.
  for (const TVozuXmlNode* f : no->ChildNodes())
    if (const TVozuXmlNode* r = Procurar(f, nome)) return r;
  return nullptr;
}

// Every occurrence of the marker; an empty marker changes nothing.
std::string Trocar(const std::string& texto, std::string_view marcador, std::string_view por) {
  if (marcador.empty()) return texto;
  return vero::rtl::StringReplace(texto, marcador, por, vero::rtl::rfReplaceAll);
}

// Amounts use the two-decimal default; rates, and the quantity and unit price of an item, pass
// fcDecimal4.
double Decimal(const TVozuXmlNode* pai, std::string_view nome, F formato = F::fcDecimal2) {
  return LerConteudoTag(Filho(pai, nome), formato).AsDouble();
}

// Cpf or Cnpj of a CpfCnpj group, or a bare Cnpj.
std::string CpfCnpj(const TVozuXmlNode* pai) {
  const TVozuXmlNode* g = Filho(pai, "CpfCnpj");
  // Without the group a bare Cnpj is the one form looked for. Inside the group Cnpj wins, and Cpf
  // is read when Cnpj is missing or empty.
  if (g == nullptr) return LerTextoFilho(pai, "Cnpj");
  std::string r = LerTextoFilho(g, "Cnpj");
  return r.empty() ? LerTextoFilho(g, "Cpf") : r;
}

// A missing group leaves the address as it was. In a group that is present the text fields are
// overwritten, while CodigoPais changes only if its element exists, so a country set earlier
// survives.
void LerEndereco(const TVozuXmlNode* no, TEndereco& e) {
  if (no == nullptr) return;
  e.Endereco = LerTextoFilho(no, "Endereco");
  e.Numero = LerTextoFilho(no, "Numero");
  e.Complemento = LerTextoFilho(no, "Complemento");
  e.Bairro = LerTextoFilho(no, "Bairro");
  e.CodigoMunicipio = LerTextoFilho(no, "CodigoMunicipio");
  e.UF = LerTextoFilho(no, "Uf");
  e.CEP = LerTextoFilho(no, "Cep");
  if (Filho(no, "CodigoPais")) e.CodigoPais = LerInteiroFilho(no, "CodigoPais");
}

void LerContato(const TVozuXmlNode* no, TContato& c) {
  if (no == nullptr) return;
  c.Telefone = LerTextoFilho(no, "Telefone");
  c.Email = LerTextoFilho(no, "Email");
}

}  // namespace

// False means there is no NFSe object to fill, or the text is an RPS without an
// InfDeclaracaoPrestacaoServico. Empty text and a document without a root raise an exception
// instead.
bool TNFSeR_ABRASFv2::LerXml() {
  if (NFSe == nullptr) return false;
  if (Arquivo().empty()) throw vero::rtl::Exception("Arquivo xml não carregado.");
  CarregarTabServicos(true);
  // The normalised text replaces the original before the kind is tested and the document is
  // loaded, so both steps work on the same content.
  SetArquivo(NormatizarXml(Arquivo()));
  tpXML = VerificarSeNFSe(Arquivo()) ? TtpXML::txmlNFSe : TtpXML::txmlRPS;
  Document().Clear();
  CarregarDocumento();
  const TVozuXmlNode* raiz = Document().Root();
  if (raiz == nullptr) throw vero::rtl::Exception("Arquivo xml vazio.");
  // The clear comes after the checks that raise, so a text rejected by them leaves the previous
  // note in place. tpXML is copied after it so that the clear cannot undo it.
  NFSe->Clear();
  NFSe->tpXML = tpXML;
  bool ok = false;
  if (tpXML == TtpXML::txmlNFSe) {
    // Envelopes around the note are skipped by searching for CompNfse, then tcCompNfse. With
    // neither present the root itself serves, which covers a document that starts at Nfse.
    const TVozuXmlNode* comp = Procurar(raiz, "CompNfse");
    if (comp == nullptr) comp = Procurar(raiz, "tcCompNfse");
    if (comp == nullptr) comp = raiz;
    ok = LerNfse(comp);
  } else {
    const TVozuXmlNode* inf = Procurar(raiz, "InfDeclaracaoPrestacaoServico");
    if (inf != nullptr) {
      LerInfDeclaracaoPrestacaoServico(inf);
      ok = true;
    }
  }
  // Has to follow the reading above, since it works on the Discriminacao that LerServico stored.
  LerItensDiscriminacao(NFSe->Servico.Discriminacao);
  return ok;
}

// Nfse, NfseCancelamento and NfseSubstituicao are siblings, so the last two are read from ANode
// and not from the Nfse element. If ANode has no Nfse child it is taken to be the Nfse itself.
bool TNFSeR_ABRASFv2::LerNfse(const TVozuXmlNode* ANode) {
  const TVozuXmlNode* nfse = Filho(ANode, "Nfse");
  if (nfse == nullptr) nfse = ANode;
  LerInfNfse(Filho(nfse, "InfNfse"));
  // Cancellation goes first because LerNfseSubstituicao changes the situation only while it is
  // snNormal: a note that is both cancelled and substituted ends as snCancelado.
  LerNfseCancelamento(ANode);
  LerNfseSubstituicao(ANode);
  DefinirLinkNFSe();
  return true;
}

void TNFSeR_ABRASFv2::LerInfNfse(const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  NFSe->Numero = LerTextoFilho(ANode, "Numero");
  NFSe->CodigoVerificacao = LerTextoFilho(ANode, "CodigoVerificacao");
  NFSe->DataEmissao = LerDataEmissao(ANode);
  NFSe->NfseSubstituida = LerTextoFilho(ANode, "NfseSubstituida");
  // This is the header's text. The declaration read at the end replaces it only with a text that
  // is not empty.
  NFSe->OutrasInformacoes = Trocar(LerTextoFilho(ANode, "OutrasInformacoes"), QuebradeLinha, kQuebra);
  if (const TVozuXmlNode* v = Filho(ANode, "ValoresNfse")) {
    NFSe->ValoresNfse.BaseCalculo = Decimal(v, "BaseCalculo");
    NFSe->ValoresNfse.Aliquota = Decimal(v, "Aliquota", F::fcDecimal4);
    NFSe->ValoresNfse.ValorIss = Decimal(v, "ValorIss");
    NFSe->ValoresNfse.ValorLiquidoNfse = Decimal(v, "ValorLiquidoNfse");
  }
  NFSe->DescricaoCodigoTributacaoMunicipio = LerTextoFilho(ANode, "DescricaoCodigoTributacaoMunicipio");
  NFSe->ValorCredito = Decimal(ANode, "ValorCredito");
  // Takes the provider's name, address and contact from the header. The declaration comes later
  // and stores the provider's document and municipal registration again from its own Prestador.
  LerPrestadorServico(ANode);
  if (const TVozuXmlNode* o = Filho(ANode, "OrgaoGerador")) {
    NFSe->OrgaoGerador.CodigoMunicipio = LerTextoFilho(o, "CodigoMunicipio");
    NFSe->OrgaoGerador.UF = LerTextoFilho(o, "Uf");
  }
  // The declaration sits one level deeper in a note than in an RPS. If the outer element is
  // missing, null is passed on and the callee returns without touching the note.
  const TVozuXmlNode* decl = Filho(ANode, "DeclaracaoPrestacaoServico");
  LerInfDeclaracaoPrestacaoServico(decl != nullptr ? Filho(decl, "InfDeclaracaoPrestacaoServico") : nullptr);
}

// Common to both kinds of document: LerXml calls it directly for an RPS, LerInfNfse for a note.
// The local ok just satisfies the conversion calls; its value is not consulted, so what a
// conversion returns is what gets stored.
void TNFSeR_ABRASFv2::LerInfDeclaracaoPrestacaoServico(const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  bool ok = false;
  NFSe->InfID.ID = LerConteudoAtributo(ANode->Attributes().Find("Id"));
  if (const TVozuXmlNode* rps = Filho(ANode, "Rps")) {
    // Some documents wrap the RPS data in InfRps and others put it straight under Rps; the rest of
    // the block reads from whichever was found.
    const TVozuXmlNode* inf = Filho(rps, "InfRps");
    if (inf == nullptr) inf = rps;
    if (const TVozuXmlNode* id = Filho(inf, "IdentificacaoRps")) {
      NFSe->IdentificacaoRps.Numero = LerTextoFilho(id, "Numero");
      NFSe->IdentificacaoRps.Serie = LerTextoFilho(id, "Serie");
      NFSe->IdentificacaoRps.Tipo = Provider.StrToTipoRPS(ok, LerTextoFilho(id, "Tipo"));
    }
    NFSe->DataEmissaoRps = LerDataEmissaoRps(inf);
    // An RPS alone carries its emission date here.
    if (tpXML == TtpXML::txmlRPS) NFSe->DataEmissao = NFSe->DataEmissaoRps;
    NFSe->StatusRps = Provider.StrToStatusRPS(ok, LerTextoFilho(inf, "Status"));
    if (const TVozuXmlNode* sub = Filho(inf, "RpsSubstituido")) {
      NFSe->RpsSubstituido.Numero = LerTextoFilho(sub, "Numero");
      NFSe->RpsSubstituido.Serie = LerTextoFilho(sub, "Serie");
      NFSe->RpsSubstituido.Tipo = Provider.StrToTipoRPS(ok, LerTextoFilho(sub, "Tipo"));
    }
  }
  NFSe->Competencia = LerCompetencia(ANode);
  // The two calls read different shapes. A ListaServicos child becomes entries of ItemServico,
  // while a Servico that is a direct child fills the fields of the service itself. A Servico
  // inside the list is not seen by LerServico.
  LerListaServicos(ANode);
  LerServico(ANode);
  // Reads just the identification, from IdentificacaoPrestador or, without it, from the provider
  // group itself. Name and address belong to the header of a note and are left to
  // LerPrestadorServico.
  if (const TVozuXmlNode* p = FilhoUm(ANode, {"Prestador", "PrestadorServico"})) {
    const TVozuXmlNode* id = Filho(p, "IdentificacaoPrestador");
    if (id == nullptr) id = p;
    NFSe->Prestador.IdentificacaoPrestador.CNPJCPF = CpfCnpj(id);
    NFSe->Prestador.IdentificacaoPrestador.InscricaoMunicipal = LerTextoFilho(id, "InscricaoMunicipal");
  }
  LerTomadorServico(ANode);
  LerIntermediarioServico(ANode);
  LerConstrucaoCivil(ANode);
  // The presence test keeps the value the note already holds when the element is absent. The two
  // flags after it have no such test and are assigned from the element's text in either case.
  if (Filho(ANode, "RegimeEspecialTributacao"))
    NFSe->RegimeEspecialTributacao =
        Provider.StrToRegimeEspecialTributacao(ok, LerTextoFilho(ANode, "RegimeEspecialTributacao"));
  NFSe->OptanteSimplesNacional = Provider.StrToSimNao(ok, LerTextoFilho(ANode, "OptanteSimplesNacional"));
  NFSe->IncentivadorCultural = Provider.StrToSimNao(ok, LerTextoFilho(ANode, "IncentivoFiscal"));
  const std::string info = LerTextoFilho(ANode, "InformacoesComplementares");
  if (!info.empty()) NFSe->InformacoesComplementares = Trocar(info, QuebradeLinha, kQuebra);
  // A note with "A" in its header and no OutrasInformacoes in the declaration keeps "A"; with "B"
  // in the declaration it ends with "B".
  const std::string outras = LerTextoFilho(ANode, "OutrasInformacoes");
  if (!outras.empty()) NFSe->OutrasInformacoes = Trocar(outras, QuebradeLinha, kQuebra);
}

void TNFSeR_ABRASFv2::LerPrestadorServico(const TVozuXmlNode* ANode) {
  const TVozuXmlNode* p = FilhoUm(ANode, {"PrestadorServico", "Prestador"});
  if (p == nullptr) return;
  TDadosPrestador& d = NFSe->Prestador;
  // The 2.04 group holds no identification; the declaration's Prestador
  // gives it.
  const TVozuXmlNode* id = Filho(p, "IdentificacaoPrestador");
  if (id == nullptr) id = p;
  // Document and registration are stored only when found, so a group without them does not blank
  // values already in the note.
  const std::string doc = CpfCnpj(id);
  if (!doc.empty()) d.IdentificacaoPrestador.CNPJCPF = doc;
  const std::string im = LerTextoFilho(id, "InscricaoMunicipal");
  if (!im.empty()) d.IdentificacaoPrestador.InscricaoMunicipal = im;
  // Covers a name that was escaped twice, whose text still holds the escaped form of the ampersand
  // after it is read.
  d.RazaoSocial = Trocar(LerTextoFilho(p, "RazaoSocial"), "&amp;", "&");
  d.NomeFantasia = LerTextoFilho(p, "NomeFantasia");
  LerEnderecoPrestadorServico(p, "Endereco");
  LerContato(Filho(p, "Contato"), d.Contato);
}

// The element name is a parameter so that a reader whose layout names the address group
// differently can reuse this method.
void TNFSeR_ABRASFv2::LerEnderecoPrestadorServico(const TVozuXmlNode* ANode, std::string_view ANome) {
  LerEndereco(Filho(ANode, ANome), NFSe->Prestador.Endereco);
}

void TNFSeR_ABRASFv2::LerTomadorServico(const TVozuXmlNode* ANode) {
  const TVozuXmlNode* t = FilhoUm(ANode, {"TomadorServico", "Tomador"});
  if (t == nullptr) return;
  TDadosTomador& d = NFSe->Tomador;
  // The foreign tax number is a direct child of the taker group, outside IdentificacaoTomador, and
  // is read even if that group is missing.
  d.IdentificacaoTomador.NIF = LerTextoFilho(t, "NifTomador");
  if (const TVozuXmlNode* id = Filho(t, "IdentificacaoTomador")) {
    d.IdentificacaoTomador.CNPJCPF = CpfCnpj(id);
    d.IdentificacaoTomador.InscricaoMunicipal = LerTextoFilho(id, "InscricaoMunicipal");
    d.IdentificacaoTomador.InscricaoEstadual = LerTextoFilho(id, "InscricaoEstadual");
  }
  d.RazaoSocial = LerTextoFilho(t, "RazaoSocial");
  LerEnderecoTomador(t);
  LerContato(Filho(t, "Contato"), d.Contato);
}

void TNFSeR_ABRASFv2::LerEnderecoTomador(const TVozuXmlNode* ANode) {
  TEndereco& e = NFSe->Tomador.Endereco;
  // A foreign address excludes the national one: when EnderecoExterior exists the method returns
  // before looking at Endereco. The whole foreign address is one text and goes into the street
  // field, the same field the writer tests before it builds EnderecoExterior.
  if (const TVozuXmlNode* ext = Filho(ANode, "EnderecoExterior")) {
    e.CodigoPais = LerCodigoPaisTomador(ext);
    e.Endereco = LerTextoFilho(ext, "EnderecoCompletoExterior");
    return;
  }
  LerEndereco(Filho(ANode, "Endereco"), e);
}

void TNFSeR_ABRASFv2::LerIntermediarioServico(const TVozuXmlNode* ANode) {
  const TVozuXmlNode* i = FilhoUm(ANode, {"Intermediario", "IntermediarioServico"});
  if (i == nullptr) return;
  TDadosIntermediario& d = NFSe->Intermediario;
  if (const TVozuXmlNode* id = Filho(i, "IdentificacaoIntermediario")) {
    d.IdentificacaoIntermediario.CNPJCPF = CpfCnpj(id);
    d.IdentificacaoIntermediario.InscricaoMunicipal = LerTextoFilho(id, "InscricaoMunicipal");
  }
  d.RazaoSocial = LerTextoFilho(i, "RazaoSocial");
  d.CodigoMunicipio = LerTextoFilho(i, "CodigoMunicipio");
}

void TNFSeR_ABRASFv2::LerServico(const TVozuXmlNode* ANode) {
  const TVozuXmlNode* s = Filho(ANode, "Servico");
  if (s == nullptr) return;
  // Some documents nest the data one level deeper, in tcDadosServico; from here on s is the
  // element that really holds the fields.
  if (const TVozuXmlNode* tc = Filho(s, "tcDadosServico")) s = tc;
  bool ok = false;
  TDadosServico& d = NFSe->Servico;
  LerValores(s);
  // When the service itself carries IssRetido, it replaces the flag that LerValores may have taken
  // from inside Valores.
  if (Filho(s, "IssRetido")) d.Valores.IssRetido = Provider.StrToIssRetido(ok, LerTextoFilho(s, "IssRetido"));
  if (Filho(s, "ResponsavelRetencao"))
    d.ResponsavelRetencao = Provider.StrToResponsavelRetencao(ok, LerTextoFilho(s, "ResponsavelRetencao"));
  // The code is normalised first because the description on the next line is looked up by the
  // stored form.
  d.ItemListaServico = NormatizarItemListaServico(LerTextoFilho(s, "ItemListaServico"));
  d.xItemListaServico = ObterDescricaoServico(d.ItemListaServico);
  d.CodigoCnae = LerTextoFilho(s, "CodigoCnae");
  d.CodigoTributacaoMunicipio = LerTextoFilho(s, "CodigoTributacaoMunicipio");
  d.CodigoServicoNacional = LerTextoFilho(s, "CodigoServicoNacional");
  d.CodigoNBS = LerTextoFilho(s, "CodigoNbs");
  d.Discriminacao = Trocar(LerTextoFilho(s, "Discriminacao"), QuebradeLinha, kQuebra);
  // The single-service layout has one text, kept under both names. The marker for line breaks has
  // already been turned into CR LF here.
  d.Descricao = d.Discriminacao;
  d.CodigoMunicipio = LerTextoFilho(s, "CodigoMunicipio");
  std::string uf;
  // The call returns the city name and gives the state through uf. The name "Campinas" with uf
  // "SP" is stored as "Campinas/SP"; with uf empty the name stands alone. A code that is not a
  // number is looked up as 0.
  d.MunicipioPrestacaoServico =
      ObterNomeMunicipio(static_cast<int32_t>(vero::rtl::StrToIntDef(d.CodigoMunicipio, 0)), uf);
  if (!uf.empty()) d.MunicipioPrestacaoServico += "/" + uf;
  d.CodigoPais = LerCodigoPaisServico(s);
  // The trip through an integer drops leading zeros before the conversion: "01" becomes 1 and then
  // "1". Text that is not a number becomes "0".
  if (Filho(s, "ExigibilidadeISS"))
    d.ExigibilidadeISS = Provider.StrToExigibilidadeISS(
        ok, vero::rtl::IntToStr(vero::rtl::StrToIntDef(LerTextoFilho(s, "ExigibilidadeISS"), 0)));
  d.IdentifNaoExigibilidade = LerTextoFilho(s, "IdentifNaoExigibilidade");
  d.MunicipioIncidencia = LerInteiroFilho(s, "MunicipioIncidencia");
  d.xMunicipioIncidencia = ObterNomeMunicipio(d.MunicipioIncidencia, uf);
  if (!uf.empty()) d.xMunicipioIncidencia += "/" + uf;
  d.NumeroProcesso = LerTextoFilho(s, "NumeroProcesso");
  d.InfAdicional = LerTextoFilho(s, "InfAdicional");
}

void TNFSeR_ABRASFv2::LerListaServicos(const TVozuXmlNode* ANode) {
  if (const TVozuXmlNode* lista = Filho(ANode, "ListaServicos")) LerItensServico(lista);
}

void TNFSeR_ABRASFv2::LerItensServico(const TVozuXmlNode* ANode) {
  for (const TVozuXmlNode* s : ANode->ChildNodes()) {
    // Other children of the list are skipped by local name. Each Servico adds one item, in
    // document order, after those already in the collection.
    if (s->LocalName() != "Servico") continue;
    TItemServicoCollectionItem& it = *NFSe->Servico.ItemServico.New();
    it.ItemListaServico = NormatizarItemListaServico(LerTextoFilho(s, "ItemListaServico"));
    it.xItemListaServico = ObterDescricaoServico(it.ItemListaServico);
    it.CodigoCnae = LerTextoFilho(s, "CodigoCnae");
    it.CodigoTributacaoMunicipio = LerTextoFilho(s, "CodigoTributacaoMunicipio");
    it.Descricao = Trocar(LerTextoFilho(s, "Discriminacao"), QuebradeLinha, kQuebra);
    it.Quantidade = Decimal(s, "Quantidade", F::fcDecimal4);
    it.ValorUnitario = Decimal(s, "ValorUnitario", F::fcDecimal4);
    const TVozuXmlNode* v = Filho(s, "Valores");
    // Amounts may sit in a Valores group or directly in the item. With the group missing, the same
    // tags are looked for in the Servico element.
    if (v == nullptr) v = s;
    // The item's total comes from the tag ValorServicos; it is not recomputed from Quantidade and
    // ValorUnitario, so a document where they disagree keeps its own total.
    it.ValorTotal = Decimal(v, "ValorServicos");
    it.ValorDeducoes = Decimal(v, "ValorDeducoes");
    it.BaseCalculo = Decimal(v, "BaseCalculo");
    it.Aliquota = Decimal(v, "Aliquota", F::fcDecimal4);
    it.ValorISS = Decimal(v, "ValorIss");
  }
}

// Reads the amounts, then derives the federal withholdings, the net value and the note total from
// them. Without a Valores group nothing is read or derived.
void TNFSeR_ABRASFv2::LerValores(const TVozuXmlNode* ANode) {
  const TVozuXmlNode* v = Filho(ANode, "Valores");
  if (v == nullptr) return;
  TValores& d = NFSe->Servico.Valores;
  bool ok = false;
  d.ValorServicos = Decimal(v, "ValorServicos");
  d.ValorDeducoes = Decimal(v, "ValorDeducoes");
  d.IrrfIndenizacao = Decimal(v, "IrrfIndenizacao");
  d.AliquotaPis = Decimal(v, "AliquotaPis", F::fcDecimal4);
  d.ValorPis = Decimal(v, "ValorPis");
  d.AliquotaCofins = Decimal(v, "AliquotaCofins", F::fcDecimal4);
  d.ValorCofins = Decimal(v, "ValorCofins");
  d.AliquotaInss = Decimal(v, "AliquotaInss", F::fcDecimal4);
  d.ValorInss = Decimal(v, "ValorInss");
  d.AliquotaIr = Decimal(v, "AliquotaIr", F::fcDecimal4);
  d.ValorIr = Decimal(v, "ValorIr");
  d.AliquotaCsll = Decimal(v, "AliquotaCsll", F::fcDecimal4);
  d.ValorCsll = Decimal(v, "ValorCsll");
  d.AliquotaCpp = Decimal(v, "AliquotaCpp", F::fcDecimal4);
  d.ValorCpp = Decimal(v, "ValorCpp");
  // Pairs a tag with the member it fills. The presence test leaves a flag as it was when its tag
  // is absent, so absence is not turned into an answer. A new flag of this kind needs just another
  // pair.
  for (auto [tag, membro] :
       {std::pair{"RetidoPis", &TValores::RetidoPis}, std::pair{"RetidoCofins", &TValores::RetidoCofins},
        std::pair{"RetidoInss", &TValores::RetidoInss}, std::pair{"RetidoIr", &TValores::RetidoIr},
        std::pair{"RetidoCsll", &TValores::RetidoCsll}, std::pair{"RetidoCpp", &TValores::RetidoCpp}})
    if (Filho(v, tag)) d.*membro = Provider.StrToSimNao(ok, LerTextoFilho(v, tag));
  d.OutrasRetencoes = Decimal(v, "OutrasRetencoes");
  // Several tags here differ from their fields: ValTotTributos fills ValorTotalTributos, ValorTTS
  // fills ValorTaxaTurismo and QuantDiarias fills QtdeDiaria. A search for the field name alone
  // misses them.
  d.ValorTotalTributos = Decimal(v, "ValTotTributos");
  d.ValorIss = Decimal(v, "ValorIss");
  d.ValorTaxaTurismo = Decimal(v, "ValorTTS");
  d.QtdeDiaria = Decimal(v, "QuantDiarias");
  d.Aliquota = Decimal(v, "Aliquota", F::fcDecimal4);
  d.DescontoIncondicionado = Decimal(v, "DescontoIncondicionado");
  d.DescontoCondicionado = Decimal(v, "DescontoCondicionado");
  // BaseCalculoCRS counts only if BaseCalculo is absent. The test is for presence, not value, so a
  // BaseCalculo of 0 still wins.
  if (Filho(v, "BaseCalculo"))
    d.BaseCalculo = Decimal(v, "BaseCalculo");
  else if (Filho(v, "BaseCalculoCRS"))
    d.BaseCalculo = Decimal(v, "BaseCalculoCRS");
  // ISS inside Valores is read only while the service has not said it.
  if (Filho(v, "IssRetido") && d.IssRetido == TnfseIssRetido::stNenhum)
    d.IssRetido = Provider.StrToIssRetido(ok, LerTextoFilho(v, "IssRetido"));
  // Example: services 1000, PIS 6.50, COFINS 30, IR 15 and CSLL 10 give RetencoesFederais 61.50.
  // With 50 of withheld ISS and an unconditional discount of 20, the net value is 1000 - (61.50 +
  // 50 + 20) = 868.50 and the note total is 1000 - 20 = 980. ValorDeducoes enters neither formula.
  d.RetencoesFederais = d.ValorPis + d.ValorCofins + d.ValorInss + d.ValorIr + d.ValorCsll + d.ValorCpp;
  if (d.IssRetido == TnfseIssRetido::stRetencao) d.ValorIssRetido = d.ValorIss;
  d.ValorLiquidoNfse = d.ValorServicos - (d.RetencoesFederais + d.OutrasRetencoes + d.ValorIssRetido +
                                          d.DescontoIncondicionado + d.DescontoCondicionado);
  d.ValorTotalNotaFiscal = d.ValorServicos - d.DescontoCondicionado - d.DescontoIncondicionado;
}

void TNFSeR_ABRASFv2::LerConstrucaoCivil(const TVozuXmlNode* ANode) {
  const TVozuXmlNode* c = Filho(ANode, "ConstrucaoCivil");
  if (c == nullptr) return;
  NFSe->ConstrucaoCivil.CodigoObra = LerTextoFilho(c, "CodigoObra");
  NFSe->ConstrucaoCivil.Art = LerTextoFilho(c, "Art");
}

void TNFSeR_ABRASFv2::LerNfseCancelamento(const TVozuXmlNode* ANode) {
  const TVozuXmlNode* canc = Filho(ANode, "NfseCancelamento");
  if (canc == nullptr) return;
  // A cancellation group without a confirmation is ignored: the situation and the cancellation
  // data stay as they were.
  const TVozuXmlNode* conf = FilhoUm(canc, {"Confirmacao", "ConfirmacaoCancelamento"});
  if (conf == nullptr) return;
  TConfirmacaoCancelamento& c = NFSe->NfseCancelamento;
  c.DataHora = LerDataHoraCancelamento(conf);
  const TVozuXmlNode* inf = Filho(Filho(conf, "Pedido"), "InfPedidoCancelamento");
  if (inf != nullptr) {
    c.Pedido.InfID.ID = LerConteudoAtributo(inf->Attributes().Find("Id"));
    if (const TVozuXmlNode* id = Filho(inf, "IdentificacaoNfse")) {
      c.Pedido.IdentificacaoNfse.NumeroNFSe = LerTextoFilho(id, "Numero");
      c.Pedido.IdentificacaoNfse.CNPJ = CpfCnpj(id);
      c.Pedido.IdentificacaoNfse.InscricaoMunicipal = LerTextoFilho(id, "InscricaoMunicipal");
      c.Pedido.IdentificacaoNfse.CodigoMunicipio = LerTextoFilho(id, "CodigoMunicipio");
    }
    c.Pedido.CodCancel = LerTextoFilho(inf, "CodigoCancelamento");
    // The code is kept twice, in the cancellation request and on the note itself.
    NFSe->CodigoCancelamento = c.Pedido.CodCancel;
  }
  // The date decides. A confirmation whose DataHora does not give a value above 0 still has its
  // request data stored, but the note is not marked as cancelled.
  c.Sucesso = c.DataHora > 0;
  if (c.Sucesso) NFSe->SituacaoNfse = TStatusNFSe::snCancelado;
}

void TNFSeR_ABRASFv2::LerNfseSubstituicao(const TVozuXmlNode* ANode) {
  const TVozuXmlNode* sub = Filho(Filho(ANode, "NfseSubstituicao"), "SubstituicaoNfse");
  if (sub == nullptr) return;
  NFSe->NfseSubstituidora = LerTextoFilho(sub, "NfseSubstituidora");
  // The number of the substitute is stored in either case; the situation moves only from snNormal,
  // which protects the snCancelado set just before by LerNfseCancelamento.
  if (!NFSe->NfseSubstituidora.empty() && NFSe->SituacaoNfse == TStatusNFSe::snNormal)
    NFSe->SituacaoNfse = TStatusNFSe::snSubstituido;
}

TDateTime TNFSeR_ABRASFv2::LerDataHoraCancelamento(const TVozuXmlNode* ANode) {
  return LerConteudoTag(Filho(ANode, "DataHora"), F::fcDataHora).AsDateTime();
}
TDateTime TNFSeR_ABRASFv2::LerDataHoraSubstituicao(const TVozuXmlNode* ANode) {
  return LerConteudoTag(Filho(ANode, "DataHora"), F::fcDataHora).AsDateTime();
}
// The date, month and country readers are small virtual methods so that a layout with another tag
// or format can replace one of them without repeating the group that calls it.
TDateTime TNFSeR_ABRASFv2::LerDataEmissao(const TVozuXmlNode* ANode) {
  return LerConteudoTag(Filho(ANode, "DataEmissao"), F::fcDataHora).AsDateTime();
}
TDateTime TNFSeR_ABRASFv2::LerDataEmissaoRps(const TVozuXmlNode* ANode) {
  return LerConteudoTag(Filho(ANode, "DataEmissao"), F::fcDataHora).AsDateTime();
}
// Competencia is read with the date format fcData, while the emission dates use fcDataHora.
TDateTime TNFSeR_ABRASFv2::LerCompetencia(const TVozuXmlNode* ANode) {
  return LerConteudoTag(Filho(ANode, "Competencia"), F::fcData).AsDateTime();
}
int32_t TNFSeR_ABRASFv2::LerCodigoPaisServico(const TVozuXmlNode* ANode) {
  return LerInteiroFilho(ANode, "CodigoPais");
}
int32_t TNFSeR_ABRASFv2::LerCodigoPaisTomador(const TVozuXmlNode* ANode) {
  return LerInteiroFilho(ANode, "CodigoPais");
}

void TNFSeR_ABRASFv2::LerINIConstrucaoCivil(const vero::rtl::TCustomIniFile& AINIRec) {
  // A missing section leaves the fields untouched. In a section that exists, a missing key sets
  // its field to the default.
  if (!AINIRec.SectionExists("ConstrucaoCivil")) return;
  NFSe->ConstrucaoCivil.CodigoObra = AINIRec.ReadString("ConstrucaoCivil", "CodigoObra", "");
  NFSe->ConstrucaoCivil.Art = AINIRec.ReadString("ConstrucaoCivil", "Art", "");
}

void TNFSeR_ABRASFv2::LerINIDadosServico(const vero::rtl::TCustomIniFile& AINIRec) {
  constexpr std::string_view kSecao = "Servico";
  if (!AINIRec.SectionExists(kSecao)) return;
  TDadosServico& s = NFSe->Servico;
  bool ok = false;
  s.ItemListaServico = AINIRec.ReadString(kSecao, "ItemListaServico", "");
  s.xItemListaServico = AINIRec.ReadString(kSecao, "xItemListaServico", "");
  s.CodigoCnae = AINIRec.ReadString(kSecao, "CodigoCnae", "");
  s.CodigoTributacaoMunicipio = AINIRec.ReadString(kSecao, "CodigoTributacaoMunicipio", "");
  s.CodigoServicoNacional = AINIRec.ReadString(kSecao, "CodigoServicoNacional", "");
  // Undoes the substitution TrocarQuebraDeLinha made when GerarINIDadosServico wrote the text on
  // one line.
  s.Discriminacao = DesfazerQuebraDeLinha(Provider, AINIRec.ReadString(kSecao, "Discriminacao", ""));
  s.CodigoMunicipio = AINIRec.ReadString(kSecao, "CodigoMunicipio", "");
  s.MunicipioIncidencia = AINIRec.ReadInteger(kSecao, "MunicipioIncidencia", 0);
  s.xMunicipioIncidencia = AINIRec.ReadString(kSecao, "xMunicipioIncidencia", "");
  s.MunicipioPrestacaoServico = AINIRec.ReadString(kSecao, "MunicipioPrestacaoServico", "");
  s.ValorTotalRecebido = AINIRec.ReadFloat(kSecao, "ValorTotalRecebido", 0);
  s.CodigoNBS = AINIRec.ReadString(kSecao, "CodigoNBS", "");
  // The text is the provider's own code for the value, so the file has to be read with a provider
  // that uses the same codes as the one that wrote it.
  s.ResponsavelRetencao = Provider.StrToResponsavelRetencao(ok, AINIRec.ReadString(kSecao, "ResponsavelRetencao", ""));
  s.CodigoPais = AINIRec.ReadInteger(kSecao, "CodigoPais", 0);
}

void TNFSeR_ABRASFv2::LerINIValores(const vero::rtl::TCustomIniFile& AINIRec) {
  constexpr std::string_view kSecao = "Valores";
  if (!AINIRec.SectionExists(kSecao)) return;
  TValores& v = NFSe->Servico.Valores;
  bool ok = false;
  // The keys are those GerarINIValores writes; a key renamed on one side reads as 0 on the other.
  // Derived amounts such as ValorLiquidoNfse and RetencoesFederais are taken as stored, not
  // recalculated as LerValores does for XML.
  const std::pair<std::string_view, double TValores::*> valores[] = {
      {"ValorServicos", &TValores::ValorServicos},
      {"ValorDeducoes", &TValores::ValorDeducoes},
      {"ValorPis", &TValores::ValorPis},
      {"ValorCofins", &TValores::ValorCofins},
      {"ValorInss", &TValores::ValorInss},
      {"ValorIr", &TValores::ValorIr},
      {"ValorCsll", &TValores::ValorCsll},
      {"OutrasRetencoes", &TValores::OutrasRetencoes},
      {"BaseCalculo", &TValores::BaseCalculo},
      {"Aliquota", &TValores::Aliquota},
      {"ValorIss", &TValores::ValorIss},
      {"ValorIssRetido", &TValores::ValorIssRetido},
      {"ValorLiquidoNfse", &TValores::ValorLiquidoNfse},
      {"ValorTotalNotaFiscal", &TValores::ValorTotalNotaFiscal},
      {"ValorTotalTributos", &TValores::ValorTotalTributos},
      {"RetencoesFederais", &TValores::RetencoesFederais}};
  for (const auto& [chave, membro] : valores) v.*membro = AINIRec.ReadFloat(kSecao, chave, 0);
  v.IssRetido = Provider.StrToIssRetido(ok, AINIRec.ReadString(kSecao, "ISSRetido", ""));
}

void TNFSeR_ABRASFv2::LerINIItens(const vero::rtl::TCustomIniFile& AINIRec) {
  for (int i = 1; i <= 999; ++i) {
    const std::string secao = NomeSecaoNumerada("Itens", i, 3);
    // Numbering starts at 1 and the first gap ends the list: with sections 1, 2 and 4 present, two
    // items are read. Items are added to the collection, which is not emptied here.
    if (!AINIRec.SectionExists(secao)) break;
    TItemServicoCollectionItem& it = *NFSe->Servico.ItemServico.New();
    it.Descricao = DesfazerQuebraDeLinha(Provider, AINIRec.ReadString(secao, "Descricao", ""));
    it.ItemListaServico = AINIRec.ReadString(secao, "ItemListaServico", "");
    it.xItemListaServico = AINIRec.ReadString(secao, "xItemListaServico", "");
    it.Quantidade = AINIRec.ReadFloat(secao, "Quantidade", 0);
    it.ValorUnitario = AINIRec.ReadFloat(secao, "ValorUnitario", 0);
    it.ValorISS = AINIRec.ReadFloat(secao, "ValorIss", 0);
    it.Aliquota = AINIRec.ReadFloat(secao, "Aliquota", 0);
    it.BaseCalculo = AINIRec.ReadFloat(secao, "BaseCalculo", 0);
    it.ValorTotal = AINIRec.ReadFloat(secao, "ValorTotal", 0);
  }
}

}  // namespace vero::documents::nfse
