/*
 * Fills the note in NFSe from three inputs: the provider's NFS-e XML, the RPS XML and an INI file.
 * Both XML entry points end up in LerDeclaracao, which reads the declaration group and hands its
 * service list to LerListaServico. That method leaves the CNAE and service-list codes in two
 * members, and LerDeclaracao then copies them to the service, so the list has to be read first.
 * The INI path walks the sections with field tables instead, and LerIniNfse works out the withheld
 * and total amounts by the same sums as the XML path.
 */
#include "documents/nfse/layouts/Agili/AgiliReader.h"

#include "documents/nfse/layouts/Agili/AgiliCampos.h"

#include "documents/core/xml/VozuXmlReader.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

using F = TFormatoCampo;
namespace fnd = vero::foundation;
using vero::rtl::TCustomIniFile;

// Reads a child element as a number with the decimals of the given format, two unless the caller
// asks for more.
double Decimal(const TVozuXmlNode* pai, std::string_view nome, F formato = F::fcDecimal2) {
  return LerConteudoTag(FilhoLocal(pai, nome), formato).AsDouble();
}

// Blank or non-numeric text gives 0, so callers cannot tell it from a real zero.
int32_t Inteiro(const std::string& texto) { return vero::rtl::StrToIntDef(vero::rtl::Trim(texto), 0); }

// Cnpj, or Cpf when that is empty (or the other way round) of a CpfCnpj group.
std::string Documento(const TVozuXmlNode* grupo, bool cnpjPrimeiro) {
  // The flag only sets which tag is tried first; the other is the fallback. The provider is read
  // Cnpj first, the customer Cpf first.
  const TVozuXmlNode* cc = FilhoLocal(grupo, "CpfCnpj");
  const std::string a = LerTextoFilho(cc, cnpjPrimeiro ? "Cnpj" : "Cpf");
  return a.empty() ? LerTextoFilho(cc, cnpjPrimeiro ? "Cpf" : "Cnpj") : a;
}

}  // namespace

bool TNFSeR_Agili::LerXmlNfse(const TVozuXmlNode& ARaiz) {
  // LerDeclaracao copies these two into the service even when the note has no DadosServico, so
  // clearing them keeps the codes of a previously read note out of this one.
  CodigoCnaeLido.clear();
  ItemLei116Lido.clear();
  const TVozuXmlNode* r = &ARaiz;
  NFSe->Numero = LerTextoFilho(r, "Numero");
  NFSe->CodigoVerificacao = LerTextoFilho(r, "CodigoAutenticidade");
  NFSe->DataEmissao = LerConteudoTag(FilhoLocal(r, "DataEmissao"), F::fcDataHora).AsDateTime();
  if (const TVozuXmlNode* s = FilhoLocal(r, "SituacaoNfse")) {
    // The code is compared as text, sign included: "-8" is normal and "-2" cancelled. Another code
    // leaves SituacaoNfse as it was, and only Situacao records it.
    const std::string codigo = vero::rtl::Trim(LerTextoFilho(s, "Codigo"));
    if (codigo == "-8") {
      NFSe->SituacaoNfse = TStatusNFSe::snNormal;
    } else if (codigo == "-2") {
      NFSe->SituacaoNfse = TStatusNFSe::snCancelado;
      NFSe->MotivoCancelamento = LerTextoFilho(s, "MotivoCancelamento");
    }
    // The integer reader keeps only the digits; the sign is the code's.
    NFSe->Situacao = vero::rtl::StrToIntDef(codigo, 0);
  }
  if (const TVozuXmlNode* o = FilhoLocal(r, "IdentificacaoOrgaoGerador")) {
    const TVozuXmlNode* m = FilhoLocal(o, "Municipio");
    NFSe->OrgaoGerador.CodigoMunicipio = LerTextoFilho(m, "CodigoMunicipioIBGE");
    NFSe->OrgaoGerador.UF = LerTextoFilho(m, "Uf");
  }
  // Only name, address and contact come from this group. The provider's document and municipal
  // registration are read in LerDeclaracao, from IdentificacaoPrestador.
  if (const TVozuXmlNode* p = FilhoLocal(r, "DadosPrestador")) {
    NFSe->Prestador.RazaoSocial = LerTextoFilho(p, "RazaoSocial");
    NFSe->Prestador.NomeFantasia = LerTextoFilho(p, "NomeFantasia");
    if (const TVozuXmlNode* e = FilhoLocal(p, "Endereco")) LerEndereco(e, NFSe->Prestador.Endereco, true);
    if (const TVozuXmlNode* c = FilhoLocal(p, "Contato")) {
      NFSe->Prestador.Contato.Telefone = LerTextoFilho(c, "Telefone");
      NFSe->Prestador.Contato.Email = LerTextoFilho(c, "Email");
    }
  }
  // A null declaration is accepted: LerDeclaracao returns at once and the header fields read above
  // stay.
  LerDeclaracao(FilhoLocal(r, "DeclaracaoPrestacaoServico"));
  DefinirLinkNFSe();
  return true;
}

