/*
 * Fills the note from the two Governa documents, the issued NFS-e and the RPS. Both are flat lists
 * of elements below one node, with the items as the repeated part, so the work is mainly copying
 * texts, numbers and dates through the small helpers below. Totals that the XML does not carry are
 * then calculated from the values read, which makes the order of the later steps matter. When the
 * expected node is missing, both readers return true and leave the note unchanged.
 */
#include "documents/nfse/layouts/Governa/GovernaReader.h"

#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfse {

using F = TFormatoCampo;
namespace conv = VozuNFSeXConversao;

namespace {

// The other two helpers go through this one, so spaces around a number or date are removed before
// it is parsed.
std::string Texto(const TVozuXmlNode* APai, std::string_view ANome) {
  return vero::rtl::Trim(LerTextoFilho(APai, ANome));
}
// An empty or unreadable number becomes 0 instead of raising an error.
double Decimal(const TVozuXmlNode* APai, std::string_view ANome) {
  return vero::foundation::TextoParaFloatDef(Texto(APai, ANome), 0);
}
// Dates come year first with slashes, as in 2024/03/15.
vero::rtl::TDateTime Data(const TVozuXmlNode* APai, std::string_view ANome) {
  return vero::foundation::TextoParaDataFormato(Texto(APai, ANome), "YYYY/MM/DD");
}

}  // namespace

bool TNFSeR_Governa::LerXmlNfse(const TVozuXmlNode& ARaiz) {
  const TVozuXmlNode* r = FilhoLocal(&ARaiz, "Nfse");
  if (r == nullptr) return true;
  TNFSe& n = *NFSe;
  TValores& v = n.Servico.Valores;
  n.Numero = Texto(r, "NumNot");
  n.CodigoVerificacao = Texto(r, "CodVer");
  n.DataEmissao = Data(r, "DtemiNfse");
  // The period is not read from the XML; it takes the issue date, so this must follow the line
  // above.
  n.Competencia = n.DataEmissao;
  n.TipoRecolhimento = Texto(r, "TipRec");
  n.OutrasInformacoes = ComQuebrasRestauradas(Texto(r, "Obs"));
  n.IdentificacaoRps.Numero = Texto(r, "NumRps");
  TDadosPrestador& p = n.Prestador;
  p.RazaoSocial = Texto(r, "RzSocialPr");
  p.IdentificacaoPrestador.CNPJCPF = Texto(r, "CNPJPr");
  p.IdentificacaoPrestador.InscricaoEstadual = Texto(r, "IEPr");
  p.IdentificacaoPrestador.InscricaoMunicipal = Texto(r, "CodCadBic");
  p.Endereco.Endereco = Texto(r, "EndLogradouroPr");
  p.Endereco.Numero = Texto(r, "EndNumeroPr");
  p.Endereco.Bairro = Texto(r, "EndBairroPr");
  p.Endereco.Complemento = Texto(r, "EndComplPr");
  p.Endereco.xMunicipio = Texto(r, "EndCidadePr");
  p.Endereco.CEP = Texto(r, "EndCEPPr");
  p.Endereco.UF = Texto(r, "EndUFPr");
  TDadosTomador& t = n.Tomador;
  t.RazaoSocial = Texto(r, "NomTmd");
  t.IdentificacaoTomador.CNPJCPF = Texto(r, "NumDocTmd");
  t.IdentificacaoTomador.InscricaoEstadual = Texto(r, "InscricaoEstadual");
  t.Endereco.Endereco = Texto(r, "DesEndTmd");
  t.Endereco.Bairro = Texto(r, "NomBaiTmd");
  t.Endereco.xMunicipio = Texto(r, "NomCidTmd");
  t.Endereco.CEP = Texto(r, "CEPTmd");
  t.Endereco.UF = Texto(r, "CodEstTmd");
  n.Servico.CodigoCnae = Texto(r, "CodAti");
  n.Servico.Discriminacao = ComQuebrasRestauradas(Texto(r, "DesSvc"));
  n.Servico.Descricao = ComQuebrasRestauradas(Texto(r, "DescricaoServ"));
  // This VlrUnt is the one directly under Nfse. The items have an element of the same name, read
  // separately in the loop.
  v.ValorServicos = Decimal(r, "VlrUnt");
  v.ValorPis = Decimal(r, "VlrPIS");
  v.ValorCofins = Decimal(r, "VlrCofins");
  v.ValorInss = Decimal(r, "VlrINSS");
  v.ValorIr = Decimal(r, "VlrIR");
  // ValorCsll is not read from this document; it enters the sum with the value the note already
  // holds. The same goes for the two discounts in the next line.
  v.RetencoesFederais = v.ValorPis + v.ValorCofins + v.ValorInss + v.ValorIr + v.ValorCsll;
  v.ValorTotalNotaFiscal = v.ValorServicos - v.DescontoCondicionado - v.DescontoIncondicionado;
  // Cleared because the loop adds to it. Items of 2 x 50 and 1 x 30 give 130; without items it
  // stays 0.
  v.ValorLiquidoNfse = 0;
  for (const TVozuXmlNode* filho : r->ChildNodes()) {
    // Items are direct children of Nfse, mixed with the header fields, so other elements are
    // passed over.
    if (filho->LocalName() != "ItemNfse") continue;
    TItemServicoCollectionItem* i = n.Servico.ItemServico.New();
    i->Descricao = ComQuebrasRestauradas(Texto(filho, "DesSvc"));
    i->Quantidade = Decimal(filho, "QdeSvc");
    i->ValorUnitario = Decimal(filho, "VlrUnt");
    i->ValorTotal = i->Quantidade * i->ValorUnitario;
    v.ValorLiquidoNfse += i->ValorTotal;
  }
  // A link already in the note is kept. The call comes last, once the note's fields have been
  // filled.
  if (n.Link.empty()) DefinirLinkNFSe();
  return true;
}

