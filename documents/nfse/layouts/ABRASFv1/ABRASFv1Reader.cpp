// Reading the ABRASF 1.00 documents through the layout's element tables
// (ABRASFv1Campos.h); the provider's code texts are read back through the
// provider.

#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Reader.h"

#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Campos.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

using namespace abrasfv1;  // NOLINT: the layout's tables

// A null parent yields null, so lookups can be nested with one null check at the end, as
// LerNfseCancelamento does for Pedido and InfPedidoCancelamento.
const TVozuXmlNode* Filho(const TVozuXmlNode* pai, std::string_view nome) {
  return pai == nullptr ? nullptr : pai->ChildNodes().FindLocal(nome);
}

// An absent group leaves g untouched, so its fields keep what they held before the call, which
// after LerXml is the cleared state.
template <typename G>
void Ler(G& g, const TVozuXmlNode* no, Tabela<G> tabela) {
  if (no != nullptr) LerCampos(g, no, tabela, TBuscaCampo::NomeLocal);
}

// The rows wrap the plain field in Campo, and the occurrence adjustment around it matters to the
// writer only. A row whose member has no Atribuir can be written but not read back, so it is
// skipped here.
template <typename G>
void Ler(G& g, const TVozuXmlNode* no, std::span<const TCampoAjustado<G>> tabela) {
  if (no == nullptr) return;
  for (const TCampoAjustado<G>& c : tabela)
    if (c.Campo.Membro.Atribuir != nullptr) LerCampo(g, no, c.Campo, TBuscaCampo::NomeLocal);
}

// The root itself, or the first element of that local name below it.
const TVozuXmlNode* Procurar(const TVozuXmlNode* no, std::string_view nome) {
  if (no == nullptr) return nullptr;
  if (no->LocalName() == nome) return no;
  // The walk is depth first in document order: a match deep inside the first child wins over a
  // shallower one in a later child.
  for (const TVozuXmlNode* f : no->ChildNodes())
    if (const TVozuXmlNode* r = Procurar(f, nome)) return r;
  return nullptr;
}

// Cpf or Cnpj of a CpfCnpj group.
std::string CpfCnpj(const TVozuXmlNode* no) {
  const TVozuXmlNode* g = Filho(no, "CpfCnpj");
  if (g == nullptr) return {};
  // Cnpj has precedence; Cpf is consulted only when Cnpj is absent or empty. A missing group and
  // an empty one both give an empty string.
  std::string r = LerTextoFilho(g, "Cnpj");
  if (r.empty()) r = LerTextoFilho(g, "Cpf");
  return r;
}

}  // namespace

// Uses the mark that LerXml copies from the provider's configuration, so LerXml has to set it
// before a group reader calls this. With "|" as the mark, "a|b" becomes a and b separated by CR
// LF; with no mark the text comes back unchanged.
std::string TNFSeR_ABRASFv1::ComQuebraDeLinha(std::string_view Texto) const {
  if (QuebradeLinha.empty()) return std::string(Texto);
  return vero::rtl::StringReplace(std::string(Texto), QuebradeLinha, "\r\n", vero::rtl::rfReplaceAll);
}

// Decides the kind of document from its text, parses it, clears the note and hands the tree to
// LerInfNfse or LerInfRps. A missing note is reported as false, while an empty source or a
// document without a root raises an exception, so callers have to handle both.
bool TNFSeR_ABRASFv1::LerXml() {
  if (NFSe == nullptr) return false;
  // Has to precede the group readers, because ComQuebraDeLinha takes its mark from this member.
  QuebradeLinha = Provider.GetConfigGeral().QuebradeLinha;
  if (Arquivo().empty()) throw vero::rtl::Exception("Arquivo xml não carregado.");
  CarregarTabServicos(true);
  const std::string texto = NormatizarXml(Arquivo());
  const bool ehNFSe = VerificarSeNFSe(texto);
  Document().LoadFromXml(texto);
  const TVozuXmlNode* raiz = Document().Root();
  if (raiz == nullptr) throw vero::rtl::Exception("Arquivo xml vazio.");
  // The exceptions above are raised before the note is cleared. The clearing itself must come
  // before the group readers: they return early on absent groups and would otherwise leave values
  // of the previous document in place.
  NFSe->Clear();
  tpXML = ehNFSe ? TtpXML::txmlNFSe : TtpXML::txmlRPS;
  NFSe->tpXML = tpXML;
  if (ehNFSe) {
    const TVozuXmlNode* comp = Procurar(raiz, "tcCompNfse");
    // Both lookups fall back to the level above. With a CompNfse root, comp is the root and Nfse
    // its child; with Nfse itself as the root, comp and nfse both end up as that root, and
    // LerInfNfse still finds InfNfse below it.
    if (comp == nullptr) comp = raiz;
    const TVozuXmlNode* nfse = Filho(comp, "Nfse");
    if (nfse == nullptr) nfse = comp;
    LerInfNfse(nfse);
    // Cancellation and substitution are siblings of Nfse, not children, so they are looked up from
    // comp.
    LerNfseCancelamento(comp);
    LerNfseSubstituicao(comp);
    DefinirLinkNFSe();
  } else {
    LerInfRps(raiz);
  }
  // Runs last and for both kinds of document, since it needs Discriminacao as LerServico left it,
  // with the provider's marks already turned into CR LF.
  LerItensDiscriminacao(NFSe->Servico.Discriminacao);
  return true;
}

