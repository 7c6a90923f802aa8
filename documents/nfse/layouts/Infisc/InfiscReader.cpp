/*
 * Reads an Infisc note back into the shared NFSe object. LerDocumento finds the note's element and
 * passes it to one method per section, and these look up their own children and copy the values
 * over, with small typed helpers for decimals, integers and dates. A section such as the taker or
 * the totals leaves NFSe as it was when its element is absent, while items, expenses and
 * instalments are appended to their lists. The sections share no state but NFSe, and the link is
 * set after all of them.
 */
#include "documents/nfse/layouts/Infisc/InfiscReader.h"

#include <cmath>

#include "documents/core/xml/VozuXmlReader.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

using F = TFormatoCampo;
namespace fnd = vero::foundation;
namespace conv = VozuNFSeXConversao;

// An absent tag is not checked for here; callers count on it reading as 0, as PrimeiroOuSegundo
// does to fall back to its second tag.
double Decimal(const TVozuXmlNode* pai, std::string_view nome) {
  return LerConteudoTag(FilhoLocal(pai, nome), F::fcDecimal4).AsDouble();
}

int32_t Inteiro(const TVozuXmlNode* pai, std::string_view nome) {
  return LerConteudoTag(FilhoLocal(pai, nome), F::fcInteiro).AsInteger();
}

TDateTime Data(const TVozuXmlNode* pai, std::string_view nome) {
  return LerConteudoTag(FilhoLocal(pai, nome), F::fcData).AsDateTime();
}

// The first value, else (when it reads 0) the second.
double PrimeiroOuSegundo(const TVozuXmlNode* pai, std::string_view primeiro, std::string_view segundo) {
  // A first tag that is present but holds 0 gives way just like an absent one: 0 and 12.50 read as
  // 12.50.
  const double v = Decimal(pai, primeiro);
  return v != 0 ? v : Decimal(pai, segundo);
}

}  // namespace

bool TNFSeR_Infisc::LerDocumento(const TVozuXmlNode* ANode) {
  // "NFS-e" wins when both elements are present; "infNFSe" is tried only without it.
  const TVozuXmlNode* no = FilhoLocal(ANode, "NFS-e");
  if (no == nullptr) no = FilhoLocal(ANode, "infNFSe");
  // A node with neither element still counts as read: the result is true and NFSe is left
  // untouched.
  if (no == nullptr) return true;
  LerIdentificacao(no);
  LerEmitente(no);
  LerTomador(no);
  LerObra(no);
  LerItens(no);
  LerTotal(no);
  LerDespesas(no);
  LerTransportadora(no);
  LerFaturas(no);
  LerInformacoes(no);
  DefinirLinkNFSe();
  return true;
}

void TNFSeR_Infisc::LerIdentificacao(const TVozuXmlNode* ANode) {
  const TVozuXmlNode* no = FilhoLocal(ANode, "Id");
  if (no == nullptr) return;
  bool ok = false;
  NFSe->cNFSe = Inteiro(no, "cNFS-e");
  // The verification code is made from the number and has no tag of its own here. As it passes
  // through an integer, leading zeros are lost: "000123" becomes "123". The writer's limit of nine
  // digits fits in 32 bits.
  NFSe->CodigoVerificacao = std::to_string(NFSe->cNFSe);
  NFSe->NaturezaOperacao = conv::StrToNaturezaOperacao(ok, LerTextoFilho(no, "natOp"));
  NFSe->SeriePrestacao = LerTextoFilho(no, "serie");
  NFSe->Numero = LerTextoFilho(no, "nNFS-e");
  NFSe->Competencia = Data(no, "dEmi");
  NFSe->refNF = LerTextoFilho(no, "refNF");
  NFSe->infNFSe.Id = fnd::OnlyNumber(NFSe->CodigoVerificacao);
  const std::string hora = LerTextoFilho(no, "hEmi");
  // "14:07" gives 14 from the first two characters and 7 from the fourth and fifth; "14" alone
  // gives 14:00, and any seconds are ignored. The length test matters because substr throws when
  // its start lies past the end of the text.
  const int h = vero::rtl::StrToIntDef(hora.substr(0, 2), 0);
  const int m = hora.size() > 3 ? vero::rtl::StrToIntDef(hora.substr(3, 2), 0) : 0;
  // A TDateTime keeps the day in its whole part and the time in its fraction, so truncating drops
  // any time in dEmi before that of hEmi is added: 45356 plus 14:07 is about 45356.588.
  NFSe->DataEmissao = std::trunc(NFSe->Competencia) + vero::rtl::EncodeTime(h, m, 0, 0);
  NFSe->Servico.CodigoMunicipio = LerTextoFilho(no, "cMunFG");
  NFSe->ModeloNFSe = LerTextoFilho(no, "mod");
  // A missing tag counts as not cancelled, which covers notes of 1.00, whose table has no
  // "cancelada".
  NFSe->SituacaoNfse = LerTextoFilho(no, "cancelada") == "S" ? TStatusNFSe::snCancelado : TStatusNFSe::snNormal;
  NFSe->MotivoCancelamento = LerTextoFilho(no, "motCanc");
  // Matches the writer's "1" or "2"; an absent tag reads as not production.
  NFSe->Producao = LerTextoFilho(no, "ambienteEmi") == "1" ? TnfseSimNao::snSim : TnfseSimNao::snNao;
  NFSe->EmpreitadaGlobal =
      LerTextoFilho(no, "empreitadaGlobal") == "1" ? TEmpreitadaGlobal::EgConstrucaoCivil : TEmpreitadaGlobal::EgOutros;
}