bool TNFSeR_Governa::LerXmlRps(const TVozuXmlNode& ARaiz) {
  const TVozuXmlNode* base = FilhoLocal(&ARaiz, "tcRps");
  // The tcRps wrapper is optional: when the root has none, tcInfRps is looked for directly under
  // the root.
  const TVozuXmlNode* r = FilhoLocal(base != nullptr ? base : &ARaiz, "tcInfRps");
  if (r == nullptr) return true;
  TNFSe& n = *NFSe;
  TValores& v = n.Servico.Valores;
  TDadosTomador& t = n.Tomador;
  n.IdentificacaoRps.Numero = Texto(r, "tsNumRps");
  n.CodigoVerificacao = Texto(r, "tsCodVer");
  t.IdentificacaoTomador.CNPJCPF = Texto(r, "tsNumDocTmd");
  t.IdentificacaoTomador.InscricaoEstadual = Texto(r, "tsInsEstTmd");
  t.IdentificacaoTomador.InscricaoMunicipal = Texto(r, "tsInsMunTmd");
  t.RazaoSocial = Texto(r, "tsNomTmd");
  t.Endereco.Endereco = Texto(r, "tsDesEndTmd");
  t.Endereco.Bairro = Texto(r, "tsNomBaiTmd");
  t.Endereco.xMunicipio = Texto(r, "tsNomCidTmd");
  t.Endereco.UF = Texto(r, "tsCodEstTmd");
  t.Endereco.CEP = Texto(r, "tsCEPTmd");
  t.Contato.Email = Texto(r, "tsEmlTmd");
  n.Servico.CodigoTributacaoMunicipio = Texto(r, "tsCodAti");
  v.Aliquota = Decimal(r, "tsPerAlq");
  v.ValorRepasse = Decimal(r, "tsVlrRep");
  v.ValorDeducoes = Decimal(r, "tsVlrDed");
  v.DescontoIncondicionado = Decimal(r, "tsVlrDsc");
  v.ValorPis = Decimal(r, "tsVlrPIS");
  v.ValorCofins = Decimal(r, "tsVlrCOFINS");
  v.ValorInss = Decimal(r, "tsVlrINSS");
  v.ValorIr = Decimal(r, "tsVlrIR");
  v.ValorCsll = Decimal(r, "tsVlrCSLL");
  v.valorOutrasRetencoes = Decimal(r, "tsVlrOtrRtn");
  v.DescricaoOutrasRetencoes = Texto(r, "tsDesOtrRtn");
  // Needs the five amounts above already read; the net value below subtracts this sum.
  v.RetencoesFederais = v.ValorPis + v.ValorCofins + v.ValorInss + v.ValorIr + v.ValorCsll;
  n.Servico.UFPrestacao = Texto(r, "tsEstServ");
  n.Servico.CodigoMunicipio = Texto(r, "tsMunSvc");
  bool ok = false;
  n.RegRec = conv::StrToRegRec(ok, Texto(r, "tsRegRec"));
  n.FrmRec = conv::StrToFrmRec(ok, Texto(r, "tsFrmRec"));
  n.DataEmissao = Data(r, "tsDatEmsRps");
  n.TipoRecolhimento = Texto(r, "tsTipRec");
  n.OutrasInformacoes = ComQuebrasRestauradas(Texto(r, "tsObs"));
  if (const TVozuXmlNode* itens = FilhoLocal(r, "tcItensRps")) {
    double soma = 0;
    for (const TVozuXmlNode* filho : itens->ChildNodes()) {
      if (filho->LocalName() != "tcItemRps") continue;
      TItemServicoCollectionItem* i = n.Servico.ItemServico.New();
      i->Descricao = ComQuebrasRestauradas(Texto(filho, "tsDesSvc"));
      i->ValorUnitario = Decimal(filho, "tsVlrUnt");
      // An RPS item has no quantity, so it counts as one unit and its total equals the unit value.
      i->Quantidade = 1;
      i->ValorTotal = i->ValorUnitario;
      soma += i->ValorTotal;
    }
    // The service value comes from the items. Without tcItensRps this whole block is skipped, and
    // the service value, base and ISS keep what they held.
    v.ValorServicos = soma;
    v.ValorLiquidoNfse = soma;
    // Items of 100 and 50 with a discount of 10 give a base of 140; a rate of 5 is a percentage,
    // so the ISS is 5 / 100 * 140 = 7.
    v.BaseCalculo = soma - v.DescontoIncondicionado;
    v.ValorIss = v.Aliquota / 100 * v.BaseCalculo;
  }
  // Must come after the ISS calculation, since the withheld amount is a copy of it.
  if (n.FrmRec == TFrmRec::frmRetidoNaFonte) {
    v.IssRetido = TnfseIssRetido::stRetencao;
    v.ValorIssRetido = v.ValorIss;
  }
  // Continuing the example with 5 of federal withholdings, no others and the ISS of 7 withheld:
  // 150 - 10 - 5 - 0 - 7 = 128. The note total below takes off just the discount and gives 140.
  v.ValorLiquidoNfse =
      v.ValorServicos - v.DescontoIncondicionado - v.RetencoesFederais - v.valorOutrasRetencoes - v.ValorIssRetido;
  v.ValorTotalNotaFiscal = v.ValorServicos - v.DescontoIncondicionado;
  return true;
}

}  // namespace vero::documents::nfse