void TNFSeR_ABRASFv1::LerIdentificacaoRps(const TVozuXmlNode* ANode, TIdentificacaoRps& Rps) {
  if (ANode == nullptr) return;
  Ler(Rps, ANode, kIdentificacaoRps);
  bool ok = false;
  // Tipo is read apart from the table because its text is a provider code that only the provider
  // can translate; the writer makes the same split.
  Rps.Tipo = Provider.StrToTipoRPS(ok, LerTextoFilho(ANode, "Tipo"));
}

void TNFSeR_ABRASFv1::LerInfRps(const TVozuXmlNode* ANode) {
  const TVozuXmlNode* inf = Filho(ANode, "InfRps");
  // The direct child is tried first, then the whole subtree including ANode itself. That covers an
  // Rps root, a bare InfRps root and a wrapper around several RPS, of which only the first found
  // is read.
  if (inf == nullptr) inf = Procurar(ANode, "InfRps");
  if (inf == nullptr) return;
  bool ok = false;
  NFSe->InfID.ID = LerConteudoAtributo(inf->Attributes().Find(Provider.GetConfigGeral().NomeAtributoId));
  LerIdentificacaoRps(Filho(inf, "IdentificacaoRps"), NFSe->IdentificacaoRps);
  NFSe->DataEmissao = LerDataHoraFilho(inf, "DataEmissao");
  NFSe->NaturezaOperacao = VozuNFSeXConversao::StrToNaturezaOperacao(ok, LerTextoFilho(inf, "NaturezaOperacao"));
  NFSe->RegimeEspecialTributacao =
      Provider.StrToRegimeEspecialTributacao(ok, LerTextoFilho(inf, "RegimeEspecialTributacao"));
  NFSe->OptanteSimplesNacional = Provider.StrToSimNao(ok, LerTextoFilho(inf, "OptanteSimplesNacional"));
  NFSe->IncentivadorCultural = Provider.StrToSimNao(ok, LerTextoFilho(inf, "IncentivadorCultural"));
  NFSe->StatusRps = Provider.StrToStatusRPS(ok, LerTextoFilho(inf, "Status"));
  NFSe->OutrasInformacoes = ComQuebraDeLinha(LerTextoFilho(inf, "OutrasInformacoes"));
  // The replaced RPS has the same shape as the RPS's own identification, so one method fills both
  // targets.
  LerIdentificacaoRps(Filho(inf, "RpsSubstituido"), NFSe->RpsSubstituido);
  LerServico(inf);
  // Provider and intermediary too: without them an RPS read and written
  // back loses both.
  LerPrestador(inf);
  LerTomadorServico(inf);
  LerIntermediarioServico(inf);
  LerConstrucaoCivil(inf);
  LerEventos(inf);
  LerCondicaoPagamento(inf);
  LerDestinatario(inf);
}