void TNFSeR_Infisc::LerEmitente(const TVozuXmlNode* ANode) {
  // The issuer may come as "emit" or as "prest", with the same children, so the rest of the method
  // serves both.
  const TVozuXmlNode* no = FilhoLocal(ANode, "emit");
  if (no == nullptr) no = FilhoLocal(ANode, "prest");
  if (no == nullptr) return;
  TDadosPrestador& p = NFSe->Prestador;
  p.RazaoSocial = LerTextoFilho(no, "xNome");
  p.NomeFantasia = LerTextoFilho(no, "xFant");
  p.IdentificacaoPrestador.CNPJCPF = LerTextoFilho(no, "CNPJ");
  p.IdentificacaoPrestador.InscricaoMunicipal = LerTextoFilho(no, "IM");
  p.IdentificacaoPrestador.InscricaoEstadual = LerTextoFilho(no, "IE");
  LerEndereco(FilhoLocal(no, "end"), p.Endereco);
  using R = TnfseRegimeEspecialTributacao;
  // No code is the Simples Nacional; a text that is no number is any other.
  const std::string codigo = LerTextoFilho(no, "regimeTrib");
  // "2" gives retMicroempresarioEmpresaPP, while "3" and "abc" (which becomes 0) both end in
  // retLucroReal.
  const int regime = codigo.empty() ? 1 : vero::rtl::StrToIntDef(codigo, 0);
  NFSe->RegimeEspecialTributacao = regime == 1   ? R::retSimplesNacional
                                   : regime == 2 ? R::retMicroempresarioEmpresaPP
                                                 : R::retLucroReal;
  p.Contato.Telefone = LerTextoFilho(no, "fone");
  p.Contato.Email = LerTextoFilho(no, "xEmail");
  p.Contato.xSite = LerTextoFilho(no, "xSite");
}

// Shared by the issuer's "end" and the taker's "ender"; a null node leaves the address as it was.
void TNFSeR_Infisc::LerEndereco(const TVozuXmlNode* no, TEndereco& e) {
  if (no == nullptr) return;
  e.Endereco = LerTextoFilho(no, "xLgr");
  e.Numero = LerTextoFilho(no, "nro");
  e.Complemento = LerTextoFilho(no, "xCpl");
  e.Bairro = LerTextoFilho(no, "xBairro");
  e.CodigoMunicipio = LerTextoFilho(no, "cMun");
  e.xMunicipio = LerTextoFilho(no, "xMun");
  e.UF = LerTextoFilho(no, "UF");
  e.CEP = LerTextoFilho(no, "CEP");
  // Without a name the municipality is looked up by its code, and the state found fills UF only if
  // the XML gave none. When the name is present there is no lookup, so an empty UF stays empty.
  if (e.xMunicipio.empty()) {
    std::string uf;
    e.xMunicipio = ObterNomeMunicipio(vero::rtl::StrToIntDef(e.CodigoMunicipio, 0), uf);
    if (e.UF.empty()) e.UF = uf;
  }
  e.CodigoPais = Inteiro(no, "cPais");
  e.xPais = LerTextoFilho(no, "xPais");
}

