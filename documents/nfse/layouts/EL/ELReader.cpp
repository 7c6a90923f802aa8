/*
 * Fills the note from either of the two EL shapes. For an NFS-e, LerXmlNfse takes what the
 * provider's list holds and then reads the note's own element over it; for an RPS, LerXmlRps runs
 * most of the same group readers on the root. The readers share nothing but the NFSe object, so
 * the order of calls decides which value stays when two places give the same field. A group reader
 * that does not find its element returns and leaves its fields as they were.
 */
#include "documents/nfse/layouts/EL/ELReader.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "documents/core/xml/VozuXmlReader.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

using F = TFormatoCampo;
namespace fnd = vero::foundation;

// Amounts, quantities and rates are all read with the four-decimal type, whichever type the
// writer's table gave them.
double Decimal(const TVozuXmlNode* pai, std::string_view nome) {
  return LerConteudoTag(FilhoLocal(pai, nome), F::fcDecimal4).AsDouble();
}

TDateTime DataHora(const TVozuXmlNode* pai, std::string_view nome) {
  return LerConteudoTag(FilhoLocal(pai, nome), F::fcDataHora).AsDateTime();
}

// A missing group keeps the identification as it was. The document indicator is not read, since it
// follows from the number of digits in CpfCnpj.
void LerIdentificacao(const TVozuXmlNode* no, TIdentificacao& id) {
  if (no == nullptr) return;
  id.CNPJCPF = LerTextoFilho(no, "CpfCnpj");
  id.InscricaoMunicipal = LerTextoFilho(no, "InscricaoMunicipal");
  id.InscricaoEstadual = LerTextoFilho(no, "InscricaoEstadual");
}

// The street kind is not read.
void LerEndereco(const TVozuXmlNode* no, TEndereco& e) {
  // LerPessoa passes the result of its search straight in, so an address that is not there arrives
  // as null and must be skipped.
  if (no == nullptr) return;
  e.Endereco = LerTextoFilho(no, "Logradouro");
  e.Numero = LerTextoFilho(no, "LogradouroNumero");
  e.Complemento = LerTextoFilho(no, "LogradouroComplemento");
  e.Bairro = LerTextoFilho(no, "Bairro");
  e.CodigoMunicipio = LerTextoFilho(no, "CodigoMunicipio");
  e.UF = LerTextoFilho(no, "Uf");
  e.CEP = LerTextoFilho(no, "Cep");
  e.xMunicipio = LerTextoFilho(no, "Municipio");
}

void LerContato(const TVozuXmlNode* no, TContato& c) {
  if (no == nullptr) return;
  c.Telefone = LerTextoFilho(no, "Telefone");
  c.Email = LerTextoFilho(no, "Email");
}

// What the provider's and the taker's groups share, their identification
// under its own name.
template <typename P>
void LerPessoa(const TVozuXmlNode* no, std::string_view identificacao, P& pessoa, TIdentificacao& id) {
  // P can be any type with these two names, an Endereco and a Contato. The identification comes as
  // a separate argument because its member has a different name in each party. The node itself is
  // not tested here: both callers return early when it is null.
  pessoa.RazaoSocial = LerTextoFilho(no, "RazaoSocial");
  pessoa.NomeFantasia = LerTextoFilho(no, "NomeFantasia");
  LerIdentificacao(FilhoLocal(no, identificacao), id);
  LerEndereco(FilhoLocal(no, "Endereco"), pessoa.Endereco);
  LerContato(FilhoLocal(no, "Contato"), pessoa.Contato);
}

// To the hundredth, an exact half to the even one.
double ArredondarCentavos(double v) { return std::nearbyint(v * 100) / 100; }

}  // namespace

// The raw text is searched, case included, before any element is looked at. "<Nfse>" and "<Nfse
// Id=" both match, while a prefixed "<x:Nfse" does not.
bool TNFSeR_EL::EhNFSe(const std::string& Texto) { return Texto.find("<Nfse") != std::string::npos; }

void TNFSeR_EL::LerCabecalho(const TVozuXmlNode* ANode) {
  bool ok = false;
  // These fields are assigned without asking whether their elements exist, unlike the status
  // below, so they replace the verification code and date taken from the list.
  NFSe->CodigoVerificacao = LerTextoFilho(ANode, "Id");
  NFSe->DataEmissao = DataHora(ANode, "DataEmissao");
  NFSe->OutrasInformacoes = ComQuebrasRestauradas(LerTextoFilho(ANode, "Observacao"));
  // An absent status keeps what the provider's list said.
  if (FilhoLocal(ANode, "Status") != nullptr)
    NFSe->SituacaoNfse = VozuNFSeXConversao::StrToStatusNFSe(ok, LerTextoFilho(ANode, "Status"));
  NFSe->Servico.Valores.IssRetido = Provider.StrToIssRetido(ok, LerTextoFilho(ANode, "IssRetido"));
}