void TNFSeR_ABRASFv1::LerInfNfse(const TVozuXmlNode* ANode) {
  // There is no search below ANode here, unlike LerInfRps: LerXml must pass the direct parent of
  // InfNfse, or the note stays without the group's data.
  const TVozuXmlNode* inf = Filho(ANode, "InfNfse");
  if (inf == nullptr) return;
  bool ok = false;
  NFSe->InfID.ID = LerConteudoAtributo(inf->Attributes().Find(Provider.GetConfigGeral().NomeAtributoId));
  NFSe->Numero = LerTextoFilho(inf, "Numero");
  NFSe->CodigoVerificacao = LerTextoFilho(inf, "CodigoVerificacao");
  NFSe->DataEmissao = LerDataHoraFilho(inf, "DataEmissao");
  LerIdentificacaoRps(Filho(inf, "IdentificacaoRps"), NFSe->IdentificacaoRps);
  NFSe->DataEmissaoRps = LerDataHoraFilho(inf, "DataEmissaoRps");
  NFSe->NaturezaOperacao = VozuNFSeXConversao::StrToNaturezaOperacao(ok, LerTextoFilho(inf, "NaturezaOperacao"));
  NFSe->RegimeEspecialTributacao =
      Provider.StrToRegimeEspecialTributacao(ok, LerTextoFilho(inf, "RegimeEspecialTributacao"));
  NFSe->OptanteSimplesNacional = Provider.StrToSimNao(ok, LerTextoFilho(inf, "OptanteSimplesNacional"));
  NFSe->IncentivadorCultural = Provider.StrToSimNao(ok, LerTextoFilho(inf, "IncentivadorCultural"));
  NFSe->Competencia = LerDataHoraFilho(inf, "Competencia");
  NFSe->NfseSubstituida = LerTextoFilho(inf, "NfseSubstituida");
  NFSe->OutrasInformacoes = ComQuebraDeLinha(LerTextoFilho(inf, "OutrasInformacoes"));
  LerServico(inf);
  NFSe->ValorCredito = LerDecimalFilho(inf, "ValorCredito");
  // An NFS-e carries the provider as PrestadorServico with name, address and contact, while an RPS
  // has only the short Prestador group. Both fill the same NFSe->Prestador.
  LerPrestadorServico(inf);
  LerTomadorServico(inf);
  LerIntermediarioServico(inf);
  LerOrgaoGerador(inf);
  LerConstrucaoCivil(inf);
}

void TNFSeR_ABRASFv1::LerServico(const TVozuXmlNode* ANode) {
  const TVozuXmlNode* no = Filho(ANode, "Servico");
  if (no == nullptr) return;
  TDadosServico& s = NFSe->Servico;
  LerValores(no);
  // The item code is normalized before the description lookup, which uses the normalized form as
  // its key.
  s.ItemListaServico = NormatizarItemListaServico(LerTextoFilho(no, "ItemListaServico"));
  s.xItemListaServico = ObterDescricaoServico(s.ItemListaServico);
  Ler(s, no, std::span<const TCampoAjustado<TDadosServico>>(kServico));
  s.Discriminacao = ComQuebraDeLinha(LerTextoFilho(no, "Discriminacao"));
  // The element sits inside Servico in the XML, but its value belongs to the note itself.
  NFSe->InformacoesComplementares = ComQuebraDeLinha(LerTextoFilho(no, "InformacoesComplementares"));
  s.CodigoMunicipio = LerTextoFilho(no, "CodigoMunicipio");
}

void TNFSeR_ABRASFv1::LerValores(const TVozuXmlNode* ANode) {
  const TVozuXmlNode* no = Filho(ANode, "Valores");
  if (no == nullptr) return;
  TValores& v = NFSe->Servico.Valores;
  // The table goes first, because the derived amounts below are computed from the fields it fills.
  Ler(v, no, std::span<const TCampoAjustado<TValores>>(kValores));
  bool ok = false;
  v.IssRetido = Provider.StrToIssRetido(ok, LerTextoFilho(no, "IssRetido"));
  v.Aliquota = NormatizarAliquota(LerDecimalFilho(no, "Aliquota"));
  const bool retido = v.IssRetido == TnfseIssRetido::stRetencao;
  // Overrides any value already held: the retained ISS is the full ValorIss under stRetencao and
  // zero under every other setting.
  v.ValorIssRetido = retido ? v.ValorIss : 0;
  v.RetencoesFederais = v.ValorPis + v.ValorCofins + v.ValorInss + v.ValorIr + v.ValorCsll + v.ValorCpp;
  const double liquido = v.ValorServicos - v.RetencoesFederais - v.OutrasRetencoes - v.ValorIssRetido -
                         v.DescontoIncondicionado - v.DescontoCondicionado;
  // The document's net amount stands only if it is nonzero and not above the computed one. With
  // services 1000, federal retentions 65, retained ISS 50 and an unconditional discount of 10,
  // liquido is 875: a stated 0 or 900 becomes 875, while 800 is kept.
  if (v.ValorLiquidoNfse == 0 || v.ValorLiquidoNfse > liquido) v.ValorLiquidoNfse = liquido;
  // Only discounts reduce this total, not retentions: the same figures give 990.
  v.ValorTotalNotaFiscal = v.ValorServicos - v.DescontoCondicionado - v.DescontoIncondicionado;
  NFSe->TipoRecolhimento = retido ? "R" : "A";
}