void TNFSeR_Infisc::LerTomador(const TVozuXmlNode* ANode) {
  const TVozuXmlNode* no = FilhoLocal(ANode, "TomS");
  if (no == nullptr) return;
  TDadosTomador& t = NFSe->Tomador;
  t.RazaoSocial = LerTextoFilho(no, "xNome");
  // Passes the whole node and not one tag, unlike the issuer, which is read from "CNPJ" alone.
  t.IdentificacaoTomador.CNPJCPF = LerCNPJCPF(no);
  t.IdentificacaoTomador.InscricaoMunicipal = LerTextoFilho(no, "IM");
  t.IdentificacaoTomador.InscricaoEstadual = LerTextoFilho(no, "IE");
  LerEndereco(FilhoLocal(no, "ender"), t.Endereco);
  t.Contato.Telefone = LerTextoFilho(no, "fone");
  t.Contato.Email = LerTextoFilho(no, "xEmail");
}

// The counterpart of the kObra table, tag by tag.
void TNFSeR_Infisc::LerObra(const TVozuXmlNode* ANode) {
  const TVozuXmlNode* no = FilhoLocal(ANode, "dadosDaObra");
  if (no == nullptr) return;
  TDadosConstrucaoCivil& c = NFSe->ConstrucaoCivil;
  c.Endereco.Endereco = LerTextoFilho(no, "xLogObra");
  c.Endereco.Complemento = LerTextoFilho(no, "xComplObra");
  c.Endereco.Numero = LerTextoFilho(no, "vNumeroObra");
  c.Endereco.Bairro = LerTextoFilho(no, "xBairroObra");
  c.Endereco.CEP = LerTextoFilho(no, "xCepObra");
  c.Endereco.CodigoMunicipio = LerTextoFilho(no, "cCidadeObra");
  c.Endereco.xMunicipio = LerTextoFilho(no, "xCidadeObra");
  c.Endereco.UF = LerTextoFilho(no, "xUfObra");
  c.Endereco.CodigoPais = Inteiro(no, "cPaisObra");
  c.Endereco.xPais = LerTextoFilho(no, "xPaisObra");
  c.Art = LerTextoFilho(no, "numeroArt");
  c.nCei = LerTextoFilho(no, "numeroCei");
  c.nProj = LerTextoFilho(no, "numeroProj");
  c.nMatri = LerTextoFilho(no, "numeroMatri");
}

