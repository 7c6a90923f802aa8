/*
 * Fills the note from SigCorp XML by overriding single steps of the shared ABRASFv2 reader. For
 * 2.03 the three date steps end in one helper, which picks a day, month and year mask from the
 * provider's settings. For 2.04 the note and declaration steps run the base step first and then
 * add an element of their own, while the service and works steps replace the base step. The
 * service step reads the amounts before it works out the totals, since the totals overwrite some
 * of them.
 */
#include "documents/nfse/layouts/SigCorp/SigCorpReader.h"

#include <string>

#include "documents/core/xml/VozuXmlReader.h"
#include "documents/nfse/layouts/SigCorp/SigCorpCampos.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfse {

namespace {

// What the provider's line-break marker becomes in the service description.
constexpr std::string_view kQuebra = "\r\n";

// Replaces every occurrence of the marker. An empty marker means there is nothing to look for, so
// the text comes back as it was.
std::string Trocar(const std::string& texto, std::string_view marcador, std::string_view por) {
  return marcador.empty() ? texto : vero::rtl::StringReplace(texto, marcador, por, vero::rtl::rfReplaceAll);
}

}  // namespace

// The two words are the caller's own, so one "FormatoData" setting can give the issue, RPS and
// cancellation dates different orders.
TDateTime TNFSeR_SigCorp203::LerDataComFormato(const TVozuXmlNode* ANode, std::string_view Filho,
                                                std::string_view PalavraDMA, std::string_view PalavraMDA) {
  const TVozuNFSeXConfigParams& params = Provider.GetConfigGeral().Params;
  // Year first holds when neither word is set.
  std::string_view mascara = "YYYY/MM/DD";
  if (params.ParamTemValor("FormatoData", PalavraDMA)) mascara = "DD/MM/YYYY";
  // Tested last, so month first wins if both words are set. "03/05/2024" is 5 March under this
  // mask and 3 May under the one before.
  if (params.ParamTemValor("FormatoData", PalavraMDA)) mascara = "MM/DD/YYYY";
  const std::string texto = LerTextoFilho(ANode, Filho);
  // A text the mask cannot read gives no date.
  try {
    return vero::foundation::TextoParaDataFormato(texto, mascara);
  } catch (const std::exception&) {
    return 0;
  }
}

TDateTime TNFSeR_SigCorp203::LerDataEmissao(const TVozuXmlNode* ANode) {
  return LerDataComFormato(ANode, "DataEmissao", "NFSeDDMMAAAA", "NFSeMMDDAAAA");
}

TDateTime TNFSeR_SigCorp203::LerDataEmissaoRps(const TVozuXmlNode* ANode) {
  return LerDataComFormato(ANode, "DataEmissao", "RpsDDMMAAAA", "RpsMMDDAAAA");
}

TDateTime TNFSeR_SigCorp203::LerDataHoraCancelamento(const TVozuXmlNode* ANode) {
  return LerDataComFormato(ANode, "DataHoraCancelamento", "CancDDMMAAAA", "CancMMDDAAAA");
}

void TNFSeR_SigCorp204::LerInfNfse(const TVozuXmlNode* ANode) {
  // The base step fills the rest of the note; the access key is added to its result.
  TNFSeR_ABRASFv2::LerInfNfse(ANode);
  NFSe->ChaveAcesso = LerTextoFilho(ANode, "ChaveAcesso");
}

void TNFSeR_SigCorp204::LerInfDeclaracaoPrestacaoServico(const TVozuXmlNode* ANode) {
  TNFSeR_ABRASFv2::LerInfDeclaracaoPrestacaoServico(ANode);
  // The writer nests the group in "IBSCBS"; a declaration holding its
  // elements directly is read as well.
  const TVozuXmlNode* grupo = FilhoLocal(ANode, "IBSCBS");
  LerXMLIBSCBSNFSe(grupo != nullptr ? grupo : ANode, NFSe->infNFSe.IBSCBS);
}