bool TNFSeR_EL::LerXmlNfse(const TVozuXmlNode& ARaiz) {
  const TVozuXmlNode* ANode = &ARaiz;
  // The starting status, which the list's situacao and then a Status element may replace, in that
  // order.
  NFSe->SituacaoNfse = TStatusNFSe::snNormal;
  // The list comes under one of two names; the second is tried only when the first is absent.
  const TVozuXmlNode* lista = FilhoLocal(ANode, "notasFiscais");
  if (lista == nullptr) lista = FilhoLocal(ANode, "nfeRpsNotaFiscal");
  if (lista != nullptr) {
    NFSe->Numero = LerTextoFilho(lista, "numero");
    NFSe->CodigoVerificacao = LerTextoFilho(lista, "idRps");
    NFSe->DataEmissao = DataHora(lista, "dataProcessamento");
    NFSe->IdentificacaoRps.Numero = LerTextoFilho(lista, "rpsNumero");
    // Any text other than "A" marks the note as cancelled.
    if (LerTextoFilho(lista, "situacao") != "A") NFSe->SituacaoNfse = TStatusNFSe::snCancelado;
    // The code sits in an idNota inside another idNota. When the outer one is there, it takes
    // precedence over idRps.
    if (const TVozuXmlNode* idNota = FilhoLocal(lista, "idNota"))
      NFSe->CodigoVerificacao = LerTextoFilho(idNota, "idNota");
  }
  // Without an Nfse child, the root itself is taken as the note's element.
  const TVozuXmlNode* no = FilhoLocal(ANode, "Nfse");
  if (no == nullptr) no = ANode;
  LerCabecalho(no);
  // Must follow LerCabecalho, which sets the final verification code. A code that still holds
  // escaped text such as "a=1&amp;b=2" becomes the link "a=1&b=2".
  NFSe->Link = vero::rtl::StringReplace(NFSe->CodigoVerificacao, "&amp;", "&", vero::rtl::rfReplaceAll);
  LerIdentificacaoNfse(no);
  LerDadosPrestador(no);
  LerDadosTomador(no);
  LerServicos(no);
  LerValores(no);
  // Runs after LerCabecalho so that a nested observation replaces the flat one read there.
  LerObservacao(no);
  return true;
}

// The root is the Rps itself. No starting status is set on this path, so without a Status element
// the note keeps the one it came with.
bool TNFSeR_EL::LerXmlRps(const TVozuXmlNode& ARaiz) {
  const TVozuXmlNode* ANode = &ARaiz;
  LerCabecalho(ANode);
  LerIdentificacaoRps(ANode);
  LerDadosPrestador(ANode);
  LerDadosTomador(ANode);
  LerServicos(ANode);
  LerValores(ANode);
  return true;
}

void TNFSeR_EL::LerIdentificacaoNfse(const TVozuXmlNode* ANode) {
  const TVozuXmlNode* no = FilhoLocal(ANode, "IdentificacaoNfse");
  if (no == nullptr) return;
  bool ok = false;
  // In this group Numero is the NFS-e's own number and the RPS number is under NumeroRps; both
  // replace what the list gave. The note's number also serves as its Id.
  NFSe->Numero = LerTextoFilho(no, "Numero");
  NFSe->InfID.ID = NFSe->Numero;
  NFSe->IdentificacaoRps.Numero = LerTextoFilho(no, "NumeroRps");
  NFSe->IdentificacaoRps.Serie = LerTextoFilho(no, "Serie");
  NFSe->IdentificacaoRps.Tipo = Provider.StrToTipoRPS(ok, LerTextoFilho(no, "Tipo"));
}

void TNFSeR_EL::LerIdentificacaoRps(const TVozuXmlNode* ANode) {
  const TVozuXmlNode* no = FilhoLocal(ANode, "IdentificacaoRps");
  if (no == nullptr) return;
  bool ok = false;
  // Here Numero is the RPS number, so NFSe->Numero is left alone.
  NFSe->IdentificacaoRps.Numero = LerTextoFilho(no, "Numero");
  NFSe->IdentificacaoRps.Serie = LerTextoFilho(no, "Serie");
  NFSe->IdentificacaoRps.Tipo = Provider.StrToTipoRPS(ok, LerTextoFilho(no, "Tipo"));
}

void TNFSeR_EL::LerDadosPrestador(const TVozuXmlNode* ANode) {
  const TVozuXmlNode* no = FilhoLocal(ANode, "DadosPrestador");
  if (no == nullptr) return;
  bool ok = false;
  // The operation's nature uses the common conversion, while the other three codes use the
  // provider's own, the same split the writer's kDadosPrestador makes.
  NFSe->NaturezaOperacao = VozuNFSeXConversao::StrToNaturezaOperacao(ok, LerTextoFilho(no, "NaturezaOperacao"));
  NFSe->RegimeEspecialTributacao =
      Provider.StrToRegimeEspecialTributacao(ok, LerTextoFilho(no, "RegimeEspecialTributacao"));
  NFSe->OptanteSimplesNacional = Provider.StrToSimNao(ok, LerTextoFilho(no, "OptanteSimplesNacional"));
  NFSe->IncentivadorCultural = Provider.StrToSimNao(ok, LerTextoFilho(no, "IncentivadorCultural"));
  TDadosPrestador& p = NFSe->Prestador;
  LerPessoa(no, "IdentificacaoPrestador", p, p.IdentificacaoPrestador);
}