void TNFSeR_ABRASFv1::LerEndereco(const TVozuXmlNode* ANode, TEndereco& Endereco) {
  if (ANode == nullptr) return;
  Ler(Endereco, ANode, kEnderecoTomador);
  Endereco.CodigoMunicipio = LerTextoFilho(ANode, "CodigoMunicipio");
  Endereco.UF = LerTextoFilho(ANode, "Uf");
  // Read only if present, so that a missing element does not replace the existing country code
  // with the result of a failed integer read.
  if (Filho(ANode, "CodigoPais") != nullptr) Endereco.CodigoPais = LerInteiroFilho(ANode, "CodigoPais");
  // The CEP has its own table because the writer must place the city code and Uf between it and
  // the other address fields.
  Ler(Endereco, ANode, kCepTomador);
  std::string uf;
  // A missing or non-numeric city code is looked up as 0. The state returned in uf is not used, so
  // Endereco.UF stays as the document gave it, and xMunicipio changes only if a name was found.
  const std::string nome = ObterNomeMunicipio(vero::rtl::StrToIntDef(Endereco.CodigoMunicipio, 0), uf);
  if (!nome.empty()) Endereco.xMunicipio = nome;
}

void TNFSeR_ABRASFv1::LerContato(const TVozuXmlNode* ANode, TContato& Contato) {
  if (ANode == nullptr) return;
  Ler(Contato, ANode, std::span<const TCampoAjustado<TContato>>(kContatoTomador));
}

void TNFSeR_ABRASFv1::LerPrestador(const TVozuXmlNode* ANode) {
  const TVozuXmlNode* no = Filho(ANode, "Prestador");
  if (no == nullptr) return;
  TIdentificacao& id = NFSe->Prestador.IdentificacaoPrestador;
  id.CNPJCPF = LerTextoFilho(no, "Cnpj");
  // The document number may stand directly in Prestador or inside a CpfCnpj group; the direct Cnpj
  // wins.
  if (id.CNPJCPF.empty()) id.CNPJCPF = CpfCnpj(no);
  id.InscricaoMunicipal = LerTextoFilho(no, "InscricaoMunicipal");
}

void TNFSeR_ABRASFv1::LerPrestadorServico(const TVozuXmlNode* ANode) {
  const TVozuXmlNode* no = Filho(ANode, "PrestadorServico");
  if (no == nullptr) return;
  TDadosPrestador& p = NFSe->Prestador;
  if (const TVozuXmlNode* id = Filho(no, "IdentificacaoPrestador")) {
    p.IdentificacaoPrestador.CNPJCPF = LerTextoFilho(id, "Cnpj");
    if (p.IdentificacaoPrestador.CNPJCPF.empty()) p.IdentificacaoPrestador.CNPJCPF = CpfCnpj(id);
    p.IdentificacaoPrestador.InscricaoMunicipal = LerTextoFilho(id, "InscricaoMunicipal");
  }
  // An ampersand entity that survives parsing, as in a name that was escaped twice, is turned into
  // the plain character.
  p.RazaoSocial = vero::rtl::StringReplace(LerTextoFilho(no, "RazaoSocial"), "&amp;", "&", vero::rtl::rfReplaceAll);
  p.NomeFantasia = LerTextoFilho(no, "NomeFantasia");
  LerEndereco(Filho(no, "Endereco"), p.Endereco);
  LerContato(Filho(no, "Contato"), p.Contato);
}

void TNFSeR_ABRASFv1::LerTomadorServico(const TVozuXmlNode* ANode) {
  const TVozuXmlNode* no = Filho(ANode, "TomadorServico");
  // An NFS-e names the group TomadorServico and an RPS names it Tomador; trying both lets
  // LerInfNfse and LerInfRps share this method.
  if (no == nullptr) no = Filho(ANode, "Tomador");
  if (no == nullptr) return;
  TDadosTomador& t = NFSe->Tomador;
  if (const TVozuXmlNode* id = Filho(no, "IdentificacaoTomador")) {
    t.IdentificacaoTomador.CNPJCPF = CpfCnpj(id);
    t.IdentificacaoTomador.InscricaoMunicipal = LerTextoFilho(id, "InscricaoMunicipal");
    t.IdentificacaoTomador.InscricaoEstadual = LerTextoFilho(id, "InscricaoEstadual");
    t.IdentificacaoTomador.NIF = LerTextoFilho(id, "Nif");
  }
  t.RazaoSocial = LerTextoFilho(no, "RazaoSocial");
  LerEndereco(Filho(no, "Endereco"), t.Endereco);
  LerContato(Filho(no, "Contato"), t.Contato);
}