// Accepts the declaration under either name; InfDeclaracaoPrestacaoServico is the one TNFSeW_Agili
// writes. With neither present nothing is read, and the result is still true.
bool TNFSeR_Agili::LerXmlRps(const TVozuXmlNode& ARaiz) {
  const TVozuXmlNode* d = FilhoLocal(&ARaiz, "DeclaracaoPrestacaoServico");
  if (d == nullptr) d = FilhoLocal(&ARaiz, "InfDeclaracaoPrestacaoServico");
  LerDeclaracao(d);
  return true;
}

void TNFSeR_Agili::LerEndereco(const TVozuXmlNode* ANode, TEndereco& e, bool APais) {
  e.TipoLogradouro = LerTextoFilho(ANode, "TipoLogradouro");
  e.Endereco = LerTextoFilho(ANode, "Logradouro");
  e.Numero = LerTextoFilho(ANode, "Numero");
  e.Complemento = LerTextoFilho(ANode, "Complemento");
  e.Bairro = LerTextoFilho(ANode, "Bairro");
  const TVozuXmlNode* m = FilhoLocal(ANode, "Municipio");
  std::string codigo = LerTextoFilho(m, "CodigoMunicipioIBGE");
  // A short municipality code is rebuilt to seven digits: the first two characters stay and the
  // rest is left-padded to five. "35308" splits into "35" and "308" and becomes "3500308". An
  // empty code becomes "00000", which Inteiro turns into 0 for the name lookup.
  if (codigo.size() < 7) {
    const std::string resto = codigo.size() > 2 ? codigo.substr(2, 5) : std::string();
    codigo = codigo.substr(0, std::min<size_t>(2, codigo.size())) + fnd::Poem_Zeros(int64_t{Inteiro(resto)}, 5);
  }
  e.CodigoMunicipio = codigo;
  e.UF = LerTextoFilho(m, "Uf");
  std::string uf;
  // The lookup gives the name and also fills uf, which is used only when the XML has no Uf of its
  // own. It needs the completed code, so it must stay after the padding.
  e.xMunicipio = ObterNomeMunicipio(Inteiro(e.CodigoMunicipio), uf);
  if (e.UF.empty()) e.UF = uf;
  const TVozuXmlNode* pais = FilhoLocal(ANode, "Pais");
  e.CodigoPais = LerInteiroFilho(pais, "CodigoPaisBacen");
  // The country name is read for the provider's address only; the customer's call passes false and
  // leaves xPais alone.
  if (APais) e.xPais = LerTextoFilho(pais, "Descricao");
  e.CEP = LerTextoFilho(ANode, "Cep");
}