void TNFSeR_EL::LerDadosTomador(const TVozuXmlNode* ANode) {
  const TVozuXmlNode* no = FilhoLocal(ANode, "DadosTomador");
  if (no == nullptr) return;
  TDadosTomador& t = NFSe->Tomador;
  LerPessoa(no, "IdentificacaoTomador", t, t.IdentificacaoTomador);
}

void TNFSeR_EL::LerObservacao(const TVozuXmlNode* ANode) {
  const TVozuXmlNode* no = FilhoLocal(ANode, "Observacao");
  if (no == nullptr) return;
  // Only an observation nested in an element of its name.
  if (const TVozuXmlNode* dentro = FilhoLocal(no, "Observacao"))
    NFSe->OutrasInformacoes = ComQuebrasRestauradas(LerConteudoTag(dentro, F::fcTexto).AsString());
}

void TNFSeR_EL::LerValores(const TVozuXmlNode* ANode) {
  const TVozuXmlNode* no = FilhoLocal(ANode, "Valores");
  if (no == nullptr) return;
  TValores& v = NFSe->Servico.Valores;
  v.ValorServicos = Decimal(no, "ValorServicos");
  v.ValorIss = Decimal(no, "ValorIss");
  v.ValorLiquidoNfse = Decimal(no, "ValorLiquidoNfse");
  v.ValorDeducoes = Decimal(no, "ValorDeducoes");
  v.ValorPis = Decimal(no, "ValorPis");
  v.ValorCofins = Decimal(no, "ValorCofins");
  v.ValorInss = Decimal(no, "ValorInss");
  v.ValorIr = Decimal(no, "ValorIr");
  v.ValorCsll = Decimal(no, "ValorCsll");
  v.OutrasRetencoes = Decimal(no, "OutrasRetencoes");
  v.ValorIssRetido = Decimal(no, "ValorIssRetido");
  v.OutrosDescontos = Decimal(no, "OutrosDescontos");
  // Derived, not read: services of 1000.00 with deductions of 200.00 give a base of 800.00.
  v.BaseCalculo = v.ValorServicos - v.ValorDeducoes;
  // The five federal amounts only, without ISS or other withholdings. PIS 6.50, COFINS 30.00, INSS
  // 0, IR 15.00 and CSLL 10.00 add up to 61.50.
  v.RetencoesFederais = v.ValorPis + v.ValorCofins + v.ValorInss + v.ValorIr + v.ValorCsll;
  v.ValorTotalNotaFiscal = v.ValorServicos - v.DescontoCondicionado - v.DescontoIncondicionado;
}

void TNFSeR_EL::LerServicos(const TVozuXmlNode* ANode) {
  std::vector<TVozuXmlNode*> itens;
  if (const TVozuXmlNode* lista = FilhoLocal(ANode, "Servicos")) itens = lista->ChildNodes().FindAllLocal("Servico");
  // Two shapes are accepted: one Servicos holding Servico children or, when that yields nothing,
  // repeated Servicos elements that are each an item.
  if (itens.empty()) itens = ANode->ChildNodes().FindAllLocal("Servicos");
  TDadosServico& s = NFSe->Servico;
  for (const TVozuXmlNode* no : itens) {
    const std::string codigo = LerTextoFilho(no, "CodigoServico116");
    // The note has one service code, description and CNAE, set again on each pass, so the last
    // item's values stay. The item itself keeps its code as it was read.
    s.ItemListaServico = NormatizarItemListaServico(fnd::OnlyNumber(codigo));
    s.xItemListaServico = ObterDescricaoServico(s.ItemListaServico);
    s.CodigoCnae = LerTextoFilho(no, "CodigoCnae");
    TItemServicoCollectionItem& it = *s.ItemServico.New();
    it.codLCServico = codigo;
    it.CodServico = LerTextoFilho(no, "CodigoServicoMunicipal");
    it.CodigoCnae = s.CodigoCnae;
    it.Quantidade = Decimal(no, "Quantidade");
    it.Unidade = LerTextoFilho(no, "Unidade");
    it.ValorUnitario = Decimal(no, "ValorServico");
    it.Descricao = ComQuebrasRestauradas(LerTextoFilho(no, "Descricao"));
    it.Aliquota = Decimal(no, "Aliquota");
    it.ValorISS = Decimal(no, "ValorIssqn");
    // The total is not in the XML. Quantity 0.5 at 0.25 is 0.125, an exact half, and becomes 0.12;
    // 1.5 at 0.25 is 0.375 and becomes 0.38.
    it.ValorTotal = ArredondarCentavos(it.Quantidade * it.ValorUnitario);
  }
}

}  // namespace vero::documents::nfse