void TNFSeR_SigCorp204::LerServico(const TVozuXmlNode* ANode) {
  const TVozuXmlNode* s = FilhoLocal(ANode, "Servico");
  if (s == nullptr) return;
  // Some declarations wrap the fields once more. From here on s is the inner group, so all the
  // reads below work with either shape.
  if (const TVozuXmlNode* tc = FilhoLocal(s, "tcDadosServico")) s = tc;
  bool ok = false;
  TDadosServico& d = NFSe->Servico;
  TValores& v = d.Valores;
  // Has to come before the totals at the end, which start from the amounts in v.
  LerValores(s);
  // The note starts not withheld (not the empty fourth value): the
  // element, when there, says it, as in the shared reader.
  if (FilhoLocal(s, "IssRetido")) v.IssRetido = Provider.StrToIssRetido(ok, LerTextoFilho(s, "IssRetido"));
  if (FilhoLocal(s, "PisRetido")) v.RetidoPis = Provider.StrToSimNao(ok, LerTextoFilho(s, "PisRetido"));
  if (FilhoLocal(s, "CofinsRetido")) v.RetidoCofins = Provider.StrToSimNao(ok, LerTextoFilho(s, "CofinsRetido"));
  if (FilhoLocal(s, "ResponsavelRetencao"))
    d.ResponsavelRetencao = Provider.StrToResponsavelRetencao(ok, LerTextoFilho(s, "ResponsavelRetencao"));
  d.ItemListaServico = NormatizarItemListaServico(LerTextoFilho(s, "ItemListaServico"));
  d.xItemListaServico = ObterDescricaoServico(d.ItemListaServico);
  d.CodigoCnae = LerTextoFilho(s, "CodigoCnae");
  d.CodigoTributacaoMunicipio = LerTextoFilho(s, "CodigoTributacaoMunicipio");
  d.CodigoNBS = LerTextoFilho(s, "CodigoNbs");
  // The marker is turned back into real line breaks before the text is copied to Descricao, so
  // both fields hold the same text.
  d.Discriminacao = Trocar(LerTextoFilho(s, "Discriminacao"), QuebradeLinha, kQuebra);
  d.Descricao = d.Discriminacao;
  d.CodigoMunicipio = LerTextoFilho(s, "CodigoMunicipio");
  std::string uf;
  // A code that is not a number is looked up as 0.
  d.MunicipioPrestacaoServico = ObterNomeMunicipio(static_cast<int32_t>(vero::rtl::StrToIntDef(d.CodigoMunicipio, 0)), uf);
  // The state is joined to the name only when the lookup gave one, so no name ends in a bare
  // slash.
  if (!uf.empty()) d.MunicipioPrestacaoServico += "/" + uf;
  d.CodigoPais = LerCodigoPaisServico(s);
  // Going through a number drops leading zeros and blanks out odd text: "01" is converted as "1",
  // and unreadable text as "0". Without the element the note keeps its value.
  if (FilhoLocal(s, "ExigibilidadeISS"))
    d.ExigibilidadeISS = Provider.StrToExigibilidadeISS(
        ok, vero::rtl::IntToStr(vero::rtl::StrToIntDef(LerTextoFilho(s, "ExigibilidadeISS"), 0)));
  d.IdentifNaoExigibilidade = LerTextoFilho(s, "IdentifNaoExigibilidade");
  d.MunicipioIncidencia = LerInteiroFilho(s, "MunicipioIncidencia");
  d.xMunicipioIncidencia = ObterNomeMunicipio(d.MunicipioIncidencia, uf);
  if (!uf.empty()) d.xMunicipioIncidencia += "/" + uf;
  d.NumeroProcesso = LerTextoFilho(s, "NumeroProcesso");
  // cNBS has the last word, empty or not.
  d.CodigoNBS = LerTextoFilho(s, "cNBS");
  // Its own totals: a withheld ISS leaves ValorIss.
  if (v.IssRetido == TnfseIssRetido::stRetencao) {
    // The amount is moved, so copy first and clear after; the other order would lose it.
    v.ValorIssRetido = v.ValorIss;
    v.ValorIss = 0;
  } else {
    v.ValorIssRetido = 0;
  }
  v.RetencoesFederais = v.ValorPis + v.ValorCofins + v.ValorInss + v.ValorIr + v.ValorCsll + v.ValorCpp;
  // With services of 1000, PIS 6.50, COFINS 30 and withheld ISS 50, the net is 1000 - 36.50 - 50 =
  // 913.50.
  const double liquido = v.ValorServicos - v.RetencoesFederais - v.OutrasRetencoes - v.ValorIssRetido -
                         v.DescontoIncondicionado - v.DescontoCondicionado;
  // The net read from the document stands only if it is not zero and not above the computed one:
  // 900 is kept against 913.50, while 950 becomes 913.50.
  if (v.ValorLiquidoNfse == 0 || v.ValorLiquidoNfse > liquido) v.ValorLiquidoNfse = liquido;
  // The note's total takes off discounts but not withheld taxes, and adds the tourism fee.
  v.ValorTotalNotaFiscal = v.ValorServicos - v.DescontoCondicionado - v.DescontoIncondicionado + v.ValorTaxaTurismo;
}

void TNFSeR_SigCorp204::LerConstrucaoCivil(const TVozuXmlNode* ANode) {
  const TVozuXmlNode* obra = FilhoLocal(ANode, "Obra");
  if (obra != nullptr) {
    NFSe->ConstrucaoCivil.CodigoObra = LerTextoFilho(obra, "CodigoObra");
    NFSe->ConstrucaoCivil.Art = LerTextoFilho(obra, "Art");
  }
  // Beside "Obra", or inside it where the writer puts it.
  const TVozuXmlNode* endereco = FilhoLocal(ANode, "EnderecoObra");
  // The place beside "Obra" is tried first; the inner one is used only when that gives nothing.
  if (endereco == nullptr) endereco = FilhoLocal(obra, "EnderecoObra");
  if (endereco != nullptr) LerCampos(NFSe->ConstrucaoCivil.Endereco, endereco, sigcorp::kEnderecoObra, TBuscaCampo::NomeLocal);
}

}  // namespace vero::documents::nfse