// Shared by both XML entry points. The order matters in two places: the service list before the
// codes copied from it, and the amounts before the sums made from them.
void TNFSeR_Agili::LerDeclaracao(const TVozuXmlNode* d) {
  if (d == nullptr) return;
  bool ok = false;
  // Groups are read only when present; their elements always.
  if (const TVozuXmlNode* prest = FilhoLocal(d, "IdentificacaoPrestador")) {
    NFSe->Prestador.IdentificacaoPrestador.CNPJCPF = Documento(prest, true);
    NFSe->Prestador.IdentificacaoPrestador.InscricaoMunicipal = LerTextoFilho(prest, "InscricaoMunicipal");
  }
  if (const TVozuXmlNode* rps = FilhoLocal(d, "Rps")) {
    NFSe->DataEmissaoRps = LerConteudoTag(FilhoLocal(rps, "DataEmissao"), F::fcData).AsDateTime();
    if (const TVozuXmlNode* idRps = FilhoLocal(rps, "IdentificacaoRps")) {
      NFSe->IdentificacaoRps.Numero = LerTextoFilho(idRps, "Numero");
      NFSe->IdentificacaoRps.Serie = LerTextoFilho(idRps, "Serie");
      // The identifier is the digits of the number followed by the series, so number "123" and
      // series "A1" give "123A1". The writer's DefinirID builds it the same way; change both
      // together.
      NFSe->InfID.ID = fnd::OnlyNumber(NFSe->IdentificacaoRps.Numero) + NFSe->IdentificacaoRps.Serie;
      NFSe->IdentificacaoRps.Tipo = Provider.StrToTipoRPS(ok, LerTextoFilho(idRps, "Tipo"));
    }
  }
  if (const TVozuXmlNode* t = FilhoLocal(d, "DadosTomador")) {
    TDadosTomador& tom = NFSe->Tomador;
    tom.RazaoSocial = LerTextoFilho(t, "RazaoSocial");
    tom.IdentificacaoTomador.InscricaoEstadual = LerTextoFilho(t, "InscricaoEstadual");
    const TVozuXmlNode* id = FilhoLocal(t, "IdentificacaoTomador");
    tom.IdentificacaoTomador.InscricaoMunicipal = LerTextoFilho(id, "InscricaoMunicipal");
    // Here id is null when IdentificacaoTomador is absent, and it goes on to the helpers untested.
    tom.IdentificacaoTomador.CNPJCPF = Documento(id, false);
    if (const TVozuXmlNode* e = FilhoLocal(t, "Endereco")) LerEndereco(e, tom.Endereco, false);
    if (const TVozuXmlNode* c = FilhoLocal(t, "Contato")) {
      tom.Contato.Telefone = LerTextoFilho(c, "Telefone");
      tom.Contato.Email = LerTextoFilho(c, "Email");
    }
  }
  if (const TVozuXmlNode* g = FilhoLocal(d, "RegimeEspecialTributacao"))
    NFSe->RegimeEspecialTributacao = Provider.StrToRegimeEspecialTributacao(ok, LerTextoFilho(g, "Codigo"));
  NFSe->OptanteSimplesNacional = Provider.StrToSimNao(ok, LerTextoFilho(d, "OptanteSimplesNacional"));
  NFSe->NfseSubstituida = LerTextoFilho(d, "NfseSubstituida");
  NFSe->OptanteMEISimei = Provider.StrToSimNao(ok, LerTextoFilho(d, "OptanteMEISimei"));
  TDadosServico& s = NFSe->Servico;
  if (const TVozuXmlNode* g = FilhoLocal(d, "ResponsavelISSQN"))
    s.ResponsavelRetencao = Provider.StrToResponsavelRetencao(ok, LerTextoFilho(g, "Codigo"));
  if (const TVozuXmlNode* g = FilhoLocal(d, "ExigibilidadeISSQN"))
    s.ExigibilidadeISS = Provider.StrToExigibilidadeISS(ok, LerTextoFilho(g, "Codigo"));
  // Must run before CodigoCnaeLido and ItemLei116Lido are copied below, since this call sets them.
  if (const TVozuXmlNode* l = FilhoLocal(d, "ListaServico")) LerListaServico(l);
  // The activity may come under one of three tags, matching the names the writer can be configured
  // to use. The first non-empty one wins; if all are empty the field ends up empty.
  for (std::string_view tag : {"CodigoAtividadeEconomica", "CodigoCnaeAtividadeEconomica", "ItemLei116AtividadeEconomica"}) {
    s.CodigoTributacaoMunicipio = LerTextoFilho(d, tag);
    if (!s.CodigoTributacaoMunicipio.empty()) break;
  }
  // With several services, the note-level codes are those of the last entry in the list, even if
  // that entry's code is empty.
  s.CodigoCnae = CodigoCnaeLido;
  s.ItemListaServico = ItemLei116Lido;
  s.xItemListaServico = ObterDescricaoServico(s.ItemListaServico);
  s.NumeroProcesso = LerTextoFilho(d, "BeneficioProcesso");
  TValores& v = s.Valores;
  v.ValorServicos = Decimal(d, "ValorServicos");
  v.DescontoIncondicionado = Decimal(d, "ValorDescontos");
  v.ValorPis = Decimal(d, "ValorPis");
  v.ValorCofins = Decimal(d, "ValorCofins");
  v.ValorInss = Decimal(d, "ValorInss");
  v.ValorIr = Decimal(d, "ValorIrrf");
  v.ValorCsll = Decimal(d, "ValorCsll");
  v.valorOutrasRetencoes = Decimal(d, "ValorOutrasRetencoes");
  v.BaseCalculo = Decimal(d, "ValorBaseCalculoISSQN");
  v.Aliquota = Decimal(d, "AliquotaISSQN", F::fcDecimal3);
  v.ValorIss = Decimal(d, "ValorISSQNCalculado");
  // ValorOutrasRetencoes is not part of this sum; it stays in its own field.
  v.RetencoesFederais = v.ValorPis + v.ValorCofins + v.ValorInss + v.ValorIr + v.ValorCsll;
  // The withheld amount is not read from the XML but copied from ValorIss, so this has to follow
  // the reading of ValorISSQNCalculado. With 50.00 calculated, "yes" gives 50.00 withheld and "no"
  // gives 0.
  if (Provider.StrToSimNao(ok, LerTextoFilho(d, "ISSQNRetido")) == TnfseSimNao::snSim) {
    v.IssRetido = TnfseIssRetido::stRetencao;
    v.ValorIssRetido = v.ValorIss;
  } else {
    v.IssRetido = TnfseIssRetido::stNormal;
    v.ValorIssRetido = 0;
  }
  v.ValorLiquidoNfse = Decimal(d, "ValorLiquido");
  // The total is computed, while the net value above is taken from the XML. Services of 1000.00
  // with 100.00 of unconditional discount give 900.00. DescontoCondicionado is not read from this
  // XML, so it counts with the value the note already holds.
  v.ValorTotalNotaFiscal = v.ValorServicos - v.DescontoCondicionado - v.DescontoIncondicionado;
  NFSe->OutrasInformacoes = ComQuebrasRestauradas(LerTextoFilho(d, "Observacao"));
  if (const TVozuXmlNode* m = FilhoLocal(d, "MunicipioIncidencia")) {
    s.CodigoMunicipio = LerTextoFilho(m, "CodigoMunicipioIBGE");
    // A fixed country code, set only when the MunicipioIncidencia group is present.
    s.CodigoPais = 1058;
    s.MunicipioIncidencia = Inteiro(s.CodigoMunicipio);
  }
}