void TNFSeR_Infisc::LerItens(const TVozuXmlNode* ANode) {
  TDadosServico& s = NFSe->Servico;
  // Cleared so that the loop can take the first non-zero localTributacao; a value left in the note
  // would otherwise block it.
  s.MunicipioIncidencia = 0;
  for (const TVozuXmlNode* det : ANode->ChildNodes().FindAllLocal("det")) {
    // Read before the check for "serv", so a "det" without a service still delivers its group. The
    // note has a single IBSCBS, which every "det" reads into.
    LerXMLIBSCBS(FilhoLocal(det, "IBSCBS"), NFSe->IBSCBS);
    const TVozuXmlNode* sv = FilhoLocal(det, "serv");
    if (sv == nullptr) continue;
    // Appends to the list, which is not cleared here, so reading twice into the same note would
    // double the items.
    TItemServicoCollectionItem& it = *s.ItemServico.New();
    it.CodServico = LerTextoFilho(sv, "cServ");
    // The code is put before the text: "101" and "Consultoria" become "101 - Consultoria".
    it.Descricao = it.CodServico + " - " + LerTextoFilho(sv, "xServ");
    it.Quantidade = Decimal(sv, "qTrib");
    it.ValorUnitario = Decimal(sv, "vUnit");
    it.ValorTotal = Decimal(sv, "vServ");
    it.DescontoIncondicionado = Decimal(sv, "vDesc");
    it.Aliquota = Decimal(sv, "pISS");
    it.ValorISS = Decimal(sv, "vISS");
    it.BaseCalculo = Decimal(sv, "vBCISS");
    it.ValorReducao = Decimal(sv, "vRed");
    it.ValorIRRF = Decimal(sv, "vRetIR");
    it.AliqRetIRRF = Decimal(sv, "pRetIR");
    it.ValorBCRetIRRF = Decimal(sv, "vBCRetIR");
    it.ValorPIS = PrimeiroOuSegundo(sv, "vRetLei10833-PIS-PASEP", "vRetPISPASEP");
    it.AliqRetPIS = Decimal(sv, "pRetPISPASEP");
    it.ValorBCPIS = Decimal(sv, "vBCPISPASEP");
    it.ValorCOFINS = PrimeiroOuSegundo(sv, "vRetLei10833-COFINS", "vRetCOFINS");
    it.AliqRetCOFINS = Decimal(sv, "pRetCOFINS");
    it.ValorBCCOFINS = Decimal(sv, "vBCCOFINS");
    it.ValorCSLL = PrimeiroOuSegundo(sv, "vRetLei10833-CSLL", "vRetCSLL");
    it.AliqRetCSLL = Decimal(sv, "pRetCSLL");
    it.ValorBCCSLL = Decimal(sv, "vBCCSLL");
    it.ValorINSS = Decimal(sv, "vRetINSS");
    it.AliqRetINSS = Decimal(sv, "pRetINSS");
    it.ValorBCINSS = Decimal(sv, "vBCINSS");
    it.codLCServico = LerTextoFilho(sv, "cLCServ");
    // "ISSST" is a sibling of "serv", not its child. Its base replaces the one read from vBCISS,
    // so this block must stay after that line.
    if (const TVozuXmlNode* st = FilhoLocal(det, "ISSST")) {
      it.AliqISSST = Decimal(st, "pISSST");
      it.ValorISSST = Decimal(st, "vISSST");
      it.BaseCalculo = Decimal(st, "vBCST");
    }
    it.TotalAproxTribServ = Decimal(sv, "totalAproxTribServ");
    if (s.MunicipioIncidencia == 0) s.MunicipioIncidencia = Inteiro(sv, "localTributacao");
    // The first non-empty code wins, and one already in the note is kept, since this field is not
    // cleared above.
    if (s.CodigoNBS.empty()) s.CodigoNBS = LerTextoFilho(sv, "cNBS");
    const std::string tpRet = LerTextoFilho(sv, "tpRetPisCofins");
    // Here the last item with a value wins, and the test keeps an item without the tag from
    // overwriting an earlier one.
    if (!tpRet.empty()) {
      bool ok = false;
      s.Valores.tribFed.tpRetPisCofins = conv::StrTotpRetPisCofins(ok, tpRet);
    }
  }
}

void TNFSeR_Infisc::LerTotal(const TVozuXmlNode* ANode) {
  const TVozuXmlNode* no = FilhoLocal(ANode, "total");
  if (no == nullptr) return;
  TValores& v = NFSe->Servico.Valores;
  v.ValorServicos = Decimal(no, "vServ");
  v.DescontoIncondicionado = Decimal(no, "vDesc");
  v.ValorLiquidoNfse = Decimal(no, "vtLiq");
  // Needs the two amounts read above it. The conditional discount is not read here and comes from
  // the note as it stands: 1000 less 0 and 50 gives 950.
  v.ValorTotalNotaFiscal = v.ValorServicos - v.DescontoCondicionado - v.DescontoIncondicionado;
  v.vtDespesas = Decimal(no, "vtDespesas");
  v.totalAproxTrib = Decimal(no, "totalAproxTrib");
  if (const TVozuXmlNode* iss = FilhoLocal(no, "ISS")) {
    v.BaseCalculo = Decimal(iss, "vBCISS");
    v.ValorIss = Decimal(iss, "vISS");
    v.ValorIssRetido = Decimal(iss, "vSTISS");
    // Only ever switches the withholding on; with vSTISS at 0 the earlier value of IssRetido
    // stays.
    if (v.ValorIssRetido > 0) v.IssRetido = TnfseIssRetido::stRetencao;
  }
  if (const TVozuXmlNode* ret = FilhoLocal(no, "Ret")) {
    v.ValorIr = Decimal(ret, "vRetIR");
    v.ValorPis = Decimal(ret, "vRetPISPASEP");
    v.ValorCofins = Decimal(ret, "vRetCOFINS");
    v.ValorCsll = Decimal(ret, "vRetCSLL");
    v.ValorInss = Decimal(ret, "vRetINSS");
    // The sum of the five withholdings just read, not a tag of its own: 15 + 6.50 + 30 + 10 + 110
    // gives 171.50. Without "Ret" the earlier sum stays.
    v.RetencoesFederais = v.ValorIr + v.ValorPis + v.ValorCofins + v.ValorCsll + v.ValorInss;
  }
}