void TNFSeR_ABRASFv1::LerIntermediarioServico(const TVozuXmlNode* ANode) {
  const TVozuXmlNode* no = Filho(ANode, "IntermediarioServico");
  if (no == nullptr) return;
  TDadosIntermediario& i = NFSe->Intermediario;
  i.RazaoSocial = LerTextoFilho(no, "RazaoSocial");
  // The intermediary has no identification element around it: CpfCnpj and InscricaoMunicipal are
  // direct children, as GerarIntermediarioServico writes them.
  i.IdentificacaoIntermediario.CNPJCPF = CpfCnpj(no);
  i.IdentificacaoIntermediario.InscricaoMunicipal = LerTextoFilho(no, "InscricaoMunicipal");
}

void TNFSeR_ABRASFv1::LerOrgaoGerador(const TVozuXmlNode* ANode) {
  const TVozuXmlNode* no = Filho(ANode, "OrgaoGerador");
  if (no == nullptr) return;
  NFSe->OrgaoGerador.CodigoMunicipio = LerTextoFilho(no, "CodigoMunicipio");
  NFSe->OrgaoGerador.UF = LerTextoFilho(no, "Uf");
}

void TNFSeR_ABRASFv1::LerConstrucaoCivil(const TVozuXmlNode* ANode) {
  const TVozuXmlNode* no = Filho(ANode, "ConstrucaoCivil");
  // The schema spells the group "ContrucaoCivil"; documents carry either.
  if (no == nullptr) no = Filho(ANode, "ContrucaoCivil");
  // No null check is needed, since Ler returns at once if neither spelling was found.
  Ler(NFSe->ConstrucaoCivil, no, kConstrucaoCivil);
}

void TNFSeR_ABRASFv1::LerNfseCancelamento(const TVozuXmlNode* ANode) {
  const TVozuXmlNode* no = Filho(ANode, "NfseCancelamento");
  if (no == nullptr) return;
  const TVozuXmlNode* conf = Filho(no, "Confirmacao");
  if (conf == nullptr) conf = Filho(no, "ConfirmacaoCancelamento");
  if (conf == nullptr) return;
  TConfirmacaoCancelamento& c = NFSe->NfseCancelamento;
  c.DataHora = LerDataHoraFilho(conf, "DataHora");
  // The confirmation date decides success: without a positive DataHora the request details below
  // are still stored, but SituacaoNfse is not set to cancelled.
  c.Sucesso = c.DataHora > 0;
  // The nested lookup tolerates a missing Pedido, so a confirmation without request details still
  // counts as a cancellation.
  if (const TVozuXmlNode* inf = Filho(Filho(conf, "Pedido"), "InfPedidoCancelamento")) {
    c.Pedido.CodCancel = LerTextoFilho(inf, "CodigoCancelamento");
    if (const TVozuXmlNode* id = Filho(inf, "IdentificacaoNfse")) {
      c.Pedido.IdentificacaoNfse.NumeroNFSe = LerTextoFilho(id, "Numero");
      c.Pedido.IdentificacaoNfse.CNPJ = LerTextoFilho(id, "Cnpj");
      c.Pedido.IdentificacaoNfse.InscricaoMunicipal = LerTextoFilho(id, "InscricaoMunicipal");
      c.Pedido.IdentificacaoNfse.CodigoMunicipio = LerTextoFilho(id, "CodigoMunicipio");
    }
  }
  if (c.Sucesso) NFSe->SituacaoNfse = TStatusNFSe::snCancelado;
}

void TNFSeR_ABRASFv1::LerNfseSubstituicao(const TVozuXmlNode* ANode) {
  // Either level may be missing, in which case NfseSubstituidora keeps its cleared value.
  const TVozuXmlNode* no = Filho(Filho(ANode, "NfseSubstituicao"), "SubstituicaoNfse");
  if (no != nullptr) NFSe->NfseSubstituidora = LerTextoFilho(no, "NfseSubstituidora");
}


// In this class the three hooks are called from LerInfRps and not from LerInfNfse, so overriding
// one alone adds nothing to the reading of an NFS-e.
void TNFSeR_ABRASFv1::LerEventos(const TVozuXmlNode*) {}
void TNFSeR_ABRASFv1::LerCondicaoPagamento(const TVozuXmlNode*) {}
void TNFSeR_ABRASFv1::LerDestinatario(const TVozuXmlNode*) {}

}  // namespace vero::documents::nfse