// ANode must not be null; the caller tests it. Items are appended to those the note already has.
void TNFSeR_Agili::LerListaServico(const TVozuXmlNode* ANode) {
  for (const TVozuXmlNode* ds : ANode->ChildNodes().FindAllLocal("DadosServico")) {
    TItemServicoCollectionItem& it = *NFSe->Servico.ItemServico.New();
    it.Descricao = ComQuebrasRestauradas(LerTextoFilho(ds, "Discriminacao"));
    CodigoCnaeLido = LerTextoFilho(ds, "CodigoCnae");
    ItemLei116Lido = LerTextoFilho(ds, "ItemLei116");
    if (!ItemLei116Lido.empty()) {
      // Normalises the code to the form "NN.NN". "1.07" gives 107, padded to "0107" and then
      // "01.07". A value below 100 is taken as an item without subitem and gets subitem 01: "7"
      // becomes 701 and then "07.01".
      int64_t n = vero::rtl::StrToInt64Def(fnd::OnlyNumber(ItemLei116Lido), 0);
      if (n < 100) n = n * 100 + 1;
      std::string t = fnd::Poem_Zeros(n, 4);
      t.insert(2, ".");
      ItemLei116Lido = t;
    }
    it.Quantidade = Decimal(ds, "Quantidade", F::fcDecimal6);
    it.ValorUnitario = Decimal(ds, "ValorServico");
    // Gross total: 2.5 units at 100.00 give 250.00. The discount is kept in its own field and not
    // subtracted here.
    it.ValorTotal = it.ValorUnitario * it.Quantidade;
    it.DescontoIncondicionado = Decimal(ds, "ValorDesconto");
    if (const TVozuXmlNode* pp = FilhoLocal(ds, "DadosProfissionalParceiro")) {
      TDadosProfissionalParceiro& p = it.DadosProfissionalParceiro;
      const TVozuXmlNode* id = FilhoLocal(pp, "IdentificacaoProfissionalParceiro");
      // Tries a Cnpj directly under the identification, then Cpf and Cnpj inside CpfCnpj. A result
      // longer than 11 characters is taken as a CNPJ and zero-padded to 14, so 13 characters gain
      // one leading zero; shorter ones stay as read.
      std::string doc = LerTextoFilho(id, "Cnpj");
      if (doc.empty()) doc = LerTextoFilho(FilhoLocal(id, "CpfCnpj"), "Cpf");
      if (doc.empty()) doc = LerTextoFilho(FilhoLocal(id, "CpfCnpj"), "Cnpj");
      if (doc.size() > 11) doc = fnd::Poem_Zeros(doc, 14);
      p.Identificacao.CNPJCPF = doc;
      p.Identificacao.InscricaoMunicipal = LerTextoFilho(id, "InscricaoMunicipal");
      p.RazaoSocial = LerTextoFilho(pp, "RazaoSocial");
      // Read from the service entry itself, not from the partner's group.
      p.PercentualProfissionalParceiro = Decimal(ds, "PercentualProfissionalParceiro");
    }
  }
}