// Each "despesas" child of the note is one expense, its fields its children.
void TNFSeR_Infisc::LerDespesas(const TVozuXmlNode* ANode) {
  for (const TVozuXmlNode* no : ANode->ChildNodes().FindAllLocal("despesas")) {
    TDespesaCollectionItem& d = *NFSe->Despesa().New();
    d.nItemDesp = LerTextoFilho(no, "nItemDesp");
    d.xDesp = LerTextoFilho(no, "xDesp");
    d.dDesp = Data(no, "dDesp");
    d.vDesp = Decimal(no, "vDesp");
  }
}

void TNFSeR_Infisc::LerTransportadora(const TVozuXmlNode* ANode) {
  const TVozuXmlNode* no = FilhoLocal(ANode, "transportadora");
  if (no == nullptr) return;
  TDadosTransportadora& t = NFSe->Transportadora;
  t.xNomeTrans = LerTextoFilho(no, "xNomeTrans");
  t.xCpfCnpjTrans = LerTextoFilho(no, "xCpfCnpjTrans");
  t.xInscEstTrans = LerTextoFilho(no, "xInscEstTrans");
  t.xPlacaTrans = LerTextoFilho(no, "xPlacaTrans");
  t.xEndTrans = LerTextoFilho(no, "xEndTrans");
  t.cMunTrans = Inteiro(no, "cMunTrans");
  t.xMunTrans = LerTextoFilho(no, "xMunTrans");
  t.xUFTrans = LerTextoFilho(no, "xUfTrans");
  t.cPaisTrans = Inteiro(no, "cPaisTrans");
  t.xPaisTrans = LerTextoFilho(no, "xPaisTrans");
  // Any text but "1", and an absent tag too, means the provider pays the freight.
  t.vTipoFreteTrans = LerTextoFilho(no, "vTipoFreteTrans") == "1" ? TnfseFrete::tfTomador : TnfseFrete::tfPrestador;
}

void TNFSeR_Infisc::LerFaturas(const TVozuXmlNode* ANode) {
  const TVozuXmlNode* no = FilhoLocal(ANode, "faturas");
  if (no == nullptr) return;
  // The instalments are wrapped in one "faturas" element, unlike the expenses, whose repeated
  // element is the item itself.
  for (const TVozuXmlNode* fat : no->ChildNodes().FindAllLocal("fat")) {
    TParcelasCollectionItem& p = *NFSe->CondicaoPagamento.Parcelas.New();
    p.Parcela = LerTextoFilho(fat, "nFat");
    p.DataVencimento = Data(fat, "dVenc");
    p.Valor = Decimal(fat, "vFat");
  }
}

void TNFSeR_Infisc::LerInformacoes(const TVozuXmlNode* ANode) {
  std::string texto;
  // Pieces are joined with nothing between them, and the line breaks are restored on the whole, so
  // a break marker cut between two pieces is still recognised.
  for (const TVozuXmlNode* i : ANode->ChildNodes().FindAllLocal("infAdic")) texto += LerConteudoTag(i, F::fcTexto).AsString();
  NFSe->OutrasInformacoes = ComQuebrasRestauradas(texto);
  NFSe->infAdicAT = LerTextoFilho(ANode, "infAdicAT") == "1" ? TnfseSimNao::snSim : TnfseSimNao::snNao;
}

}  // namespace vero::documents::nfse