// ======== INI ========

void TNFSeR_Agili::LerIniNfse(const TCustomIniFile& AIni) {
  using namespace agili;  // NOLINT: the layout's tables
  // The same section is read twice with different tables. The second holds the fields that only
  // the NFS-e form takes, as LerIniRps uses just the first, and it is applied only if the first
  // pass reports success.
  if (LerSecao(AIni, "IdentificacaoNFSe", *NFSe, Provider, kIniIdentificacao))
    LerSecao(AIni, "IdentificacaoNFSe", *NFSe, Provider, kIniIdentificacaoNFSe);
  LerSecao(AIni, "OrgaoGerador", *NFSe, Provider, kIniOrgaoGerador);
  LerSecao(AIni, "DadosPrestador", *NFSe, Provider, kIniDadosPrestador);
  LerSecao(AIni, "Prestador", *NFSe, Provider, kIniPrestador);
  LerSecao(AIni, "IdentificacaoRps", *NFSe, Provider, kIniIdentificacaoRps);
  LerSecao(AIni, "Tomador", *NFSe, Provider, kIniTomador);
  LerIniItens(AIni);
  if (LerSecao(AIni, "Servico", *NFSe, Provider, kIniServico))
    LerSecao(AIni, "Servico", *NFSe, Provider, kIniServicoNFSe);
  LerSecao(AIni, "Valores", *NFSe, Provider, kIniValores);
  TValores& v = NFSe->Servico.Valores;
  // These sums need the Valores section already loaded. They repeat the formulas of LerDeclaracao,
  // so a change there belongs here too.
  v.RetencoesFederais = v.ValorPis + v.ValorCofins + v.ValorInss + v.ValorIr + v.ValorCsll;
  // For a value other than these two, ValorIssRetido is left as it stands.
  if (v.IssRetido == TnfseIssRetido::stRetencao)
    v.ValorIssRetido = v.ValorIss;
  else if (v.IssRetido == TnfseIssRetido::stNormal)
    v.ValorIssRetido = 0;
  v.ValorTotalNotaFiscal = v.ValorServicos - v.DescontoCondicionado - v.DescontoIncondicionado;
}

// Takes the amounts as the tables load them; the sums LerIniNfse makes at its end are not made
// here.
void TNFSeR_Agili::LerIniRps(const TCustomIniFile& AIni) {
  using namespace agili;  // NOLINT: the layout's tables
  LerSecao(AIni, "IdentificacaoNFSe", *NFSe, Provider, kIniIdentificacao);
  LerSecao(AIni, "Prestador", *NFSe, Provider, kIniPrestador);
  LerSecao(AIni, "IdentificacaoRps", *NFSe, Provider, kIniIdentificacaoRps);
  LerSecao(AIni, "Tomador", *NFSe, Provider, kIniTomador);
  LerSecao(AIni, "Intermediario", *NFSe, Provider, kIniIntermediario);
  LerSecao(AIni, "ConstrucaoCivil", *NFSe, Provider, kIniConstrucaoCivil);
  LerSecao(AIni, "Servico", *NFSe, Provider, kIniServico);
  LerSecao(AIni, "Valores", *NFSe, Provider, kIniValores);
  LerIniItens(AIni);
}

// Itens001, Itens002, ... up to the first without a "Descricao" or with
// "FIM"; each with its partner section of the same number.
void TNFSeR_Agili::LerIniItens(const TCustomIniFile& AIni) {
  using namespace agili;  // NOLINT: the layout's tables
  for (int i = 1;; ++i) {
    const std::string n = fnd::IntToStrZero(i, 3);
    const std::string secao = "Itens" + n;
    std::string descricao;
    // The test comes before New, so the end marker leaves no empty item behind. A gap in the
    // numbering also ends the list: without Itens002, Itens003 is not reached.
    if (!AIni.TryReadString(secao, "Descricao", descricao) || descricao == "FIM") break;
    TItemServicoCollectionItem& it = *NFSe->Servico.ItemServico.New();
    LerSecao(AIni, secao, it, Provider, kIniItem);
    // The partner's fields go into the same item. This spelling of the section name is what files
    // must contain to be matched.
    LerSecao(AIni, "DadosProssionalParceiro" + n, it, Provider, kIniParceiro);
  }
}

}  // namespace vero::documents::nfse
